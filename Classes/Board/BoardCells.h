// What stands in each cell of a board: its tile codes, its piece and its overlays.
#pragma once

#include "Classes/Board/UnitList.h"
#include "Classes/Board/rules/Grid.h"
#include "Classes/Units/UnitSprite.h"

class BoxNode;
class CoverBooster;
class Mission;
class UnitBooster;

inline rules::Cell cellOf(const UnitSprite& unit) {
    return {unit.getRow(), unit.getCol()};
}

/// A cell's centre in the board's own space.
engine::Vec2 positionOfItem(rules::Cell cell);

class BoardCells : public rules::CellRange {
public:
    using Cell = rules::Cell;

    struct Overlays {
        engine::Ref<BoxNode> box;
        engine::Ref<UnitBooster> under;
        engine::Ref<CoverBooster> cover;
    };

    BoardCells(int rows, int cols, const Mission& mission);

    // Reading. A cell outside the board is an empty hole.
    const UnitRef& getUnit(Cell cell) const { return contains(cell) ? m_units[cell] : m_noUnit; }
    /// Of those cells that have one.
    UnitList getUnits(const std::vector<Cell>& cells) const;
    int getTile(Cell cell) const { return contains(cell) ? m_tiles[cell] : 0; }
    rules::Spot getSpot(Cell cell) const;
    rules::Spot getSpot(const UnitSprite& unit) const { return getSpot(cellOf(unit)); }
    /// The board as it stands now, for the rules.
    rules::Grid getGrid() const;

    /// Visits the pieces: rows from the bottom, each from the left.
    template <class Visitor>
    void forEachUnit(Visitor visit) const {
        for (const Cell cell : *this)
            if (m_units[cell])
                visit(*m_units[cell]);
    }
    template <class Predicate>
    bool hasUnit(Predicate matches) const {
        for (const Cell cell : *this)
            if (m_units[cell] && matches(*m_units[cell]))
                return true;
        return false;
    }
    template <class Predicate>
    UnitList findUnits(Predicate matches) const {
        UnitList found;
        for (const Cell cell : *this)
            if (m_units[cell] && matches(*m_units[cell]))
                found.push_back(m_units[cell]);
        return found;
    }

    Overlays& getOverlays(Cell cell) { return m_overlays[cell]; }
    const Overlays& getOverlays(Cell cell) const { return m_overlays[cell]; }
    /// Until its last layer has finished breaking.
    bool isCovered(Cell cell) const { return m_overlays[cell].cover != nullptr; }

    // Writing. These keep the grid, the tile's unit bit and the piece's row and column in step; not the scene.
    void put(Cell cell, UnitRef unit);
    UnitRef take(Cell cell);
    void exchange(Cell first, Cell second);

    // The other fields of the live tile codes, named by their bits counted from 1.
    /// The third marks an entry cell, which never changes.
    void updateTileMap3Bit(Cell /*cell*/, int /*entry*/) {}
    void updateTileMap4Bit(Cell cell, int butter);
    void updateTileMap56Bit(Cell cell, int flower);
    void updateTileMap78Bit(Cell cell, int ice);
    /// The egg that the level starts with in the cell. Whatever leaves a cell clears it.
    void updateTileMap910Bit(Cell cell, int egg);
    void updateTileMap1213Bit(Cell cell, int bucket);
    void updateTileMap1920Bit(Cell cell, int stone);

private:
    void updateTileMap1Bit(Cell cell, int hasUnit);
    void writeTile(Cell cell, int tile);

    rules::PerCell<int> m_tiles;
    rules::PerCell<UnitRef> m_units;
    rules::PerCell<Overlays> m_overlays;
    UnitRef m_noUnit;
};
