/*
 * Builds two full-screen overlays that catch touches, and keeps track of the one that covers a
 * social request. Both get their mask and touch handling from `initOverlay` and then put their own
 * pictures above the mask. `SocialWait` holds its own reference to the spinner, so the wait it
 * reports does not depend on whether the overlay is still in the scene.
 */
#include "Classes/Dialogs/WaitOverlays.h"

#include "Classes/Dialogs/DialogMaskLayer.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr Color kMaskColor = Color::black(200);
constexpr int kMaskZ = 1;
constexpr int kPictureZ = 2;
constexpr int kSocialWaitZ = 100;
constexpr float kHalfTurnTime = 0.64f;
constexpr float kBannerScale = 0.7f;
constexpr float kCaptionScale = 1.5f;
constexpr Vec2 kCaptionOffset{0, -25};

} // namespace

// The handlers capture `nameInLog` as a view, so the text must outlive the overlay; the callers
// pass string literals.
void WaitOverlay::initOverlay(std::string_view nameInLog) {
    addChild(DialogMaskLayer::create(), kMaskZ)->initWithColorValue(kMaskColor);
    setTouchListener({.began = [](Vec2) { return true; },
                      .moved = [nameInLog](Vec2) { log::info("{} on touch moved", nameInLog); },
                      .ended =
                          [this, nameInLog](Vec2) {
                              removeFromParent();
                              log::info("{} on touch ended", nameInLog);
                          }});
}

bool LoadingLayer::init() {
    initOverlay("LoadingLayer");
    const auto spinner = addChild(Sprite::create("loadding.png"), kPictureZ);
    spinner->setPosition(windowSize().center());
    // Each half turn takes 0.64 s, so the spinner goes round once in 1.28 s.
    spinner->run(forever(rotateBy(kHalfTurnTime, 180)));
    return true;
}

bool LoaddingLayerNew::init() {
    initOverlay("LoaddingLayerNew");
    const Vec2 middle = windowSize().center();

    const auto banner = addChild(Sprite::create("loaddingbanner.png"), kPictureZ);
    banner->setScale(kBannerScale);
    banner->setPosition(middle + Vec2{0, banner->getContentSize().height / 2});

    const auto caption = addChild(Sprite::create("splash_loaddind.png"), kPictureZ);
    caption->setScale(kCaptionScale);
    caption->setPosition(middle + kCaptionOffset);
    return true;
}

void SocialWait::begin(Node& screen) {
    // A second `begin` first takes down the earlier spinner, so at most one is held.
    end();
    m_overlay = screen.addChild(LoadingLayer::create(), kSocialWaitZ);
}

bool SocialWait::end() {
    // False when no wait was begun or it has already been ended.
    if (!m_overlay)
        return false;
    m_overlay->removeFromParent();
    m_overlay.reset();
    return true;
}
