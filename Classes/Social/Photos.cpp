/*
 * Asks the plugin for a photo and binds the user's name and profile id into the callback, so a
 * late answer still carries them; `user` must not be null, as its id is read at once.
 */
#include "Classes/Social/Photos.h"

#include "engine/ui/Image.h"

using namespace engine;

std::optional<Picture> askForPhoto(const SocialUserRef& user, std::string userName, PhotoRelay relay, Size size) {
    return socialPlugin().requestPhoto(
        user, size,
        [relay, name = std::move(userName), id = user->profileId](const SocialUserRef& owner, const Picture& photo) {
            relay(owner, photo, name, id);
        });
}

void showPhoto(const Node& holder, const Picture& photo) {
    if (photo.texture)
        holder.get<Image>("photo")->setPicture(photo);
}
