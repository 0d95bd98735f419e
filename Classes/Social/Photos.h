// Asking for people's photos, and showing them.
#pragma once

#include "platform/SocialPlugin.h"

namespace engine {
class Node;
}

/// One of the delegate's callbacks that post a late photo under a screen's notification name.
using PhotoRelay = void (*)(const SocialUserRef&, const engine::Picture&, const std::string& userName,
                            const std::string& profileId);

/// The photo if the plugin has it; otherwise it goes through the relay when it arrives.
std::optional<engine::Picture> askForPhoto(const SocialUserRef& user, std::string userName, PhotoRelay relay,
                                           engine::Size size = SocialPlugin::kDefaultPhotoSize);

/// Replaces the placeholder of the image "photo" below `holder`. An empty picture is ignored.
void showPhoto(const engine::Node& holder, const engine::Picture& photo);
