/*
 * Judges a swap and searches the board for one worth hinting at. judgeSwap tries the swap on a
 * copy of the grid, while the search for lines only counts matches around the cell that a piece
 * would enter. Neither changes the caller's grid, and judgeSwap does not check that the two cells
 * are neighbours.
 */
#include "Classes/Board/rules/Moves.h"

#include "Classes/Board/rules/Predicates.h"

namespace rules {
namespace {

bool canMove(const Spot& spot) {
    return spot.hasPiece() && isSwapEnabled(spot.tile);
}

/// The line that a piece would make across its way by taking one step.
Line lineAcross(const Grid& grid, Cell from, Cell step) {
    const Cell to = from + step;
    // The scan leaves out both swapped cells, so the grid can be read as it stands, with no trial
    // swap.
    const Cell across = step.row == 0 ? kUp : kRight;
    Line line{from};
    for (const Cell side : {across * -1, across})
        for (int i = 1, count = countMatches(grid, to, side, grid[from].index); i <= count; ++i)
            line.add(to + side * i);
    return line;
}

/// The three that a piece would make with the two beyond by taking one step.
Line lineAhead(const Grid& grid, Cell from, Cell step) {
    // A piece at (0,0) that steps right needs matches at (0,2) and (0,3); the 1 counts the piece
    // itself.
    if (1 + countMatches(grid, from + step, step, grid[from].index) < kShortestChain)
        return {};
    return {from, from + step * 2, from + step * 3};
}

Line findLineMove(const Grid& grid, Cell first, Cell step) {
    const Cell second = first + step;
    if (!isPossilbeMoveUnit(grid[first]) || !isPossilbeMoveUnit(grid[second]))
        return {};
    const Cell back = step * -1;
    // lineAcross returns at least the moving piece, so a line must be tested for its length and
    // not for being empty.
    for (const Line& line : {lineAcross(grid, first, step), lineAcross(grid, second, back),
                             lineAhead(grid, second, back), lineAhead(grid, first, step)})
        if (line.isChain())
            return line;
    return {};
}

Line findBoosterMove(const Grid& grid) {
    for (const Cell cell : grid)
        for (const Cell side : {kUp, kDown, kLeft, kRight})
            if (isIAPBoosterUnit(grid[cell]) && judgeSwap(grid, cell, cell + side) == SwapOutcome::FiresBooster)
                return {cell, cell + side};
    return {};
}

} // namespace

bool wouldMakeLine(Grid grid, Cell first, Cell second) {
    Spot atFirst = grid[second];
    Spot atSecond = grid[first];
    // Swapping the codes back leaves each tile in its cell, while type, index and mark travel with
    // the piece.
    std::swap(atFirst.tile, atSecond.tile);
    grid.set(first, atFirst);
    grid.set(second, atSecond);
    return isInLine(grid, first) || isInLine(grid, second);
}

SwapOutcome judgeSwap(const Grid& grid, Cell picked, Cell target) {
    const Spot& first = grid[picked];
    const Spot& second = grid[target];
    if (!canMove(first) || !canMove(second))
        return SwapOutcome::Refused;
    if (isSwapableUnitWithIAPBooster(first, second) || isSwapableUnitWithIAPBooster(second, first))
        return SwapOutcome::FiresBooster;
    // Boosters are ruled out before the line test, so a pair that cannot fire bounces back
    // whatever lines it would make.
    if (isIAPBoosterUnit(first) || isIAPBoosterUnit(second) || !wouldMakeLine(grid, picked, target))
        return SwapOutcome::BouncesBack;
    return SwapOutcome::MakesLine;
}

Line checkPossibleMove(const Grid& grid) {
    // Looking only right and then only up meets each pair of neighbours once per direction, as
    // findLineMove tries both pieces. Booster moves come last, so they are hinted at only when no
    // line can be made.
    for (const Cell cell : grid)
        if (const Line line = findLineMove(grid, cell, kRight); !line.empty())
            return line;
    for (int col = 0; col < grid.getCols(); ++col)
        for (int row = 0; row < grid.getRows(); ++row)
            if (const Line line = findLineMove(grid, {row, col}, kUp); !line.empty())
                return line;
    return findBoosterMove(grid);
}

} // namespace rules
