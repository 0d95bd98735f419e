/*
 * Turns a profile into a running game. openStore opens the profile's own saved game, and
 * launchGame expects an engine that already holds that store, registers the desktop's services and
 * starts the application.
 */
#include "desktop/Profile.h"

#include "Classes/App/AppDelegate.h"
#include "Classes/Player/Context.h"
#include "desktop/DesktopHost.h"
#include "desktop/DesktopSocialPlugin.h"
#include "engine/core/Services.h"
#include "engine/ui/MessageBox.h"

#include <fmt/core.h>

using namespace engine;

bool Profile::isValidName(std::string_view name) {
    constexpr std::size_t kLongestName = 32;
    constexpr std::string_view kAllowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    return !name.empty() && name.size() <= kLongestName && name.find_first_not_of(kAllowed) == std::string_view::npos;
}

Result<std::unique_ptr<KeyValueStore>> Profile::openStore() const {
    // With '/' and '.' refused, the name cannot lead out of the profiles folder.
    if (!isValidName(name))
        return Error{"a profile's name must be 1 to 32 letters, digits, '-' or '_'"};
    return KeyValueStore::open(fmt::format("{}/profiles/{}.db", dataFolder, name), Context::kRecordKey);
}

bool Profile::launchGame(Engine& engine) const {
    // Both services are in place before the launch, because the application may need them while it
    // starts.
    provide<Host>(std::make_unique<DesktopHost>(dataFolder, name));
    provide<SocialPlugin>(std::make_unique<DesktopSocialPlugin>(dataFolder, name));
    if (!engine.launch(std::make_unique<AppDelegate>()))
        return false;
    if (!store().getNotice().empty())
        showMessageBox(store().getNotice(), "Alert");
    return true;
}
