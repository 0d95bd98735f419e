/*
 * Walks the pieces, notes the ground under each and starts the changes that follow from it. A
 * change makes its piece unstable and raises a counter in the board's ground state; the end of its
 * animation or timer undoes both. Once no pollution change is left, the stored callback runs.
 * Grass effects call nobody back and show only in their counters and in the stability of the
 * pieces.
 */
#include "Classes/Board/Ground.h"

#include "Classes/Board/Neighbours.h"
#include "Classes/Board/rules/Predicates.h"
#include "engine/scene/Armature.h"

using namespace engine;

namespace {

/// As long as the badge's pop.
constexpr float kGrassEffectTime = 0.24f;

void processGrassBoosterUnitCallBack(UnitSprite& unit, int& pending) {
    unit.setIsStable(true);
    --pending;
}

} // namespace

// Keeps no count of its own, so a caller that waits for several pieces counts in `ended`. That is
// called unchecked and must not be empty.
void Ground::changePollution(UnitSprite& unit, bool isPolluted, std::function<void()> ended) {
    unit.setIsStable(false);
    Armature& animation = *unit.getSpriteArmature();
    animation.setCompletionCallback([&unit, &animation, isPolluted, ended = std::move(ended)] {
        animation.setVisible(false);
        unit.resetArmatureCallBack();
        // State and stability are settled before `ended`, so that whatever it starts meets a
        // finished piece.
        unit.setPolluteState(isPolluted);
        unit.setIsStable(true);
        ended();
    });
    if (isPolluted)
        unit.playPolluteAnimation();
    else
        unit.playUnPolluteAnimation();
}

bool Ground::startPollutionChanges() {
    auto& ground = state().ground;
    cells().forEachUnit([&](UnitSprite& unit) {
        noteGround(unit);
        const bool isPolluted = unit.getIsEarthPolluted();
        // Earth wins where a cell has both: a polluted piece stays so, and a clean one is
        // polluted.
        const bool changes = isPolluted ? unit.getIsInGrass() && !unit.getIsInEarth() : unit.getIsInEarth();
        if (!changes || !rules::isPolutableUnit(spotOf(unit)))
            return;
        // The counter lives in the board's state, so the callback below can hold a reference to it
        // after this walk is over.
        int& pending = isPolluted ? ground.unpollutions : ground.pollutions;
        ++pending;
        changePollution(unit, !isPolluted, [this, &pending] { polluteUnitsBeforeCheckEliminate(pending); });
    });
    return !ground.isPolluteAndUnPollutedEnd();
}

void Ground::polluteUnitsBeforeCheckEliminate(int& pending) {
    --pending;
    // The exchange empties the member before the call, so the callback may start another round and
    // store a new one. The first is stored only after the changes have started; this relies on no
    // change ending within startPollutionChanges.
    if (state().ground.isPolluteAndUnPollutedEnd())
        std::exchange(m_afterPollution, {})();
}

void Ground::processGrassBoosterUnit() {
    cells().forEachUnit([&](UnitSprite& unit) {
        noteGround(unit);
        if (!unit.getIsInGrass() || unit.getIsGrassNumAdded() || !isRequiredUnit(unit) ||
            !rooms().neighbours->isAllowAdditionUnitNum(unit))
            return;
        unit.addUnitNum(UnitSprite::getGrassAddNum(), false);
        // The flag keeps a second walk from lending again; removeGrassAddedNum clears it.
        unit.setIsGrassNumAdded(true);
        unit.playGrassNumAddEffect();
        awaitGrassEffect(unit, state().ground.grassAdditions);
    });
}

void Ground::removeGrassAddedNum() {
    cells().forEachUnit([&](UnitSprite& unit) {
        noteGround(unit);
        if (!unit.getIsInGrass() || !unit.getIsGrassNumAdded() || spotOf(unit).isMarked)
            return;
        unit.subtractUnitNum(UnitSprite::getGrassAddNum());
        unit.setIsGrassNumAdded(false);
        unit.playGrassNumRemoveEffect();
        awaitGrassEffect(unit, state().ground.grassRemovals);
    });
}

// The flags tell of the cell, not the piece, and are out of date once it moves, so each walk calls
// this first. Without an overlay under the piece both are false, whatever the tile says.
void Ground::noteGround(UnitSprite& unit) const {
    const Cell cell = cellOf(unit);
    const bool hasGround = cells().getOverlays(cell).under != nullptr;
    unit.setIsInGrass(hasGround && MatrixDataHelper::isHasGrassBooster(cells().getTile(cell)));
    unit.setIsInEarth(hasGround && MatrixDataHelper::isHasEarthBooster(cells().getTile(cell)));
}

// The board keeps the time, so that the counter falls even if the piece has left by then.
void Ground::awaitGrassEffect(UnitSprite& unit, int& pending) {
    ++pending;
    unit.setIsStable(false);
    // The Ref keeps a piece that has been removed alive until the timer has run.
    stage().after(kGrassEffectTime,
                  [piece = refTo(unit), &pending] { processGrassBoosterUnitCallBack(*piece, pending); });
}
