// How a piece moves: its fall and landing, the hint's jump, small effects and the skeletal animations.
#include "Classes/Mission/Mission.h"
#include "Classes/Player/Context.h"
#include "Classes/Sound/SoundHelper.h"
#include "Classes/Units/HiddenAnimation.h"
#include "Classes/Units/PlayTimeHelper.h"
#include "Classes/Units/UnitSprite.h"
#include "engine/core/Log.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"

#include <span>

using namespace engine;

namespace {

constexpr float kFallStagger = 0.02f;
constexpr float kThinTime = 0.08f;
constexpr float kWidenTime = 0.06f;
// The poses of kSquash last 0.288 seconds, so they fit into this rest. With kRestAfterSquash the
// squash takes 0.388 seconds and ends after the fall has reported.
constexpr float kRestAfterTouchDown = 0.3f;
constexpr float kRestAfterSquash = 0.1f;
constexpr float kRestBetweenJumps = 1.2f;
constexpr float kMoodSpeed = 1.5f;

// These orders apply within two parents: the skeletal animation and the sparkle are children of
// the image holder, while the snow and the circle are children of the piece itself, beside the
// holder.
constexpr int kAnimationZOrder = 1;
constexpr int kSnowZOrder = 3;
constexpr int kCircleZOrder = 10;
constexpr int kSparkleZOrder = 20;

// One key frame. The scale is the one to reach, and the height is measured from the ground, not
// from the pose before.
struct Pose {
    float seconds;
    float scaleX;
    float scaleY;
    float height = 0;
};

// clang-format off
constexpr Pose kSquash[] = {
    {0.016f, 1.11f, 0.8f},  {0.032f, 1.33f, 0.67f}, {0.016f, 1.33f, 0.67f}, {0.016f, 1.22f, 0.73f}, {0.016f, 1, 1},
    {0.016f, 0.81f, 1.06f}, {0.016f, 0.81f, 1.09f}, {0.016f, 0.89f, 1.06f}, {0.016f, 0.98f, 1.03f}, {0.016f, 1.06f, 1},
    {0.016f, 1.16f, 0.9f},  {0.016f, 1.26f, 0.8f},  {0.016f, 1.22f, 0.8f},  {0.016f, 1.17f, 0.85f},
    {0.016f, 1.12f, 0.9f},  {0.016f, 1.07f, 0.95f}, {0.016f, 1, 1},
};

// The heights 7, 20, 35, 10 and 0 become moves of +7, +13, +15, -25 and -10. They must add up to
// zero, or the endless jump would drift away from the ground with each round. One round takes 1
// second plus the rest of 1.2.
constexpr Pose kJump[] = {
    {0.08f, 1, 0.75f},        {0.08f, 1.11f, 0.6f},      {0.08f, 0.89f, 0.85f},     {0.08f, 0.7f, 1.07f},
    {0.02f, 0.67f, 1.1f, 7},  {0.02f, 0.78f, 1.05f, 20}, {0.04f, 0.89f, 0.91f, 35}, {0.06f, 0.89f, 1.05f, 10},
    {0.02f, 0.83f, 1.2f},     {0.04f, 0.91f, 1},         {0.08f, 1.1f, 0.75f},      {0.08f, 1.12f, 0.67f},
    {0.08f, 1.1f, 0.75f},     {0.08f, 0.91f, 1.05f},     {0.12f, 1.02f, 0.78f},     {0.04f, 1, 1},
};
// clang-format on

Action throughPoses(std::span<const Pose> poses) {
    std::vector<Action> steps;
    float height = 0;
    for (const Pose& pose : poses) {
        const Action scale = scaleTo(pose.seconds, Vec2{pose.scaleX, pose.scaleY});
        // The exchange stores the new height and yields the old one, which turns absolute heights
        // into relative moves.
        const float rise = pose.height - std::exchange(height, pose.height);
        steps.push_back(rise == 0 ? scale : together(scale, moveBy(pose.seconds, {0, rise})));
    }
    return sequence(std::move(steps));
}

// Actions are immutable, so every piece shares these.
const Action& squash() {
    static const Action action = sequence(throughPoses(kSquash), delay(kRestAfterSquash));
    return action;
}

// This never ends by itself. It stops when restHolder stops the holder's actions.
const Action& endlessJump() {
    static const Action action = forever(sequence(throughPoses(kJump), delay(kRestBetweenJumps)));
    return action;
}

} // namespace

void UnitSprite::clearDropActions() {
    m_dropActions.clear();
    m_isNeedDropAction = false;
}

// Both callbacks must be set, because they are called untested and an empty std::function throws.
// The fall time comes from the number of queued moves, so each move should last the base time, or
// the widening will not end at touchdown.
void UnitSprite::runDropActionList(int delayIndex, FallCallbacks callbacks) {
    m_fallCallbacks = std::move(callbacks);
    const Action wait = delay(static_cast<float>(delayIndex) * kFallStagger);
    const float fallTime =
        static_cast<float>(m_dropActions.size()) * PlayTimeHelper::getInstance().getFillDropBaseTime();
    // The first 0.08 seconds narrow the piece and the last 0.06 widen it again. A fall of 0.5
    // seconds holds the narrow shape for 0.36 between them.
    const Action thinWhileFalling = sequence(scaleTo(kThinTime, Vec2{0.67f, 1}),
                                             delay(fallTime - kThinTime - kWidenTime), scaleTo(kWidenTime, 1.f));
    // The squash starts on the image holder at touchdown and runs beside the rest of this
    // sequence, which does not wait for it.
    const Action fall = sequence(wait, together(sequence(m_dropActions), thinWhileFalling),
                                 call([this] { dropEndPlaySound(); }), call([this] { runActionAfterDrop(); }),
                                 delay(kRestAfterTouchDown), call([this] { clearDropActions(); }));
    const Action stretch = sequence(wait, scaleTo(0.04f, Vec2{0.7f, 1.3f}));
    run(sequence(together(fall, stretch), call([this] { dropEndCallback(); })));
}

void UnitSprite::dropEndPlaySound() const {
    m_fallCallbacks.touchedDown();
}

// The piece is stable before the callback runs, so the callback sees it at rest. The member is
// emptied first, so callbacks stored by a new fall that starts inside `ended` are not overwritten.
void UnitSprite::dropEndCallback() {
    setIsStable(true);
    std::exchange(m_fallCallbacks, {}).ended();
}

void UnitSprite::runActionAfterDrop() {
    if (!m_imageHolder)
        return;
    // This comes before the flags are set, because it also ends an earlier landing and would clear
    // them again.
    restHolder();
    setScale(1.f);
    m_isRunningAction = true;
    // The field is written directly, since setIsStable would mark the change as not coming from
    // the landing.
    m_isStable = false;
    m_isUnstableFromLanding = true;
    m_imageHolder->run(sequence(squash(), call([this] { endLanding(); })));
}

// Reached when the squash has finished or when restHolder cuts it short. If setIsStable(false) was
// called during the squash, the mark is gone and the piece stays unstable.
void UnitSprite::endLanding() {
    m_isRunningAction = false;
    // The squash outlasts the fall, and by now a swap may have taken the piece.
    if (m_isUnstableFromLanding)
        setIsStable(true);
}

// Stopping the actions also drops the call at the end of a squash, so endLanding is called here;
// otherwise the piece would count as running an action for good. The position is reset because a
// jump may be cut off in the air. The holder must exist.
void UnitSprite::restHolder() {
    m_imageHolder->stopAllActions();
    m_imageHolder->setScale(1.f);
    m_imageHolder->setPosition({getContentSize().width / 2, 0});
    endLanding();
}

// A selected piece does not jump. The selection image is kept after its first use, so its running
// actions, not its existence, tell whether the piece is selected.
void UnitSprite::showHint(bool isOn) {
    if (!m_imageHolder)
        return;
    if (!isOn) {
        showSelectedEffect(false);
        restHolder();
    } else if (!m_selectImage || !m_selectImage->hasActions()) {
        runJumpAction();
    }
}

void UnitSprite::runJumpAction() {
    if (!m_imageHolder)
        return;
    setScale(1.f);
    // Clearing the holder first keeps a repeated call from stacking a second jump on the first.
    restHolder();
    m_imageHolder->run(endlessJump());
}

void UnitSprite::playHappyParticle() {
    if (isPlain())
        m_imageHolder->addChild(Particles::createOnce("sprite.plist", getContentSize().center()), kSparkleZOrder);
}

// Two full turns while shrinking to a tenth of the size. The piece is not removed here.
void UnitSprite::playRotateDisappear() {
    run(together(rotateTo(0.8f, 720), scaleTo(0.8f, 0.1f)));
}

// The circle removes itself after 0.4 seconds, so no member keeps it.
void UnitSprite::runSmallCircleAction() {
    const auto circle = addChild(Sprite::create("circle.png"), kCircleZOrder);
    circle->setAnchor({0.5f, 0});
    circle->setPosition({getContentSize().width / 2, 0});
    circle->setScale(0.1f);
    circle->run(sequence(scaleTo(0.3f, 0.7f), delay(0.1f), removeSelf()));
}

void UnitSprite::playUpDownAction() {
    run(sequence(moveBy(0.1f, {0, 5}), moveBy(0.1f, {0, -5})));
}

void UnitSprite::playBossHitSound() const {
    const Mission* mission = Context::getInstance().getCurrentMission();
    if (isPlain() && mission && mission->isKillBoss())
        SoundHelper::getInstance().playSoundEffect(SoundName::kBossHit);
}

// Built on first use and then kept, so a new colour needs replaceUnitType, which discards it.
// Index 3 gives "sprite03"; chocolate has a name outside that pattern.
Armature* UnitSprite::getSpriteArmature() {
    if (!m_spriteArmature && isPlain() && isColor(m_unitIndex)) {
        const bool isChocolate = m_unitIndex == UnitCode::kChocolate;
        m_spriteArmature = addHiddenAnimation(
            *m_imageHolder, isChocolate ? "sprite09_5" : fmt::format("sprite0{}", m_unitIndex), kAnimationZOrder);
        resetArmatureCallBack();
    }
    return m_spriteArmature.get();
}

void UnitSprite::resetArmatureCallBack() {
    if (m_spriteArmature)
        showImageAfter(*m_spriteArmature);
}

void UnitSprite::showImageAfter(Armature& animation) {
    animation.setCompletionCallback([this, &animation] { animationEndCallBack(animation); });
}

// The snow can play on a piece without a picture, hence the test.
void UnitSprite::animationEndCallBack(Armature& animation) {
    animation.setVisible(false);
    if (m_unitImage)
        m_unitImage->setVisible(true);
}

// Leaves the picture visible. Callers whose movement replaces the picture hide it themselves, and
// only after success, so a piece without an animation does not vanish.
bool UnitSprite::playMovement(std::string_view movement) {
    Armature* animation = getSpriteArmature();
    if (!animation)
        return false;
    animation->setVisible(true);
    animation->play(movement);
    return true;
}

bool UnitSprite::playNormalAnimation() {
    if (!playMovement("normal"))
        return false;
    m_unitImage->setVisible(false);
    return true;
}

void UnitSprite::playIdleAnimation() {
    playMovement("idle");
}

void UnitSprite::playExposureAnimation() {
    playMovement("exposure");
}

void UnitSprite::playPolluteAnimation() {
    if (!playMovement("pollute"))
        return;
    m_spriteArmature->setSpeed(kMoodSpeed);
    SoundHelper::getInstance().playSoundEffect(kSpiritGrumpySoundNames[static_cast<std::size_t>(m_unitIndex)]);
}

void UnitSprite::playUnPolluteAnimation() {
    if (!playMovement("unpollute"))
        return;
    m_unitImage->setVisible(false);
    m_spriteArmature->setSpeed(kMoodSpeed);
    SoundHelper::getInstance().playSoundEffect(kSpiritHappySoundNames[static_cast<std::size_t>(m_unitIndex)]);
}

void UnitSprite::playAddSnowAnimation() {
    if (!m_addSnowArmature) {
        // Attached to the piece and not to the holder, so the holder's squash and jump do not
        // distort the snow.
        m_addSnowArmature = addHiddenAnimation(*this, "addsnow", kSnowZOrder);
        showImageAfter(*m_addSnowArmature);
    }
    m_addSnowArmature->setVisible(true);
    m_addSnowArmature->play("addsnow");
    log::info("play addsnow row={}, col={}", m_row, m_col);
}
