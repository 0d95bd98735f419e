/*
 * Compares the three records of a resting board, namely the tile codes, the pieces in the cells
 * and the scene, and reports where they differ. findBrokenInvariants walks the cells, asking
 * findTileFault and findUnitFault for the first fault of each kind, and then looks at the board as
 * a whole. listPending turns the board's counters and flags into text, which serves both that
 * check and describePending. The faults mean something only once isResting holds, since a moving
 * board breaks many of these rules for a while.
 */
#include "playtest/board/BoardInvariants.h"

#include "Classes/Board/Board.h"
#include "Classes/Board/ChainCheck.h"
#include "Classes/Board/Room.h"
#include "Classes/Board/rules/Chains.h"
#include "Classes/Board/rules/Moves.h"
#include "Classes/Mission/MatrixDataHelper.h"
#include "Classes/Units/CellOverlays.h"

#include <fmt/core.h>
#include <glm/geometric.hpp>

using rules::Cell;
using Tiles = MatrixDataHelper;

namespace {

/// Null when all is well.
const char* findTileFault(const BoardCells& cells, Cell cell) {
    const rules::Spot spot = cells.getSpot(cell);
    // A hole has to be empty, and none of the later checks apply to it.
    if (!Tiles::isBoxShouldInitialized(spot.tile))
        return spot.hasPiece() ? "a piece stands in a hole" : nullptr;
    if (Tiles::isHasUnit(spot.tile) != spot.hasPiece())
        return "the unit bit is wrong";
    // Each comparison works both ways: a flower tile without a flower is a fault, and so is a
    // flower on a tile that does not name it.
    if (Tiles::isFlowerSprite(spot.tile) != (spot.type == UnitSpriteType::Flower) ||
        Tiles::isBucketSprite(spot.tile) != (spot.type == UnitSpriteType::Bucket) ||
        Tiles::isStoneUnit(spot.tile) != (spot.type == UnitSpriteType::Stone))
        return "the tile and the piece disagree about a flower, bucket or stone";
    // This one works in one direction only. An egg on a tile that does not name it passes.
    if (Tiles::getEggSpriteInitState(spot.tile) > 0 && !isEgg(spot.type))
        return "the tile names an egg that has left";
    const auto& overlays = cells.getOverlays(cell);
    // No cover counts as 0 layers, so a tile that says 2 with no cover over it is a fault, and so
    // is a cover of 1 on a tile that says 0.
    if (Tiles::getIceStateValue(spot.tile) != (overlays.cover ? overlays.cover->getBoosterCount() : 0))
        return "the tile and the ice disagree";
    // An overlay that is still there but has a count of 0 is treated as no overlay.
    const bool hasUnder = overlays.under && overlays.under->getBoosterCount() > 0;
    return Tiles::isHasUnitBooster(spot.tile) != hasUnder ? "the tile and the ground disagree" : nullptr;
}

const char* findUnitFault(const Board& board, Cell cell, const UnitSprite& unit) {
    if (cellOf(unit) != cell)
        return "the piece names another cell";
    if (unit.getParent() != &board || !unit.isVisible())
        return "the piece is not shown on the board";
    if (glm::distance(unit.getPosition(), positionOfItem(cell)) > 0.5f)
        return "the piece stands away from its cell";
    if (unit.getIsNeedRemove() || unit.getIsNeedDropAction())
        return "the piece is still marked to leave or fall";
    return nullptr;
}

// Trying right and up is enough to meet each neighbouring pair once, as left and down are the same
// pairs seen from the other cell. At the edge, cell + side lies outside the grid, and judgeSwap is
// left to turn that down.
bool hasLegalSwap(const rules::Grid& grid) {
    for (const Cell cell : grid)
        for (const Cell side : {rules::kRight, rules::kUp})
            if (rules::judgeSwap(grid, cell, cell + side) >= rules::SwapOutcome::MakesLine)
                return true;
    return false;
}

// Gives "name=value " for each entry that is not zero, for example "eggs=2 filling=1 ", and an
// empty text when nothing is pending. A counter that has fallen below zero is listed too.
std::string listPending(const BoardState& state) {
    const auto& pending = state.cycle.pending;
    // Flags and counters share one table because a bool converts to 0 or 1. A new counter or flag
    // has to be added here, or neither the invariants nor describePending will notice it.
    const std::pair<const char*, int> values[] = {
        {"ordinary", pending.ordinaryUnits},
        {"eggs", pending.eggUnits},
        {"chain pollutions", pending.pollutions},
        {"blooms", pending.flowerCollections},
        {"flowers", pending.m_willImpactFlowerNum},
        {"buckets", pending.m_willImpactBucketNum},
        {"stones", pending.m_willImpactStoneNum},
        {"donuts", pending.m_willImpactDonutNum},
        {"pollutions", state.ground.pollutions + state.ground.unpollutions},
        {"grass", state.ground.grassAdditions + state.ground.grassRemovals},
        {"swap moves", state.swap.pendingMoves},
        {"drops", state.fill.pendingDrops},
        {"booster flights", state.boosterUse.hasPendingFlights()},
        {"new bombs", state.bombPair.pendingReplacements},
        {"stars", state.superTime.pendingFlights},
        {"rebuilding", state.isRebuilding},
        {"manual check", state.cycle.getIsInManualEliminatePhase()},
        {"cascade check", state.cycle.getIsInAutoEliminatePhase()},
        {"removing", state.cycle.getIsInRemovePhase()},
        {"filling", state.fill.getIsFillingMatrix()},
        {"firing", state.boosterUse.getIsUsingIAPBoosterSwap()},
        {"footer booster", state.boosterUse.getIsUsingIAPBoosterInMission()},
        {"super time turn", state.superTime.getIsInSuperTimeEliminatePhase()},
    };
    std::string text;
    for (const auto& [name, value] : values)
        if (value != 0)
            text += fmt::format("{}={} ", name, value);
    return text;
}

} // namespace

bool isResting(const Board& board) {
    return board.isMatrixBoardStable() && board.isMatrixReadyForCheckMissionState();
}

// It does not stop at the first fault, so one cell can add up to three entries: its tile, its
// piece and a line.
std::vector<std::string> findBrokenInvariants(const Board& board) {
    std::vector<std::string> faults;
    const auto note = [&](Cell cell, const char* fault) {
        if (fault)
            faults.push_back(fmt::format("row {}, column {}: {}", cell.row, cell.col, fault));
    };

    // One copy of the grid serves both the search for lines and the search for a move.
    const BoardCells& cells = board.rooms().cells;
    const rules::Grid grid = cells.getGrid();
    for (const Cell cell : cells) {
        note(cell, findTileFault(cells, cell));
        // An empty cell has no piece to check; findTileFault has already compared its unit bit.
        if (const UnitRef& unit = cells.getUnit(cell))
            note(cell, findUnitFault(board, cell, *unit));
        // A board that has given up on coming to rest leaves its lines; one that gave up finding a move has none.
        if (rules::startsChain(grid, cell) && !board.rooms().chainCheck->isRestless())
            note(cell, "a line stands");
    }
    // A piece that has left its cell may still be flying, but must not just stay.
    for (const auto& child : board.getChildren())
        if (const auto* unit = dynamic_cast<const UnitSprite*>(child.get()))
            if (!board.holdsUnit(*unit) && !unit->hasActions())
                note(cellOf(*unit), "a piece is left in the scene");
    if (const std::string pending = listPending(board.rooms().state); !pending.empty())
        faults.push_back("still pending: " + pending);
    if (!hasLegalSwap(grid) && !board.isDeadlocked())
        faults.emplace_back("there is no legal move");
    return faults;
}

// Adds the pieces that are not stable to the pending list, row first, as in "drops=1 unstable(4,2)
// ".
std::string describePending(const Board& board) {
    std::string text = listPending(board.rooms().state);
    board.rooms().cells.forEachUnit([&](const UnitSprite& unit) {
        if (!unit.getIsStable())
            text += fmt::format("unstable({},{}) ", unit.getRow(), unit.getCol());
    });
    return text;
}
