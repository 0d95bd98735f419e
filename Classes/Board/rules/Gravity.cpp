/*
 * Simulates a refill on a table of occupied cells; the grid is never changed and, after the start,
 * supplies only the tiles. Each pass fills gaps from straight above or, under an obstacle, from
 * the side, and every move updates the table and appends a step. Passes repeat until one adds no
 * step, so gaps that nothing can reach stay empty.
 */
#include "Classes/Board/rules/Gravity.h"

#include "Classes/Board/rules/Predicates.h"

namespace rules {
namespace {

constexpr Cell kUpLeft = kUp + kLeft;
constexpr Cell kUpRight = kUp + kRight;

class Planner {
public:
    Planner(const Grid& grid, bool slidesMakeRoom) : m_grid(grid), m_slidesMakeRoom(slidesMakeRoom) {
        for (const Cell cell : grid)
            m_isTaken[cell] = grid[cell].hasPiece();
    }

    /// It ends, since pieces only ever move down and new ones only fill empty cells.
    FallPlan plan() && {
        while (fillMatrixUnitsFinal())
            ++m_plan.passes;
        return std::move(m_plan);
    }

private:
    bool fillMatrixUnitsFinal() {
        const auto before = m_plan.steps.size();
        const auto hasProgressed = [&] { return m_plan.steps.size() > before; };
        // Going upwards lets a cell that was emptied in this pass be refilled from the next row in
        // the same pass, so a stack above a single gap sinks by one cell as a whole.
        for (int row = 0; row < m_grid.getRows(); ++row) {
            forEachGap(row, &Planner::fillFromAbove);
            forEachGap(row, &Planner::fillUnderObstacle);
        }
        // The fallback stops after the first row that gains a piece, which gives the ordinary
        // rules the next try.
        for (int row = 0; row + 1 < m_grid.getRows() && !hasProgressed(); ++row)
            forEachGap(row, &Planner::fillAnyhow);
        return hasProgressed();
    }

    void forEachGap(int row, void (Planner::*fill)(Cell)) {
        for (int col = 0; col < m_grid.getCols(); ++col)
            if (isGap({row, col}))
                (this->*fill)({row, col});
    }

    void fillFromAbove(Cell gap) {
        if (!pull(gap, kUp) && MatrixDataHelper::isTransparentTile(m_grid[gap + kUp].tile))
            enter(gap);
    }

    void fillUnderObstacle(Cell gap) {
        // Under an open cell the gap waits for its own column, even if that cell is empty now.
        if (isDropEnabledUnit(m_grid[gap + kUp].tile))
            return;
        if (pull(gap, kUpLeft)) {
            // With the gap at (2,3), the piece from (3,2) slides in and drops on to (1,3), and
            // then the one from (3,4) takes (2,3): three steps in one visit.
            if (!m_slidesMakeRoom || !feeds(gap + kUpRight) || !isGap(gap + kDown))
                return;
            move(gap, gap + kDown);
        }
        pull(gap, kUpRight);
    }

    /// For the gaps that are left when nothing else moves: those under a column that is stuck.
    void fillAnyhow(Cell gap) {
        if (enter(gap))
            return;
        for (const Cell direction : {kUp, kUpLeft, kUpRight})
            if (pull(gap, direction))
                return;
    }

    bool isGap(Cell cell) const {
        return MatrixDataHelper::isBoxShouldInitialized(m_grid[cell].tile) && !m_isTaken[cell];
    }

    // The tile must be tested first. The grid answers for cells off the board, but m_isTaken has
    // no bounds check: (0,8) would read the entry of (1,0).
    bool feeds(Cell cell) const { return isDropEnabledUnit(m_grid[cell].tile) && m_isTaken[cell]; }

    bool pull(Cell gap, Cell direction) {
        if (!feeds(gap + direction))
            return false;
        move(gap + direction, gap);
        return true;
    }

    bool enter(Cell gap) {
        if (!MatrixDataHelper::isExitTile(m_grid[gap].tile))
            return false;
        move(std::nullopt, gap);
        return true;
    }

    void move(std::optional<Cell> from, Cell to) {
        if (from)
            m_isTaken[*from] = false;
        m_isTaken[to] = true;
        m_plan.steps.push_back({from, to});
    }

    const Grid& m_grid;
    bool m_slidesMakeRoom;
    PerCell<bool> m_isTaken;
    FallPlan m_plan;
};

} // namespace

FallPlan planFalls(const Grid& grid, bool slidesMakeRoom) {
    return Planner(grid, slidesMakeRoom).plan();
}

} // namespace rules
