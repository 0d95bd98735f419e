/*
 * Takes the game through launch and through leaving and returning. The launch is one chain whose
 * order matters: view and search paths, keys, store handlers, singletons, navigator, first scene,
 * launch counter. Later steps use what earlier ones set up, so a new step belongs after whatever
 * it reads. Context carries the state that the launch and the two background handlers share.
 */
#include "Classes/App/AppDelegate.h"

#include "Classes/App/SceneNavigator.h"
#include "Classes/App/SplashScreenLayer.h"
#include "Classes/Player/BuildKeys.h"
#include "Classes/Player/CDes32.h"
#include "Classes/Player/Context.h"
#include "Classes/Services/FlurryHelper.h"
#include "Classes/Services/ParseCloudHelper.h"
#include "Classes/Services/PurchaseHelper.h"
#include "Classes/Services/StatHelper.h"
#include "Classes/Services/social/FacebookDelegateLayer.h"
#include "Classes/Social/SocialContext.h"
#include "Classes/Sound/SoundHelper.h"
#include "Classes/Widgets/EffectHelper.h"
#include "engine/core/Files.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/scene/Director.h"
#include "engine/ui/MessageBox.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

constexpr Size kDesignResolution{640, 1136};
constexpr float kFrameInterval = 1.f / 60;

void setUpView() {
    // A view name that was set before the launch is kept.
    if (director().getViewName().empty())
        director().setViewName("TAZZLE");
    director().setDesignResolution(kDesignResolution);
    director().setAnimationInterval(kFrameInterval);
    // With these folders searched, other code can ask for files by short names such as splash.png
    // or index.json.
    files().setSearchPaths(
        {"music", "sounds", "w640", "w640/ui", "w640/particle", "w640/animation", "w640/guide", "w640/map"});
}

void setKeys() {
    for (std::size_t part = 0; part < BuildKeys::kTextureParts.size(); ++part)
        pictures().setTextureKeyPart(part, BuildKeys::kTextureParts[part]);
    vask::CDes32::setKeyGlobal(BuildKeys::kScramblerGlobal);
    vask::CDes32::setKeyDevice(BuildKeys::kScramblerDevice);
}

using FaultReason = std::pair<StoreFault, std::string_view>;
// Each fault the store can report needs a row here, because the lookup in reportSaveTrouble
// dereferences its result without testing for the end.
constexpr FaultReason kFaultReasons[] = {
    {StoreFault::DiskFull, "the disk is full"},
    {StoreFault::ReadOnly, "the save folder is read-only"},
    {StoreFault::Other, "the disk cannot be written"},
};

/// Failing saves are told once in a run: the store tries again at each save, and the player has heard what to put
/// right. A damaged file that was set aside is told each time.
void reportSaveTrouble() {
    store().setFaultHandler([isWarned = false](StoreFault fault) mutable {
        // The exchange returns the old flag and sets it in one step: the first fault reads false
        // and goes on to the message, later ones read true and stop.
        if (std::exchange(isWarned, true))
            return;
        const std::string_view reason = std::ranges::find(kFaultReasons, fault, &FaultReason::first)->second;
        showMessageBox(fmt::format("Your progress can't be saved: {}.", reason), "Alert");
    });
    store().setNoticeHandler([](std::string_view notice) { showMessageBox(notice, "Alert"); });
}

// A fold over the comma operator runs from left to right, so the order of the template arguments
// is the order of creation.
template <class... Singletons>
void createInOrder() {
    (Singletons::getInstance(), ...);
}

void countLaunch() {
    Context& context = Context::getInstance();
    // The count is logged before it is raised: with 4 saved, the log shows 4 and 5 is stored.
    log::info("Game Open Counter {}", context.getGameOpenCounter());
    context.setGameOpenCounter(context.getGameOpenCounter() + 1);
    context.setIsRateShowedAfterOpenGame(false);
}

} // namespace

bool AppDelegate::applicationDidFinishLaunching() {
    setUpView();
    setKeys();           // before Context, which unscrambles the saved state as it is created
    reportSaveTrouble(); // before Context too, which may save as it is created
    createInOrder<Context, PurchaseHelper, SoundHelper, EffectHelper, StatHelper, FlurryHelper, ParseCloudHelper,
                  FacebookDelegateLayer, SocialContext>();
    // The title screen reaches the map through navigator(), so one has to be provided before the
    // scenes start.
    provide<Navigator>(std::make_unique<SceneNavigator>());

    log::info("Starting the splash scene");
    director().runScene(SplashScreenLayer::createScene());
    log::info("Started the splash scene");

    countLaunch();
    if (!store().getString(kCurrentUserIdKey).empty())
        socialPlugin().enableRequestChecks();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    director().stopAnimation();
    Context::getInstance().setLastExitGameTime(wallClock().seconds());
    SoundHelper::getInstance().pauseBackgroundMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    director().startAnimation();
    // The music is paused on leaving whatever the setting says, so the setting has to be asked
    // before resuming it.
    if (Context::getInstance().getIsBackgroundMusicOn())
        SoundHelper::getInstance().resumeBackgroundMusic();
}
