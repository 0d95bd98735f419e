/*
 * Builds the title screen from its layout, fits it to the window's height, and turns taps and
 * social notifications into a move to the map or a refresh of the buttons. A login is split in
 * two: the tap opens m_socialWait and calls the plugin, and a later notification closes the wait
 * and decides whether to leave. Logging out takes the same path but stays on this screen.
 */
#include "Classes/App/FirstpageLayer.h"

#include "Classes/Dialogs/GameSettingLayer.h"
#include "Classes/Dialogs/Navigator.h"
#include "Classes/Player/Context.h"
#include "Classes/Services/PurchaseHelper.h"
#include "Classes/Services/StatHelper.h"
#include "Classes/Services/social/SocialNotifications.h"
#include "Classes/Sound/SoundHelper.h"
#include "Classes/Widgets/EffectHelper.h"
#include "Classes/Widgets/Tap.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "platform/SocialPlugin.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// These three stack the layer's children: moved widgets lie under the settings popup, and the
// loading banner lies over both.
constexpr int kMovedWidgetZ = 3;
constexpr int kSettingsZ = 5;
constexpr int kBannerZ = 500;
constexpr float kSmallestScale = 0.9f;
constexpr float kWidestSpread = 1.3f;
constexpr float kCornerInset = 90;
constexpr float kLeaveDelay = 0.01f;

// Only Back has an effect, which is to end the game; other keys are just logged.
void keyReleased(Key key) {
    log::info("Key with keycode in Firstpage{} released", static_cast<int>(key));
    if (key == Key::Back) {
        log::info("press back key");
        director().end();
    }
}

} // namespace

Ref<Scene> FirstpageLayer::createScene() {
    auto scene = Scene::create(make<FirstpageLayer>());
    PurchaseHelper::getInstance().checkPurchasedItems();
    return scene;
}

bool FirstpageLayer::init() {
    const auto layout = addChild(loadLayout("index.json"));
    layout->setAnchor(kCenter);
    layout->setPosition(windowSize().center());
    // Only a layout taller than the window is rearranged. At equal heights the spread is 1, which
    // leaves the buttons where they are apart from rounding.
    if (const float height = layout->getContentSize().height; height > windowSize().height)
        arrangeForLowWindow(height);
    else
        spreadButtons(layout->getContentSize().height);
    // This fills m_giftBadge and m_logoutButton, which updateFacebookBtns dereferences further
    // down.
    bindButtons();
    m_settings = addChild(GameSettingLayer::create(SettingType::Firstpage), kSettingsZ);

    SoundHelper::getInstance().playBackgroundMap();
    listen();
    updateFacebookBtns();
    StatHelper::getInstance().logEnterFirstPage(Context::getInstance().getPassedMaxMission());
    log::info("The title screen is up");
    return true;
}

FirstpageLayer::~FirstpageLayer() {
    log::info("==FirstpageLayer::~FirstpageLayer remove notification observer ====");
}

// Shrinking the whole layout would bare the backdrop's edges, so the widgets move to the window's edges instead.
void FirstpageLayer::arrangeForLowWindow(float layoutHeight) {
    const Size window = windowSize();
    // For a layout 1136 high, a window of 1080 gives a scale of 0.951, while one of 960 gives
    // 0.845 and is held at 0.9.
    const float scale = std::max(window.height / layoutHeight, kSmallestScale);
    log::info("ScaleV: {:f}", scale);

    const auto heightOf = [this](std::string_view name) { return get(name)->getContentSize().height; };
    // The widget becomes a child of this layer, so its new position is measured in the layer's
    // space and not in the layout's. bindButtons runs afterwards and still finds it by name.
    const auto place = [this, scale](std::string_view name, Vec2 position) {
        const auto widget = addChild(get(name), kMovedWidgetZ);
        widget->setScale(scale);
        widget->setPosition(position);
    };
    place("setting", {kCornerInset, kCornerInset});
    place("play", {window.width - kCornerInset, kCornerInset});
    place("logo", {window.width / 2, window.height - heightOf("logo") / 2});
    // The login button sits one button height above the logout button: with a height of 80 their
    // centres are at 170 and 90.
    place("facebook_connect", {window.width / 2, heightOf("facebook_connect") + kCornerInset});
    place("facebook_logout", {window.width / 2, kCornerInset});
}

// The buttons share out the spare height below the backdrop's middle.
void FirstpageLayer::spreadButtons(float layoutHeight) {
    // With a layout of 1136 and a window of 1420 the spread is 1.25, so a button at 168, which is
    // 400 below the middle at 568, moves to 68. A window of 1704 would give 1.5, is capped at 1.3,
    // and puts that button at 48.
    const float spread = std::min(windowSize().height / layoutHeight, kWidestSpread);
    const float middle = layoutHeight / 2;
    for (const char* name : {"play", "facebook_connect", "facebook_logout", "setting"}) {
        const auto button = get(name);
        const Vec2 place = button->getPosition();
        button->setPosition({place.x, std::round(middle + (place.y - middle) * spread)});
    }
}

void FirstpageLayer::bindButtons() {
    // Returns the button so that the caller can keep it or run an action on it.
    const auto bind = [this](std::string_view name, std::function<void()> action) {
        auto button = get<Widget>(name);
        bindTap(*button, std::move(action));
        return button;
    };
    bind("play", [this] { leaveForMap(); });
    bind("setting", [this] { m_settings->showSettingPanel(); });
    m_logoutButton = bind("facebook_logout", [this] { logOut(); });
    // The badge is a second way to log in and does the same as facebook_connect.
    m_giftBadge = bind("get20", [this] { logIn(); });

    const Action breathing = EffectHelper::getBtnCommonAction(1.05f, 0.95f);
    bind("facebook_connect", [this] { logIn(); })->run(breathing);
    m_giftBadge->run(breathing);
}

// Notifications arrive whoever started the login or logout, so the handlers can't assume that a
// button of this screen was tapped.
void FirstpageLayer::listen() {
    observe(social::kLogin, [this] { updateStateAfterLoginSuccess(); });
    observe(social::kLogout, [this] { updateStateAfterLogoutSuccess(); });
    observe(social::kSessionFail, [this] { updateStateAfterRequestFailed(); });
    setKeyListener({.pressed = [](Key key) { log::info("Key with keycode {} pressed", static_cast<int>(key)); },
                    .released = keyReleased});
}

void FirstpageLayer::leaveForMap() {
    addChild(LoaddingLayerNew::create(), kBannerZ);
    // The map scene is built in a later callback and not within the tap, which gives the banner a
    // chance to be drawn first.
    after(kLeaveDelay, gotoMapScene);
}

void FirstpageLayer::gotoMapScene() {
    navigator().showMap();
}

void FirstpageLayer::logIn() {
    log::info("call login in FirstPageLayer");
    // A connected player has no login to wait for, so the tap goes straight to the map.
    if (socialPlugin().isConnected()) {
        leaveForMap();
        return;
    }
    // The wait opens before the plugin is called, so that an answer given during the call would
    // already find it open.
    m_socialWait.begin(*this);
    socialPlugin().logIn();
}

void FirstpageLayer::logOut() {
    log::info("call logout in FirstPageLayer !");
    m_socialWait.begin(*this);
    socialPlugin().logOut();
}

void FirstpageLayer::updateFacebookBtns() {
    log::info("FirstpageLayer::updateFacebookBtns ");
    // The two buttons follow separate conditions: the badge depends on the gift still being on
    // offer, the logout button on an active session. The facebook_connect button isn't touched
    // here.
    m_giftBadge->setVisible(Context::getInstance().isFirstLoginGiftOnOffer());
    m_logoutButton->setVisible(socialPlugin().isSessionActive());
}

void FirstpageLayer::updateStateAfterLoginSuccess() {
    log::info("FirstpageLayer::updateStateAfterLoginSuccess");
    updateFacebookBtns();
    // A login that was started elsewhere, as in the settings, leaves the player where they are.
    if (m_socialWait.end())
        leaveForMap();
}

void FirstpageLayer::updateStateAfterLogoutSuccess() {
    log::info("FirstpageLayer::updateStateAfterLogoutSuccess");
    // A finished logout and a failed request need the same treatment: close the wait, refresh the
    // buttons and stay here.
    updateStateAfterRequestFailed();
}

void FirstpageLayer::updateStateAfterRequestFailed() {
    // The result is ignored because neither outcome leads to the map.
    m_socialWait.end();
    updateFacebookBtns();
}
