// Plans a refill: how pieces fall, slide round obstacles and enter the board, one cell at a time.
#pragma once

#include "Classes/Board/rules/Grid.h"

#include <optional>
#include <vector>

namespace rules {

struct FallStep {
    /// Nothing for a new piece that enters at `to`.
    std::optional<Cell> from;
    Cell to;
};

struct FallPlan {
    /// In the order in which they must be carried out.
    std::vector<FallStep> steps;
    int passes = 0;
};

/// With `slidesMakeRoom`, a piece that slides in from the left drops on at once if one waits on the right as well.
FallPlan planFalls(const Grid& grid, bool slidesMakeRoom);

} // namespace rules
