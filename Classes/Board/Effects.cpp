/*
 * Adds short-lived nodes to the stage to show a hit, a swap or a collection. Each is placed by a
 * position its caller gives and needs no further care, for it runs to its end and is then taken
 * out of the scene. Rings share one helper that appends the removal to any growth, skeletal
 * animations do the same through their completion callback, and the rest are one-shot particles or
 * a label. Pieces and tiles are only read here.
 */
#include "Classes/Board/Effects.h"

#include "Classes/Board/rules/Predicates.h"
#include "Classes/Sound/SoundHelper.h"
#include "engine/core/Log.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

constexpr float kBombBlastScale = 3;

void eliminateAnimationEvent(Armature& spent, const std::function<void()>& ended) {
    spent.removeFromParent();
    if (ended)
        ended();
}

} // namespace

// Pushes the middle of the flight 200 units off. From (0, 0) to (100, 50) the middle is (50, 25)
// and the result (50, 225); the way back gives (50, -175), so the two flights bow to opposite
// sides. `k` matters only when the points share an x or a y.
Vec2 getBezierControlPoint(Vec2 from, Vec2 to, int k) {
    constexpr float kBulge = 200;
    // Comparing with 0 instead of 1 keeps negative odd values on the odd side, as -3 % 2 is -1.
    const float side = k % 2 != 0 ? -kBulge : kBulge;
    const Vec2 middle = (from + to) / 2.f;
    if (from == to)
        return middle;
    if (from.x == to.x)
        return middle + Vec2(0, side);
    if (from.y == to.y)
        return middle + Vec2(side, 0);
    return middle + Vec2(0, from.y < to.y ? kBulge : -kBulge);
}

Action curveTo(float seconds, Vec2 control, Vec2 end) {
    return bezierTo(seconds, control, control, end);
}

// The stars appear for every piece, even where showHitRing decides against a ring.
void Effects::showExplodeUnitEffect(const UnitSprite& unit) {
    showHitRing(unit);
    stage().addChild(Particles::createOnce("stars.plist", unit.getPosition()), BoardZ::kSparkle)->setAdditive(true);
    log::info("showExplodeUnitEffect row={}, col={}", unit.getRow(), unit.getCol());
}

void Effects::showExplodeBombEffect(const UnitSprite& bomb) {
    playOnce("bomb_new", "bomb", bomb.getPosition(), BoardZ::kBlast)->setScale(kBombBlastScale);
    SoundHelper::getInstance().playSoundEffect(SoundName::kBoosterBombExplode);
}

void Effects::showSwapCircleEffect(const UnitSprite& unit) {
    // The ring closes in: 0.24 s down to a tenth, 0.04 s to vanish, and the 0.1 s that addRing
    // appends.
    addRing("circle_swap.png", unit.getPosition(), BoardZ::kUnderLayer, 1.8f,
            sequence(scaleTo(0.24f, 0.1f), together(fadeOut(0.04f), scaleTo(0.04f, 0.f))));
}

void Effects::showCollectBoosterEffect(Vec2 from, Vec2 to) {
    const auto sparks = stage().addChild(Particles::createOnce("collect.plist", from), BoardZ::kSparkle);
    sparks->setEmissionRate(60);
    sparks->setScale(0.6f);
    sparks->setAdditive(false);
    sparks->setLeavesTrail(false);
    sparks->setVisible(false);
    // With the midpoint as control point the flight is a straight line. The sparks stay hidden for
    // 0.4 s, fly for 0.4 s and linger for 0.16 s at the goal.
    sparks->run(sequence(delay(0.4f), show(), curveTo(0.4f, (from + to) / 2.f, to), delay(0.16f), removeSelf()));
}

void Effects::showRequiredCollectedEndEffect(const UnitSprite& unit) {
    stage().addChild(Particles::createOnce("sprite_collect_end.plist", unit.getPosition()), BoardZ::kSparkle);
}

void Effects::showEliminateTotalNum(Vec2 position, int total, float wait) {
    const auto label = stage().addChild(Label::create(std::to_string(total), "fonts/font_60.fnt"), BoardZ::kTotal);
    label->setAnchor(kCenter);
    label->setPosition(position);
    // Scale 0 keeps the number unseen until `wait` has passed; it leaves 0.7 s after that.
    label->setScale(0.f);
    label->run(sequence(delay(wait), scaleTo(0.2f, 1.f), delay(0.3f), scaleTo(0.2f, 1.3f), removeSelf()));
}

Ref<Armature> Effects::playOnce(std::string_view animation, std::string_view movement, Vec2 position, int zOrder,
                                std::function<void()> ended) {
    auto armature = stage().addChild(Armature::create(animation), zOrder);
    armature->setPosition(position);
    // Holds a plain reference, since a Ref inside the armature's own callback would keep it alive.
    armature->setCompletionCallback(
        [&spent = *armature, ended = std::move(ended)] { eliminateAnimationEvent(spent, ended); });
    armature->play(movement);
    return armature;
}

void Effects::showHitRing(const UnitSprite& unit) {
    const rules::Spot spot{.tile = cells().getTile(cellOf(unit)), .type = unit.getUnitSpriteType()};
    if (rules::isEliminateableUnit(spot))
        addHitRing(unit.getPosition(), sequence(scaleTo(0.32f, 0.9f), together(fadeOut(0.08f), scaleTo(0.08f, 1.f))));
}

void Effects::addHitRing(Vec2 position, const Action& growth) {
    addRing("circle.png", position, BoardZ::kCover, 0.2f, growth);
}

// `change` must come to an end, or the removal behind it is never reached.
void Effects::addRing(std::string_view picture, Vec2 position, int zOrder, float scale, const Action& change) {
    const auto ring = stage().addChild(Sprite::create(picture), zOrder);
    ring->setPosition(position);
    ring->setScale(scale);
    ring->run(sequence(change, delay(0.1f), removeSelf()));
}
