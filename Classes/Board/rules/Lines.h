// Runs of matching pieces. These scans run on every idle frame, so they allocate nothing.
#pragma once

#include "Classes/Board/rules/Grid.h"

namespace rules {

inline constexpr int kShortestChain = 3;

/// A few cells: at most a whole row or column.
class Line {
public:
    Line() = default;
    Line(std::initializer_list<Cell> cells) {
        for (const Cell cell : cells)
            add(cell);
    }

    void add(Cell cell) { m_cells[m_size++] = cell; }
    int size() const { return static_cast<int>(m_size); }
    bool empty() const { return m_size == 0; }
    bool isChain() const { return size() >= kShortestChain; }
    const Cell* begin() const { return m_cells.data(); }
    const Cell* end() const { return begin() + m_size; }

private:
    std::array<Cell, kMaxSide> m_cells;
    std::size_t m_size = 0;
};

/// How many pieces that match `index` follow `from` in one direction.
int countMatches(const Grid& grid, Cell from, Cell step, int index);
/// Whether the piece stands in a line of three or more.
bool isInLine(const Grid& grid, Cell cell);

/// The piece and its matching neighbours across the columns, from the left.
Line getUnitColChain(const Grid& grid, Cell cell);
/// The piece and its matching neighbours across the rows, from the top.
Line getUnitRowChain(const Grid& grid, Cell cell);

} // namespace rules
