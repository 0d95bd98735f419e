/*
 * Finds lines on the board after a swap, after a refill and at the start of a level. The first two
 * checks let the ground step in, clear the last cycle's data, search the grid, pass the result
 * through record and start the removal. A swap that involves boosters goes to other rooms instead
 * of the line search. The two cascade counts last from one check to the next and decide when the
 * board stops looking. Start lines are handled apart: their pieces are replaced on the spot, with
 * no removal cycle.
 */
#include "Classes/Board/ChainCheck.h"

#include "Classes/Board/Boosters.h"
#include "Classes/Board/Combinations.h"
#include "Classes/Board/Ground.h"
#include "Classes/Board/Neighbours.h"
#include "Classes/Board/Pieces.h"
#include "Classes/Board/Removal.h"
#include "Classes/Board/rules/Chains.h"
#include "Classes/Board/rules/Predicates.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

/// Random pieces are out of line after a handful of passes; fixed ones never are.
constexpr int kMostStartPasses = 100;

} // namespace

void ChainCheck::beginManualCheckProcessing(const UnitRef& picked, const UnitRef& target) {
    log::info("beginManualCheckProcessing start");
    // Holds its own references, so the two pieces stay alive if the ground runs the check later. A
    // true result below means that the ground has the check to run, so it is not run here as well.
    const auto check = [this, picked, target] { manualCheckAndRemoveUnits(*picked, *target); };
    if (rooms().ground->processEarthBoosterUnit(check))
        return;
    log::info("manualCheckAndRemoveUnits when there is no pollute units");
    check();
}

void ChainCheck::manualCheckAndRemoveUnits(UnitSprite& picked, UnitSprite& target) {
    log::info("手动交换精灵后检查可消除的精灵");
    // Comes before the branches, so that booster swaps too start without marks from the last cycle
    // and with the manual phase open.
    updateStateForManualCheckEliminate();
    const bool isPickedBooster = rules::isIAPBoosterUnit(spotOf(picked));
    const bool isTargetBooster = rules::isIAPBoosterUnit(spotOf(target));
    if (isPickedBooster && isTargetBooster) {
        rooms().combinations->processIAPBoosterDoubleEliminationAfterSwap(picked, target);
        return;
    }
    if (isPickedBooster || isTargetBooster) {
        rooms().boosters->processIAPBoosterEliminationAfterSwap(picked, target);
        return;
    }

    record(rules::findChainsThrough(cells().getGrid(), cellOf(picked), cellOf(target)));
    rooms().ground->removeGrassAddedNum();
    rooms().neighbours->eliminateRuleSubtract();
    rooms().neighbours->processElimianteInfoChain();
    // Without a chain no removal cycle follows that could end the phase, so it is closed here.
    if (cycle().chains.empty()) {
        cycle().setIsInManualEliminatePhase(false);
        return;
    }
    log::info("all units will be eliminated in manual check {}", cycle().markedUnits.size());
    for (const auto& chain : cycle().chains)
        log::info("impact unit size {}", chain.raisedUnits.size());
    log::info("all units should be elimianted in chain in manual check{}", countChainedUnits());
    rooms().removal->removeUnits();
}

bool ChainCheck::beginAutoCheckProcessing() {
    updateStateForAutoCheck(true);
    // False here means only that no cycle has started yet: the check is left to the ground, and
    // its result is dropped by the callback.
    if (rooms().ground->processEarthBoosterUnit([this] { autoCheckAndRemoveUnits(); }))
        return false;
    return autoCheckAndRemoveUnits();
}

bool ChainCheck::autoCheckAndRemoveUnits() {
    updateStateForAutoCheckEliminate();
    // Once a bound is passed the search is skipped, so no chain is recorded and the check ends as
    // if no line stood.
    if (!isRestless()) {
        const rules::ChainSet found = rules::findAllChains(cells().getGrid());
        // Whatever set them off, a swap, a booster or super time, the cascades count as a run until a check finds no
        // line, and towards their move until the board rests.
        if (!found.chains.empty()) {
            ++m_cascades;
            ++m_moveCascades;
        } else {
            m_cascades = 0;
            if (!isMoveGoingOn())
                m_moveCascades = 0;
        }
        // The counts may just have gone up, so the bounds are tested again. With kMostCascades at
        // 24, the 24th cascade in a row is still recorded; the next one raises the count to 25,
        // and its lines are left unmarked.
        if (isRestless())
            log::info("no rest after {} cascades, {} of them in a row: the lines stay", m_moveCascades, m_cascades);
        else
            record(found);
    }
    // Reached without chains both when no line stands and when the board has given up. Either way
    // the phases that beginAutoCheckProcessing opened are closed.
    if (cycle().chains.empty()) {
        updateStateForAutoCheck(false);
        return false;
    }
    rooms().neighbours->processElimianteInfoChain();
    log::info("AutoCheck all units will be eliminated autocheck {}", cycle().markedUnits.size());
    log::info("AutoCheck all units should be elimianted in chain {}", countChainedUnits());
    rooms().removal->removeUnits();
    return true;
}

// A new piece can complete a line through cells that the pass has already gone by, so passes
// repeat until one finds nothing or the limit is reached.
void ChainCheck::removeStartLines() {
    for (int pass = 0; pass < kMostStartPasses; ++pass)
        if (!autoCheckAndRemoveCreateForInitialize())
            return;
}

bool ChainCheck::autoCheckAndRemoveCreateForInitialize() {
    bool hasFound = false;
    rules::Grid grid = cells().getGrid();
    for (const Cell key : cells()) {
        if (!rules::startsChain(grid, key))
            continue;
        // Each cell is listed once even where the two lines cross, or it would be replaced twice:
        // a column of three and a row of three that share the key give five cells, not six. A
        // direction too short to be a chain adds nothing.
        std::vector<Cell> doomed;
        for (const auto& line : {rules::getUnitColChain(grid, key), rules::getUnitRowChain(grid, key)})
            for (const Cell cell : line)
                if (line.isChain() && std::ranges::find(doomed, cell) == doomed.end())
                    doomed.push_back(cell);
        log::info("一共需要消除 {}个精灵", doomed.size());
        for (const Cell cell : doomed)
            rooms().pieces->createStartUnit(cell);
        // Read again so that the keys still to come are tested against the new pieces.
        grid = cells().getGrid();
        hasFound = true;
    }
    return hasFound;
}

void ChainCheck::clearMatrixUnitsStateforEliminating() {
    cells().forEachUnit([](UnitSprite& unit) {
        unit.setIsNeedRemove(false);
        unit.setIsNumAdded(false);
        unit.setIsStable(true);
        unit.setEliminateInChainType(EliminateChainInfoType::None);
    });
}

void ChainCheck::clearEliminateInfoAndState() {
    log::info("MatrixBoard::clearEliminateInfoAndState");
    cycle().clearData();
    state().boosterUse.clearData();
}

void ChainCheck::updateStateForUseSwapBooster(bool isOn) {
    state().boosterUse.setIsUsingIAPBoosterSwap(isOn);
    if (isOn) {
        clearEliminateInfoAndState();
        clearMatrixUnitsStateforEliminating();
    }
}

void ChainCheck::updateStateForManualCheckEliminate() {
    log::info("MatrixBoard::updateStateForManualCheckEliminate");
    updateStateForAutoCheckEliminate();
    cycle().setIsInManualEliminatePhase(true);
}

void ChainCheck::updateStateForAutoCheck(bool isOn) {
    cycle().setIsInAutoEliminatePhase(isOn);
    cycle().setIsInEliminatePhase(isOn);
}

void ChainCheck::updateStateForAutoCheckEliminate() {
    cycle().clearData();
    state().boosterUse.clearData();
    state().fill.clearData();
    clearMatrixUnitsStateforEliminating();
}

// Adds to the cycle without clearing it, so the caller must have done that first; otherwise pieces
// of an earlier check would be listed again. Every marked cell must hold a piece.
void ChainCheck::record(const rules::ChainSet& found) {
    for (const Cell cell : found.marked) {
        const UnitRef& unit = cells().getUnit(cell);
        unit->setIsNeedRemove(true);
        unit->setEliminateInChainType(found.claims[cell]);
        cycle().markedUnits.push_back(unit);
    }
    for (const auto& chain : found.chains)
        cycle().chains.push_back(describe(chain));
}

// The colour and the required flag come from the key piece alone. The number is the sum over the
// chain's cells, and one polluted piece is enough to make the whole chain polluted.
EliminateChainObj ChainCheck::describe(const rules::Chain& found) const {
    EliminateChainObj chain;
    chain.type = found.type;
    chain.keyUnit = cells().getUnit(found.key);
    chain.color = chain.keyUnit->getUnitIndex();
    chain.isKeyUnitRequired = isRequiredUnit(*chain.keyUnit);
    chain.showPosition = calculateCollectNumShowPos(found);
    for (const Cell cell : found.cells) {
        const UnitRef& unit = cells().getUnit(cell);
        chain.units.push_back(unit);
        chain.collectNum += unit->getUnitNum();
        chain.isPolluted |= unit->getIsEarthPolluted();
    }
    if (chain.type == EliminateChainInfoType::Five)
        log::info("Five chain size {}, other units {} ", chain.units.size(), 0);
    return chain;
}

// Midway between the two ends: with ends at x 100 and x 300 the number shows at x 200. A chain of
// type Five uses the middle of the stage instead.
Vec2 ChainCheck::calculateCollectNumShowPos(const rules::Chain& chain) const {
    if (chain.type == EliminateChainInfoType::Five)
        return stage().getContentSize().center();
    return (positionOfItem(chain.firstEnd) + positionOfItem(chain.lastEnd)) / 2.f;
}

int ChainCheck::countChainedUnits() const {
    int count = 0;
    for (const auto& chain : cycle().chains)
        count += chain.getUnitCount();
    return count;
}
