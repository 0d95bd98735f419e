/*
 * Draws what a firing booster looks like: pictures and beams are put on the stage, play for a set
 * time and go away, while counting the flights is left to the caller. sendStar builds on launch,
 * whose callback is how a caller learns that a flight is over.
 */
#include "Classes/Board/BoosterEffects.h"

#include "Classes/Board/Effects.h"
#include "Classes/Sound/SoundHelper.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr float kThreeLines = 3;

} // namespace

void BoosterEffects::showBeams(const std::vector<rules::Beam>& beams, float wait) {
    if (wait > 0) {
        // The beams are copied into the lambda, as the caller's list may be gone when the wait
        // ends. The second call uses the default wait of 0 and so draws at once.
        stage().after(wait, [this, beams] { showBeams(beams); });
        return;
    }
    for (const rules::Beam& beam : beams)
        showBeam(beam, 1);
}

void BoosterEffects::showWideBeam(const rules::Beam& beam) {
    showBeam(beam, kThreeLines);
}

void BoosterEffects::showCollectAllRowColEffect(const UnitSprite& unit) {
    const auto cross =
        rooms().effects->playOnce("collectallrowcol", "crossthreeline", unit.getPosition(), BoardZ::kCross);
    cross->setScale(kThreeLines);
    SoundHelper::getInstance().playSoundEffect(SoundName::kBoosterBombExplode);
}

void BoosterEffects::showRainbow(const UnitSprite& unit) {
    const auto rainbow = stage().addChild(Sprite::create("rainbow.png"), BoardZ::kBlast);
    rainbow->setPosition(unit.getPosition());
    rainbow->run(sequence(delay(0.08f), scaleTo(0.4f, 20.f), removeSelf()));
}

Ref<Node> BoosterEffects::launch(std::string_view picture, Vec2 from, const Action& flight, std::function<void()> ended,
                                 int zOrder) {
    auto sprite = stage().addChild(Sprite::create(picture), zOrder);
    sprite->setPosition(from);
    // The callback runs while the picture is still on the stage; its removal comes after.
    sprite->run(sequence(flight, call(std::move(ended)), removeSelf()));
    return sprite;
}

void BoosterEffects::sendStar(Vec2 from, UnitSprite& target, int index, const StarTimes& times,
                              std::function<void()> ended) {
    // The lambdas hold a counted reference, so the piece stays alive until the star is done with
    // it. The goal is the piece's position now: if it moves later, the star does not follow. With
    // 0.16 for each of the three times, the callback comes after 0.48 seconds.
    const UnitRef piece = refTo(target);
    const Vec2 to = target.getPosition();
    launch(kStar, from,
           sequence(curveTo(times.flight, getBezierControlPoint(from, to, index), to),
                    call([piece] { piece->runBigShineActionBeforeEliminate(); }), delay(times.shine),
                    call([piece] { piece->playAddSnowAnimation(); }), scaleTo(times.shrink, 0.f)),
           std::move(ended));
}

void BoosterEffects::showBeam(const rules::Beam& beam, float width) {
    const bool isRow = beam.axis == rules::Axis::Row;
    const auto ray = rooms().effects->playOnce(isRow ? "line" : tuning().columnBeamAnimation, "line",
                                               positionOfItem(beam.at), BoardZ::kBlast);
    ray->setRotation(isRow ? 0 : 90);
    ray->setScale({1, width});
    SoundHelper::getInstance().playSoundEffect(SoundName::kBoosterLine);
}
