// Which cells a booster hits, alone or in a pair, and which other boosters it sets off on the way.
#pragma once

#include "Classes/Board/rules/Grid.h"

#include <optional>
#include <vector>

namespace rules {

/// Each cell once, in the order in which it was found.
using Cells = std::vector<Cell>;

enum class Axis { Row, Column };

constexpr Axis crossing(Axis axis) {
    return axis == Axis::Row ? Axis::Column : Axis::Row;
}

/// The ray of a line booster, to be shown.
struct Beam {
    Axis axis;
    Cell at;

    bool operator==(const Beam&) const = default;
};

struct Blast {
    Cells hits{};
    std::vector<Beam> beams{};
    /// The bombs and line boosters that fire.
    Cells triggers{};
};

/// A line booster with a collect-all: three lines along the axis, then three across it. No cell is in two lists.
struct CrossBlast {
    Cells firstSweep;
    /// What the boosters in the first three lines add.
    Blast firstReaction;
    /// What the boosters in the other three add, and then those lines themselves.
    Blast second;
};

// The chain reaction.
/// The bombs and line boosters among these cells, but for the `excepted`.
Cells findTriggers(const Grid& grid, const Cells& area, const Cells& excepted = {});
/// A whole row from the left, or a whole column from the bottom.
Cells wholeLine(const Grid& grid, Axis axis, Cell through);
/// Fires the triggers and every booster that they reach. The reach of the `searched` has been covered already.
Blast detonate(const Grid& grid, Cells triggers, const Cells& searched = {});

// Single boosters.
Blast blastOfBomb(const Grid& grid, Cell bomb);
Blast blastOfLine(const Grid& grid, Axis axis, Cell line);
/// The lines run the way of the swap.
Blast collectBoosterThreeLineImpactUnit(const Grid& grid, Cell booster, Cell partner);
/// Every piece of the partner's kind; the booster itself is not among them.
Cells collectBoosterCollectAllImpactUnit(const Grid& grid, Cell partner);

// Pairs. Each is centred on `first`.
Blast blastOfLinePair(const Grid& grid, Cell first, Cell second);
Blast blastOfLineAndBomb(const Grid& grid, Axis axis, Cell first, Cell second);
Blast blastOfBombPair(const Grid& grid, Cell first, Cell second);
CrossBlast blastOfLineAndCollectAll(const Grid& grid, Axis axis, Cell first, Cell second);
/// The bombs that the pair has made are on the grid by now.
Blast blastOfBombAndCollectAll(const Grid& grid, Cells newBombs, Cell bomb, Cell collectAll);
Cells blastOfCollectAllPair(const Grid& grid);

// The footer and super time.
/// Outwards from a tapped piece, as far as the first egg on either side. It sets off no booster.
Cells blastOfRowClear(const Grid& grid, Cell tapped);
/// Whole lines, which neither stop at eggs nor set off boosters.
Cells blastOfSuperTime(const Grid& grid, const std::vector<Beam>& beams);
/// The plain piece whose kind a collect-all takes when nobody swaps it: a neighbour, if there is one.
std::optional<Cell> findCollectAllPartner(const Grid& grid, Cell collectAll);

} // namespace rules
