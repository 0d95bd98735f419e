/*
 * Builds the rooms of a board and holds the helpers that they share. The constructor sets up the
 * stage, tuning and cells first, then makes each room with a reference to the whole house, through
 * which rooms reach one another later.
 */
#include "Classes/Board/Room.h"

#include "Classes/Board/BoosterEffects.h"
#include "Classes/Board/Boosters.h"
#include "Classes/Board/Buckets.h"
#include "Classes/Board/ChainCheck.h"
#include "Classes/Board/Collection.h"
#include "Classes/Board/Combinations.h"
#include "Classes/Board/Effects.h"
#include "Classes/Board/Eggs.h"
#include "Classes/Board/Ground.h"
#include "Classes/Board/Hints.h"
#include "Classes/Board/IceAndButter.h"
#include "Classes/Board/Neighbours.h"
#include "Classes/Board/Pieces.h"
#include "Classes/Board/PlayerBoosters.h"
#include "Classes/Board/Praise.h"
#include "Classes/Board/Reactions.h"
#include "Classes/Board/Refill.h"
#include "Classes/Board/Removal.h"
#include "Classes/Board/Reshuffle.h"
#include "Classes/Board/Scenery.h"
#include "Classes/Board/SuperTime.h"
#include "Classes/Board/Swaps.h"
#include "Classes/Mission/Mission.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

// The fold runs from left to right, so while a room is constructed the slots after its own are
// still null. A room's constructor must not call on them.
template <class... Kinds>
void build(BoardRooms& rooms, std::unique_ptr<Kinds>&... slots) {
    ((slots = std::make_unique<Kinds>(rooms)), ...);
}

} // namespace

BoardRooms::BoardRooms(Node& boardNode, int rows, int cols, Mission& level, BoardHost& screen,
                       const BoardTuning& chosenTuning)
    : stage(boardNode), mission(level), host(screen), tuning(chosenTuning), cells(rows, cols, level) {
    build(*this, scenery, pieces, effects, praise, swaps, ground, chainCheck, neighbours, removal, reactions, buckets,
          eggs, iceAndButter, collection, refill, hints, reshuffle, boosters, combinations, hits, boosterEffects,
          playerBoosters, superTime);
}

// Defaulted here because the header only declares the room types, and unique_ptr needs them
// complete to delete them.
BoardRooms::~BoardRooms() = default;

bool Room::isRequiredUnit(const UnitSprite& unit) const {
    const int kind = unit.getRequiredIndex();
    const auto& goals = mission().requiredUnitNums;
    return kind >= 0 && kind < std::ssize(goals) && goals[static_cast<std::size_t>(kind)] > 0;
}

// With drawsCellsFromFullGrid the cell may lie outside a smaller board, so callers must allow for
// that.
Room::Cell Room::drawCell() const {
    const bool isFull = tuning().drawsCellsFromFullGrid;
    const int row = randomSource().below(isFull ? rules::kMaxSide : cells().getRows());
    return {row, randomSource().below(isFull ? rules::kMaxSide : cells().getCols())};
}

// Repeated draws are thrown away until enough different pieces are found. The candidates must
// therefore be distinct: the same piece listed twice, with a count of 2, would keep the loop
// running for ever.
UnitList drawUnits(const UnitList& candidates, int count) {
    const int available = static_cast<int>(candidates.size());
    UnitList drawn;
    while (std::ssize(drawn) < std::min(count, available))
        addOnce(drawn, *candidates[static_cast<std::size_t>(randomSource().below(available))]);
    return drawn;
}
