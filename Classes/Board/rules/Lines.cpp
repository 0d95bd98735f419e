/*
 * Scans outwards from a cell while the pieces match, and builds lines and the test for three in a
 * row from those counts.
 */
#include "Classes/Board/rules/Lines.h"

#include "Classes/Board/rules/Predicates.h"

namespace rules {
namespace {

Line lineThrough(const Grid& grid, Cell cell, Cell step) {
    const int index = grid[cell].index;
    const int ahead = countMatches(grid, cell, step, index);
    Line line;
    // With two matches behind and one ahead, the offsets run from -2 to 1: four cells, the piece
    // itself at 0.
    for (int offset = -countMatches(grid, cell, step * -1, index); offset <= ahead; ++offset)
        line.add(cell + step * offset);
    return line;
}

} // namespace

int countMatches(const Grid& grid, Cell from, Cell step, int index) {
    int count = 0;
    // A hole has index 0, which a piece may share, so it is the second test that ends the scan
    // there.
    for (Cell cell = from + step; grid[cell].index == index && isEliminateableUnit(grid[cell]); cell = cell + step)
        ++count;
    return count;
}

bool isInLine(const Grid& grid, Cell cell) {
    const auto matches = [&](Cell step) { return countMatches(grid, cell, step, grid[cell].index); };
    return 1 + matches(kLeft) + matches(kRight) >= kShortestChain ||
           1 + matches(kDown) + matches(kUp) >= kShortestChain;
}

Line getUnitColChain(const Grid& grid, Cell cell) {
    return lineThrough(grid, cell, kRight);
}

Line getUnitRowChain(const Grid& grid, Cell cell) {
    return lineThrough(grid, cell, kDown);
}

} // namespace rules
