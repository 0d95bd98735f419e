/*
 * Takes a hit off the ice and butter at the pieces of a cycle, credits the goal and plays the
 * break. Counts and tile codes change at once, while the overlays leave their cells later, in
 * callbacks. Broken ice then has Removal check the cycle again, since the hit may have settled its
 * last pending piece; butter just disappears.
 */
#include "Classes/Board/IceAndButter.h"

#include "Classes/Board/Collection.h"
#include "Classes/Board/Effects.h"
#include "Classes/Board/Removal.h"
#include "Classes/Board/rules/Predicates.h"
#include "Classes/Sound/SoundHelper.h"
#include "Classes/Units/CellOverlays.h"
#include "Classes/Widgets/MissionRequirePlayLayerNode.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Particles.h"

using namespace engine;

namespace {

constexpr float kButterTime = 0.3f;
constexpr float kShardTime = 0.08f;

} // namespace

void IceAndButter::processBoosterUnits(float wait) {
    for (const auto& chain : cycle().chains) {
        // Eggs::explodeEggUnit hits the overlays of these.
        if (chain.isEggChain())
            continue;
        for (const UnitRef& unit : chain.units) {
            // Ice clears this flag, so a piece that stands in two chains does not have its ice hit
            // twice.
            if (!unit->getIsNeedRemove())
                continue;
            // The ice is asked first and so is hit whatever the tuning says; the tuning decides
            // only whether butter below it is spared.
            if (!collectCoverBooster(*unit, true) || !tuning().iceShieldsButter)
                collectUnderBooster(*unit, wait);
        }
    }
}

bool IceAndButter::collectCoverBooster(UnitSprite& unit, bool isCounted) {
    const Cell cell = cellOf(unit);
    if (!rules::isIced(spotOf(unit)))
        return false;

    CoverBooster& cover = *cells().getOverlays(cell).cover;
    cover.setBoosterCount(cover.getBoosterCount() - CellOverlay::getCollectNumEverytime());
    cells().updateTileMap78Bit(cell, cover.getBoosterCount());
    // Ice of several layers counts for the goal once, with the hit that makes it collectable.
    if (cover.isCollectable())
        reportToGoal(cover);
    if (isCounted) {
        auto& pending = cycle().pending;
        // The piece survives, so it is taken off the counter for its kind; otherwise the cycle
        // would wait for a removal that never comes.
        --(rules::isBreakableEggUnit(spotOf(unit)) ? pending.eggUnits : pending.ordinaryUnits);
        unit.setIsStable(true);
    }
    unit.setIsNeedRemove(false);
    cover.setIsStable(false);
    cover.getIceArmature()->setCompletionCallback([this, &cover] { coverBoosterEliminateAnimation(cover); });
    cover.playIceBreakAction();
    return true;
}

void IceAndButter::collectUnderBooster(const UnitSprite& unit, float wait) {
    const Cell cell = cellOf(unit);
    const Ref<UnitBooster>& under = cells().getOverlays(cell).under;
    // Grass or earth hides butter for good.
    if (!MatrixDataHelper::isHasButterBooster(cells().getTile(cell)) || !under ||
        under->getBoosterType() != static_cast<int>(UnitBoosterType::Butter))
        return;

    // The tile and the goal are settled now; the overlay itself stays for `wait` and 0.3 s more,
    // so a wait of 0.5 s makes 0.8 s.
    cells().updateTileMap4Bit(cell, 0);
    under->setBoosterCount(under->getBoosterCount() - CellOverlay::getCollectNumEverytime());
    reportToGoal(*under);
    stage().addChild(Particles::createOnce("butter.plist", under->getPosition()), BoardZ::kCrumbs);
    under->setIsStable(false);
    under->after(wait + kButterTime, [this, cell] { collectUnderBoosterCallBack(cell); });
}

void IceAndButter::collectUnderBoosterCallBack(Cell cell) {
    SoundHelper::getInstance().playSoundEffect(SoundName::kButterShatter);
    // Empties the slot first; the Ref that the exchange returns keeps the overlay alive through
    // its removal.
    std::exchange(cells().getOverlays(cell).under, nullptr)->removeFromParent();
}

void IceAndButter::coverBoosterEliminateAnimation(CoverBooster& cover) {
    cover.getIceArmature()->setVisible(false);
    cover.setIsStable(true);
    cover.iceBreakEndCallback();
    collectCoverBoosterCallBack(cover);
}

// Runs after each break. Ice with layers left keeps its cell, but the cycle is checked either way,
// because the piece under it may have been the last one pending.
void IceAndButter::collectCoverBoosterCallBack(CoverBooster& cover) {
    if (cover.isCollectable()) {
        cells().getOverlays({cover.getRow(), cover.getCol()}).cover = nullptr;
        cover.setVisible(false);
        cover.run(sequence(delay(kShardTime), removeSelf()));
    }
    rooms().removal->checkEliminatingState();
}

// An overlay that is no goal of the level brings neither credit nor sparks.
void IceAndButter::reportToGoal(const CellOverlay& overlay) {
    Collection& collection = *rooms().collection;
    const Collection::Goal goal = collection.findGoal(overlay.getBoosterType());
    if (!goal)
        return;
    collection.credit(*goal, CellOverlay::getCollectNumEverytime());
    collection.showCredit(*goal);
    goal->addChild(Particles::createOnce("stars.plist", goal->getContentSize().center()), BoardZ::kCrumbs);
    rooms().effects->showCollectBoosterEffect(overlay.getPosition(), collection.transformHeaderRequireNodePos(*goal));
}
