/*
 * Keeps each cell's tile code, piece and overlays, and changes them together. Pieces enter and
 * leave through put and take, which also keep the tile's unit bit right; exchange is built from
 * these two. After construction, tile changes go through writeTile, so a cell's box learns of
 * them. For the rules, getSpot and getGrid translate the live pieces into plain values.
 */
#include "Classes/Board/BoardCells.h"

#include "Classes/Mission/MatrixDataHelper.h"
#include "Classes/Mission/Mission.h"
#include "Classes/Units/BoxNode.h"

#include <utility>

using namespace engine;

Vec2 positionOfItem(rules::Cell cell) {
    // The column gives x and the row gives y, each moved by half a cell: with a width of 70, row 2
    // and column 3 give (245, 175).
    return (Vec2(cell.col, cell.row) + kCenter) * UnitSprite::getContentWidth();
}

BoardCells::BoardCells(int rows, int cols, const Mission& mission) : CellRange(rows, cols) {
    // The codes are stored directly and not through writeTile, as no overlays exist yet.
    for (const Cell cell : *this)
        m_tiles[cell] = mission.getTile(cell.row, cell.col);
}

// The result follows the order of the given cells, and a cell listed twice gives its piece twice.
UnitList BoardCells::getUnits(const std::vector<Cell>& cells) const {
    UnitList units;
    for (const Cell cell : cells)
        if (const UnitRef& unit = getUnit(cell))
            units.push_back(unit);
    return units;
}

rules::Spot BoardCells::getSpot(Cell cell) const {
    const UnitRef& unit = getUnit(cell);
    if (!unit)
        return {.tile = getTile(cell)};
    // Having a piece proves that the cell is on the board, so the tile can be read without a range
    // check. The last field tells whether the piece is already marked for elimination in a chain.
    return {m_tiles[cell], unit->getUnitSpriteType(), unit->getUnitIndex(),
            unit->getEliminateInChainType() != EliminateChainInfoType::None};
}

// The grid is a snapshot, so later moves on the board don't show in it.
rules::Grid BoardCells::getGrid() const {
    rules::Grid grid(getRows(), getCols());
    for (const Cell cell : *this)
        grid.set(cell, getSpot(cell));
    return grid;
}

// The unit must not be null and the cell must be on the board. Row and column are set before the
// move, which leaves the parameter empty.
void BoardCells::put(Cell cell, UnitRef unit) {
    unit->setRow(cell.row);
    unit->setCol(cell.col);
    m_units[cell] = std::move(unit);
    updateTileMap1Bit(cell, 1);
}

// An empty cell gives null. The returned piece keeps its old row and column until it is put
// somewhere.
UnitRef BoardCells::take(Cell cell) {
    updateTileMap1Bit(cell, 0);
    updateTileMap910Bit(cell, 0);
    return std::exchange(m_units[cell], nullptr);
}

// Both cells must hold a piece, since put dereferences what it gets. The first piece is held aside
// while the second takes its place. Egg bits in both cells are cleared on the way.
void BoardCells::exchange(Cell first, Cell second) {
    UnitRef moved = take(first);
    put(first, take(second));
    put(second, std::move(moved));
}

// Only put and take call this, which ties the bit to the piece's presence.
void BoardCells::updateTileMap1Bit(Cell cell, int hasUnit) {
    writeTile(cell, MatrixDataHelper::getTileEmptyValue(m_tiles[cell], hasUnit));
}

void BoardCells::updateTileMap4Bit(Cell cell, int butter) {
    writeTile(cell, MatrixDataHelper::getButterNewStateValue(m_tiles[cell], butter));
}

void BoardCells::updateTileMap56Bit(Cell cell, int flower) {
    writeTile(cell, MatrixDataHelper::getFlowerSpriteVAfterElimiate(m_tiles[cell], flower));
}

void BoardCells::updateTileMap78Bit(Cell cell, int ice) {
    writeTile(cell, MatrixDataHelper::getIceNewStateValue(m_tiles[cell], ice));
}

void BoardCells::updateTileMap910Bit(Cell cell, int egg) {
    writeTile(cell, MatrixDataHelper::getEggSpriteNewStateValue(m_tiles[cell], egg));
}

void BoardCells::updateTileMap1213Bit(Cell cell, int bucket) {
    writeTile(cell, MatrixDataHelper::getBucketSpriteNewStateValue(m_tiles[cell], bucket));
}

void BoardCells::updateTileMap1920Bit(Cell cell, int stone) {
    writeTile(cell, MatrixDataHelper::getStoneNewStateValue(m_tiles[cell], stone));
}

void BoardCells::writeTile(Cell cell, int tile) {
    m_tiles[cell] = tile;
    // The box gets the whole new code, whichever field changed; a cell without a box just stores
    // it.
    if (const auto& box = m_overlays[cell].box)
        box->updateTileValue(tile);
}
