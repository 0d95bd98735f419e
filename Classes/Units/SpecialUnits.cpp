/*
 * Implements the pieces that pass through stages, together with the stone and the donut. A staged
 * piece reads picture, animation and movement from a constant table indexed by its state, and
 * flowers and eggs only move down from the first state to the last. Playing a change and entering
 * a state are separate steps: the animation hides or covers the picture, and the state setter
 * later swaps the picture and shows it again. Animations are created on first use and kept for
 * each state.
 */
#include "Classes/Units/SpecialUnits.h"

#include "Classes/Sound/SoundHelper.h"
#include "Classes/Units/HiddenAnimation.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

using namespace engine;

namespace {

// Indexed by state. The movement for the first state is the bud's idle one, which
// playNormalAnimation plays; the others belong to changes.
constexpr StagedUnitSprite::Stages kFlowerStages{{
    {"quan4.png", "sprite08_4", "start2"},
    {"quan3.png", "sprite08_3", "start2"},
    {"quan2.png", "sprite08_2", "start2"},
    {"quan1.png", "sprite08_1", "normal"},
}};
constexpr StagedUnitSprite::Stages kEggStages{{
    {"dou4.png", "bird_4", "bird_4"},
    {"dou3.png", "bird_3", "bird_3"},
    {"dou2.png", "bird_2", "bird_2"},
    {"dou1.png", "bird_1", ""},
}};
constexpr StagedUnitSprite::Stages kBucketStages{{
    {"chocolate_4.png", "sprite09_4", "start4"},
    {"chocolate_2.png", "sprite09_3", "start3"},
    {"chocolate_1.png", "sprite09_2", "start2"},
    {"chocolate_0.png", "sprite09_1", ""},
}};

constexpr int kFlowerAnimationZOrder = 1;
constexpr int kAnimationZOrder = 2;
constexpr float kFlowerSpeed = 2;
constexpr float kStoneSpeed = 1.1f;

// Both ends are included. A state that passes may be used as an index into the stages and the
// animations.
bool isState(int state) {
    return StagedUnitSprite::kLastState <= state && state <= StagedUnitSprite::kFirstState;
}

} // namespace

void StagedUnitSprite::initStaged(int row, int col, UnitSpriteType type, const Stages& stages, int state,
                                  int animationZOrder) {
    // Only the address is kept, so the table must outlive the piece; the tables above are
    // constants that last for the whole run.
    m_stages = &stages;
    // An unknown starting state, such as a bad value from a level, becomes the first state, so the
    // lookup below stays in range.
    m_state = isState(state) ? state : kFirstState;
    m_animationZOrder = animationZOrder;
    initSpecial(row, col, type, stages[m_state].picture);
}

void StagedUnitSprite::enterState(int state) {
    // Checks the range but not the direction; the setters of flowers and eggs refuse to go back up
    // before they call this.
    if (!isState(state))
        return;
    m_state = state;
    setPicture((*m_stages)[state].picture);
}

Armature* StagedUnitSprite::getAnimation(int state) {
    if (!isState(state))
        return nullptr;
    auto& animation = m_animations[state];
    if (!animation) {
        animation = addHiddenAnimation(*this, (*m_stages)[state].animation, m_animationZOrder);
        // The slot is already filled here, so the getAnimation call inside hideWhenComplete finds
        // it and does not create another.
        hideWhenComplete(state);
    }
    return animation.get();
}

void StagedUnitSprite::hideWhenComplete(int state) {
    getAnimation(state)->setCompletionCallback([this, state] { onAnimationComplete(state); });
}

void StagedUnitSprite::onAnimationComplete(int state) {
    m_animations[state]->setVisible(false);
}

void StagedUnitSprite::showOnlyAnimation(int state) {
    // Creates the animation if needed, so that the loop finds it. For a state out of range this is
    // null, and the loop hides every animation.
    const Armature* shown = getAnimation(state);
    for (const auto& animation : m_animations)
        if (animation)
            animation->setVisible(animation.get() == shown);
}

bool StagedUnitSprite::playChange(int state, std::string_view sound) {
    // The first state is where a piece starts, so there is no change into it. The false result
    // tells callers to leave the picture visible.
    if (!isState(state) || state == kFirstState)
        return false;
    showOnlyAnimation(state);
    getAnimation(state)->play((*m_stages)[state].movement);
    SoundHelper::getInstance().playSoundEffect(sound);
    return true;
}

bool MultiStateUnitSprite::init(int row, int col, UnitSpriteType type, FlowerUnitState state) {
    initStaged(row, col, type, kFlowerStages, state, kFlowerAnimationZOrder);
    m_isCollectable = getState() == kLastState;
    return true;
}

void MultiStateUnitSprite::setUnitState(FlowerUnitState state) {
    // Done before the check, so the picture that playAnimation hid returns even when the state
    // does not change.
    getUnitImage()->setVisible(true);
    if (state >= getState())
        return;
    enterState(state);
    m_isCollectable = getState() == kLastState;
}

void MultiStateUnitSprite::playAnimation(FlowerUnitState state) {
    log::info("===MultiStateUnitSprite::playAnimation test 2");
    // playNormalAnimation hides the whole holder, so it has to be shown again before the change
    // plays, or after a refusal.
    getImageHolder()->setVisible(true);
    if (!playChange(state, SoundName::kDonutChange))
        return;
    getAnimation(state)->setSpeed(kFlowerSpeed);
    getUnitImage()->setVisible(false);
}

bool MultiStateUnitSprite::playNormalAnimation() {
    if (getState() != kFirstState)
        return false;
    getImageHolder()->setVisible(false);
    hideWhenComplete(kFirstState);
    showOnlyAnimation(kFirstState);
    getAnimation(kFirstState)->setSpeed(kFlowerSpeed);
    getAnimation(kFirstState)->play(kFlowerStages[kFirstState].movement);
    return true;
}

void MultiStateUnitSprite::onAnimationComplete(int state) {
    // The bud's idle animation ends on the bud's picture, and stays.
    if (state == kFirstState)
        return;
    StagedUnitSprite::onAnimationComplete(state);
    getImageHolder()->setVisible(true);
}

// The state drops only after the three scalings, 0.6 seconds in all. The last one returns the
// piece to its normal size.
void MultiStateUnitSprite::eliminateUnit(int steps) {
    run(sequence(scaleTo(0.2f, 1.5f), scaleTo(0.2f, 0.5f), scaleTo(0.2f, 1.f),
                 call([this, steps] { eliminateCallBack(steps); })));
}

void MultiStateUnitSprite::eliminateCallBack(int steps) {
    // Too many steps stop at the last state; a number below it would be rejected by enterState and
    // the flower would stay as it was.
    setUnitState(std::max(getState() - steps, kLastState));
}

bool EggUnitSprite::init(int row, int col, UnitSpriteType type, EggUnitState state) {
    initStaged(row, col, type, kEggStages, state, kAnimationZOrder);
    return true;
}

void EggUnitSprite::setEggUnitState(EggUnitState state) {
    getImageHolder()->setVisible(true);
    if (state >= getState())
        return;
    enterState(state);
    // Read back from getState because enterState may have refused the value. The type and both
    // indexes then always describe the same stage.
    const UnitSpriteType type = eggType(getState());
    setUnitSpriteType(type);
    setUnitIndex(toCode(type));
    setRequiredIndex(toCode(type));
}

void EggUnitSprite::playAnimation(EggUnitState state) {
    // The picture stays hidden until setEggUnitState shows it; a refused change leaves it visible.
    if (playChange(state, SoundName::kEggChange))
        getImageHolder()->setVisible(false);
}

bool BucketUnitSprite::init(int row, int col, UnitSpriteType type, BucketUnitState state) {
    initStaged(row, col, type, kBucketStages, state, kAnimationZOrder);
    return true;
}

Armature* BucketUnitSprite::getStateChangeArmature(BucketUnitState state) {
    // Falls back to the first state, so unlike getAnimation this does not return null for a bad
    // state.
    return getAnimation(isState(state) ? state : kFirstState);
}

void BucketUnitSprite::playArmature(BucketUnitState state) {
    playChange(state, SoundName::kChocoBoxChange);
}

void BucketUnitSprite::productNewUnit(int produced) {
    // The bucket goes back to its first state only when the count matches exactly; after fewer
    // units it keeps its state.
    if (produced == getCreateUnitNum())
        setBucketUnitState(kFirstState);
}

bool StoneUnitSprite::init(int row, int col) {
    initSpecial(row, col, UnitSpriteType::Stone, "stone.png");
    m_breakArmature = addHiddenAnimation(*this, "sprite14", kAnimationZOrder);
    return true;
}

void StoneUnitSprite::runStoneBreakAnimation() {
    // The animation was added hidden in init, so it must be shown before it plays.
    m_breakArmature->setVisible(true);
    m_breakArmature->setSpeed(kStoneSpeed);
    m_breakArmature->play("broken");
    SoundHelper::getInstance().playSoundEffect(SoundName::kStoneShatter);
}

// Has one fixed picture, so it needs no stage table or animation.
bool DonutSprite::init(int row, int col) {
    initSpecial(row, col, UnitSpriteType::Donut, "quanquan1.png");
    return true;
}
