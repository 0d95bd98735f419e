// A board as plain values: what the rules work on. Nothing in this folder knows of nodes or time.
#pragma once

#include "Classes/Mission/UnitCode.h"

#include <array>

namespace rules {

inline constexpr int kMaxSide = 8;

/// Row 0 is the bottom row. It also serves as a step from one cell to another.
struct Cell {
    int row = 0;
    int col = 0;

    constexpr Cell operator+(Cell step) const { return {row + step.row, col + step.col}; }
    constexpr Cell operator-(Cell step) const { return {row - step.row, col - step.col}; }
    constexpr Cell operator*(int times) const { return {row * times, col * times}; }
    bool operator==(const Cell&) const = default;
};

inline constexpr Cell kLeft{0, -1};
inline constexpr Cell kRight{0, 1};
inline constexpr Cell kDown{-1, 0};
inline constexpr Cell kUp{1, 0};
/// In the order in which a removed piece touches its neighbours.
inline constexpr std::array kSides{kLeft, kRight, kDown, kUp};

/// The cells of a board for a range-based `for`: rows from the bottom, each from the left.
class CellRange {
public:
    struct Iterator {
        Cell cell;
        int cols;

        Cell operator*() const { return cell; }
        void operator++() { cell = cell.col + 1 < cols ? cell + kRight : Cell{cell.row + 1, 0}; }
        bool operator!=(const Iterator& end) const { return cell.row != end.cell.row; }
    };

    CellRange(int rows, int cols) : m_rows(rows), m_cols(cols) {}

    int getRows() const { return m_rows; }
    int getCols() const { return m_cols; }
    bool contains(Cell cell) const { return cell.row >= 0 && cell.row < m_rows && cell.col >= 0 && cell.col < m_cols; }
    Iterator begin() const { return {{0, 0}, m_cols}; }
    Iterator end() const { return {{m_cols > 0 ? m_rows : 0, 0}, m_cols}; }

private:
    int m_rows;
    int m_cols;
};

/// One value for each cell of the largest board.
template <class T>
class PerCell {
public:
    T& operator[](Cell cell) { return m_values[indexOf(cell)]; }
    const T& operator[](Cell cell) const { return m_values[indexOf(cell)]; }

private:
    static std::size_t indexOf(Cell cell) { return static_cast<std::size_t>(cell.row * kMaxSide + cell.col); }

    std::array<T, kMaxSide * kMaxSide> m_values{};
};

/// One cell and the piece on it, if any. The default is a hole.
struct Spot {
    /// The live tile code.
    int tile = 0;
    UnitSpriteType type{};
    /// Pieces of the same index match.
    int index = 0;
    /// A chain of the running cycle has claimed the piece.
    bool isMarked = false;

    bool hasPiece() const { return type != UnitSpriteType{}; }
};

class Grid : public CellRange {
public:
    using CellRange::CellRange;

    /// Outside the board there are only holes, so that scans need no bounds of their own.
    const Spot& operator[](Cell cell) const { return contains(cell) ? m_spots[cell] : kHole; }
    void set(Cell cell, const Spot& spot) { m_spots[cell] = spot; }

private:
    static constexpr Spot kHole{};

    PerCell<Spot> m_spots;
};

} // namespace rules
