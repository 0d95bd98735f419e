/*
 * Adds its own steps to the shared board rooms, mostly by calling the base step and then updating
 * a set of marks held by reference. A manual check marks a move as under way, and the end of an
 * automatic check turns that mark into a due grass check; a reshuffle or a used booster makes one
 * due directly. While leftover boosters are firing, the end of an automatic check also starts the
 * next round of super time.
 */
#include "Classes/Matrix/MatrixRooms.h"

#include "Classes/Board/Pieces.h"
#include "Classes/Board/Removal.h"
#include "Classes/Board/rules/Chains.h"
#include "Classes/Board/rules/Predicates.h"
#include "Classes/Units/SpecialUnits.h"

using namespace engine;

void MatrixChainCheck::updateStateForManualCheckEliminate() {
    ChainCheck::updateStateForManualCheckEliminate();
    m_marks.isMoveUnderWay = true;
}

void MatrixChainCheck::updateStateForAutoCheck(bool isOn) {
    ChainCheck::updateStateForAutoCheck(isOn);
    if (isOn)
        return;
    // The exchange uses up the move, so a later check with no new move behind it adds nothing.
    // Or-ing keeps a grass check that a reshuffle or booster has already made due.
    m_marks.isGrassCheckDue |= std::exchange(m_marks.isMoveUnderWay, false);
    if (m_marks.isFiringLeftovers)
        rooms().superTime->beginProcessSuperTime(state().superTime.movesToSpend);
}

bool MatrixChainCheck::isMoveGoingOn() const {
    return m_marks.isFiringLeftovers &&
           cells().hasUnit([&](const UnitSprite& unit) { return rules::isLeftoverBooster(spotOf(unit)); });
}

bool MatrixChainCheck::autoCheckAndRemoveCreateForInitialize() {
    const rules::ChainSet found = rules::findAllChains(cells().getGrid());
    removeUnitsForInitialize(found);
    return !found.chains.empty();
}

void MatrixChainCheck::removeUnitsForInitialize(const rules::ChainSet& found) {
    for (const auto& chain : found.chains)
        for (const Cell cell : chain.cells)
            rooms().pieces->createStartUnit(cell);
}

void MatrixReshuffle::rebuildMatrix() {
    Reshuffle::rebuildMatrix();
    m_marks.isGrassCheckDue = true;
}

void MatrixPlayerBoosters::useSelectedIAPBoosterEndCallBack() {
    PlayerBoosters::useSelectedIAPBoosterEndCallBack();
    m_marks.isGrassCheckDue = true;
}

void MatrixPlayerBoosters::removeHammeredUnit() {
    if (cycle().chains.empty())
        rooms().removal->processEliminateInfoAfterPollute("useshovelbooster");
    else
        PlayerBoosters::removeHammeredUnit();
}

void MatrixSuperTime::updateStateForSuperTime(bool isOn) {
    if (isOn) {
        // The turn's flag and the begun flag are set again at once.
        state().superTime.setIsEliminateSuperUnits(false);
        state().superTime.setIsEliminatingBooster(false);
    }
    SuperTime::updateStateForSuperTime(isOn);
}

void MatrixSuperTime::beginProcessSuperTime(int movesLeft) {
    state().superTime.stepUnits.clear();
    state().superTime.setIsEnterSuperTimePhase(true);
    SuperTime::beginProcessSuperTime(movesLeft);
}

void MatrixSuperTime::onCycleEnded() {
    if (m_marks.isFiringLeftovers)
        state().superTime.setIsEliminatingBooster(false);
    else
        SuperTime::onCycleEnded();
}

bool MatrixSuperTime::processBoosterOneByOneInSuperTime() {
    // The base's answer is kept because `onCycleEnded`, `isMoveGoingOn` and the end of an
    // automatic check all branch on it. Once it is false, cycles end by the base's step again.
    m_marks.isFiringLeftovers = SuperTime::processBoosterOneByOneInSuperTime();
    return m_marks.isFiringLeftovers;
}

UnitList MatrixBuckets::chooseTargets() const {
    const UnitList candidates = findCandidates(false);
    // Draws repeat until this many targets are in, and only candidates are accepted, so the count
    // must not pass their number. With 2 candidates and 3 pieces to create it is 2; with no
    // candidates the loop never runs.
    const auto count = std::min<std::size_t>(candidates.size(), BucketUnitSprite::getCreateUnitNum());
    UnitList targets;
    while (targets.size() < count)
        if (const UnitRef& unit = cells().getUnit(drawCell()); unit && isVectorContainUnit(candidates, *unit))
            addOnce(targets, *unit);
    return targets;
}

void MatrixEffects::showHitRing(const UnitSprite& unit) {
    addHitRing(unit.getPosition(), scaleTo(0.3f, 1.f));
}
