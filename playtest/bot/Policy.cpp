/*
 * Chooses the automatic player's next move from a snapshot of the board. chooseMove lists the
 * swaps that would stand and takes a random one, or has an Appraisal rate each and takes the best.
 * An Appraisal makes the swap on its own copy of the grid, finds the cells that the boosters or
 * chains would hit, and adds up what each hit is worth as a share of the level's goals. The board
 * itself is not changed, and nothing that falls afterwards is counted.
 */
#include "playtest/bot/Policy.h"

#include "Classes/Board/Board.h"
#include "Classes/Board/Room.h"
#include "Classes/Board/rules/Chains.h"
#include "Classes/Board/rules/Moves.h"
#include "Classes/Board/rules/Predicates.h"
#include "Classes/Mission/Mission.h"

#include <algorithm>

using namespace rules;

namespace {

// A move is worth the share of a goal that it gains. These are in the same unit.
constexpr float kClearingWorth = 0.012f;  // a stone or ice out of the way, or a polluted piece
// A piece five rows lower earns 0.002 more, so depth mostly decides between moves that are
// otherwise alike.
constexpr float kDepthWorth = 0.0004f;    // for each piece and each row above it: low moves stir more
constexpr float kNewBoosterWorth = 0.05f; // for each piece beyond the third in a chain
// With a goal of 20 pieces, each is worth 0.05 until the goal is met and 0.005 after that.
constexpr float kSurplusShare = 0.1f;     // what goes beyond a goal still earns stars
constexpr float kHitsToOpen = 3;          // a flower, an egg or a chocolate box
constexpr float kChocolatesFromABox = 4;

/// The cells that a booster would reach, roughly, as a player would guess them.
bool reaches(const Grid& grid, Cell booster, Cell partner, Cell cell) {
    const int rowsAway = std::abs(cell.row - booster.row);
    const int colsAway = std::abs(cell.col - booster.col);
    const bool isPair = isIAPBoosterUnit(grid[partner]);
    switch (grid[booster].type) {
    case UnitSpriteType::BoosterRowLine:
        return rowsAway == 0 || (isPair && colsAway == 0);
    case UnitSpriteType::BoosterColLine:
        return colsAway == 0 || (isPair && rowsAway == 0);
    case UnitSpriteType::BoosterThreeLine:
        // A swap along a row clears three rows, a swap along a column three columns.
        return (booster.row == partner.row ? rowsAway : colsAway) <= 1;
    case UnitSpriteType::BoosterBomb:
        return std::max(rowsAway, colsAway) <= (isPair ? 2 : 1);
    case UnitSpriteType::BoosterCollectAll:
        return isPair || grid[cell].index == grid[partner].index;
    default:
        // Any other booster reaches only its partner, and a piece that is no booster reaches
        // nothing, so fireBoosters can ask about both ends of the swap.
        return isIAPBoosterUnit(grid[booster]) && cell == partner;
    }
}

/// What one move would do for the goals, before anything falls.
class Appraisal {
public:
    Appraisal(const BoardRooms& rooms, Grid grid, Move move) : m_rooms(rooms), m_grid(grid), m_move(move) {
        Spot picked = grid[move.picked];
        Spot target = grid[move.target];
        // The tile belongs to the cell, not to the piece. Swapping the tiles here cancels their
        // move below, so that only the pieces change places.
        std::swap(picked.tile, target.tile);
        m_grid.set(move.target, picked);
        m_grid.set(move.picked, target);
    }

    // Call it once for each Appraisal, since the worth and the hit marks are not reset.
    float total() {
        if (isIAPBoosterUnit(m_grid[m_move.picked]) || isIAPBoosterUnit(m_grid[m_move.target]))
            fireBoosters();
        else
            removeChains();
        return m_worth;
    }

private:
    void fireBoosters() {
        for (const Cell cell : m_grid)
            if (reaches(m_grid, m_move.picked, m_move.target, cell) ||
                reaches(m_grid, m_move.target, m_move.picked, cell))
                hit(cell);
    }

    void removeChains() {
        for (const Chain& chain : findChainsThrough(m_grid, m_move.target, m_move.picked).chains) {
            if (std::ranges::any_of(chain.cells, [this](Cell cell) { return isPolluted(cell); })) {
                m_worth += kClearingWorth; // the whole chain is spoiled
                continue;
            }
            // A chain of the shortest length adds nothing here; one of five adds 2 * 0.05 = 0.1,
            // as much as a tenth of a goal.
            m_worth += kNewBoosterWorth * static_cast<float>(std::ssize(chain.cells) - kShortestChain);
            for (const Cell cell : chain.cells) {
                hit(cell);
                // Pieces that cannot be matched themselves are hit from a neighbouring cell, but
                // not from a chain piece that is still under ice.
                for (const Cell side : kSides)
                    if (!isIced(m_grid[cell]) && !isEliminateableUnit(m_grid[cell + side]))
                        hit(cell + side);
            }
        }
    }

    void hit(Cell cell) {
        const Spot& spot = m_grid[cell];
        // The mark keeps a cell from counting twice where chains cross, where two boosters overlap
        // or where a stone touches several chain pieces.
        if (!spot.hasPiece() || std::exchange(m_isHit[cell], true))
            return;
        m_worth += kDepthWorth * static_cast<float>(kMaxSide - cell.row);
        // On an iced cell only the ice counts, not the piece under it. With two layers, a hit
        // earns half of one ice's share.
        if (isIced(spot)) {
            const auto layers = static_cast<float>(MatrixDataHelper::getIceStateValue(spot.tile));
            m_worth += kClearingWorth + worthOf(GoalKind::kIce) / layers;
            return;
        }
        m_worth +=
            worthOfPiece(cell) + (MatrixDataHelper::isHasButterBooster(spot.tile) ? worthOf(GoalKind::kButter) : 0);
    }

    float worthOfPiece(Cell cell) const {
        const Spot& spot = m_grid[cell];
        // The share is spread over the egg's state, taken as at least 1 so that nothing is divided
        // by zero.
        if (isEgg(spot.type))
            return worthOf(GoalKind::kHatchedEgg) / static_cast<float>(std::max(eggState(spot.type), 1));
        switch (spot.type) {
        case UnitSpriteType::Flower:
            return worthOf(GoalKind::kFlower) / kHitsToOpen;
        case UnitSpriteType::Bucket:
            return worthOf(UnitCode::kChocolate) * kChocolatesFromABox / kHitsToOpen;
        case UnitSpriteType::Stone:
            return kClearingWorth;
        default:
            return isPolluted(cell) ? 0 : worthOf(spot.index) * static_cast<float>(unitAt(cell).getUnitNum());
        }
    }

    float worthOf(int kind) const {
        const Mission& mission = m_rooms.mission;
        // A piece's index may lie beyond the goal kinds; it then counts as not required, and the
        // array is not read.
        const int required = kind < GoalKind::kCount ? mission.requiredUnitNums[kind] : 0;
        if (required <= 0)
            return 0;
        // On a boss level a goal keeps its full worth even after its number is reached.
        const bool isWanted = mission.isKillBoss() || mission.finishUnitNums[kind] < required;
        return (isWanted ? 1 : kSurplusShare) / static_cast<float>(required);
    }

    /// The piece that the move would leave in this cell.
    const UnitSprite& unitAt(Cell cell) const {
        // The board still has its pieces where they were before the move, so the two swapped cells
        // look each other up.
        return *m_rooms.cells.getUnit(cell == m_move.picked   ? m_move.target
                                      : cell == m_move.target ? m_move.picked
                                                              : cell);
    }

    // Earth stays with the cell, while the unit's own mark travels with the piece; grass on the
    // tile rules out both.
    bool isPolluted(Cell cell) const {
        const int tile = m_grid[cell].tile;
        return isPlain(m_grid[cell]) && !MatrixDataHelper::isHasGrassBooster(tile) &&
               (MatrixDataHelper::isHasEarthBooster(tile) || unitAt(cell).getIsEarthPolluted());
    }

    const BoardRooms& m_rooms;
    Grid m_grid;
    Move m_move;
    PerCell<bool> m_isHit;
    float m_worth = 0;
};

std::vector<Move> legalMoves(const Grid& grid) {
    std::vector<Move> moves;
    for (const Cell cell : grid)
        for (const Cell step : {kRight, kUp})
            if (const auto outcome = judgeSwap(grid, cell, cell + step);
                outcome == SwapOutcome::MakesLine || outcome == SwapOutcome::FiresBooster)
                moves.push_back({cell, cell + step});
    return moves;
}

} // namespace

std::optional<Move> chooseMove(const Board& board, Policy policy, engine::Random& dice) {
    const Grid grid = board.rooms().cells.getGrid();
    std::vector<Move> moves = legalMoves(grid);
    if (moves.empty())
        return std::nullopt;
    // Starting anywhere in the list also settles the greedy player's ties.
    std::ranges::rotate(moves, moves.begin() + dice.below(static_cast<int>(moves.size())));
    // The list was rotated by a random amount, so its front is a random move.
    if (policy == Policy::Random)
        return moves.front();

    std::vector<float> worths;
    for (const Move& move : moves)
        worths.push_back(Appraisal(board.rooms(), grid, move).total());
    // max_element gives the first of equal worths, so the random rotation decides ties. The worths
    // stand in the same order as the moves.
    return moves[static_cast<std::size_t>(std::ranges::max_element(worths) - worths.begin())];
}
