// Which swaps stand, and the search for one.
#pragma once

#include "Classes/Board/rules/Lines.h"

namespace rules {

enum class SwapOutcome {
    Refused,     ///< one of the two cannot move at all
    BouncesBack, ///< they can, but nothing would come of it
    MakesLine,
    FiresBooster,
};

SwapOutcome judgeSwap(const Grid& grid, Cell picked, Cell target);
/// Whether either piece would stand in a line if the two changed places.
bool wouldMakeLine(Grid grid, Cell first, Cell second);

/// The pieces to hint at for the first move found, the one to move first; empty when there is no move.
/// It allocates nothing.
Line checkPossibleMove(const Grid& grid);

} // namespace rules
