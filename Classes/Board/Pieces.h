// Makes pieces and puts them on the board, and takes away those that are not collected.
#pragma once

#include "Classes/Board/Room.h"

#include <optional>

class Pieces : public Room {
public:
    using Room::Room;

    /// Fills the cells that start with a piece.
    void createStartUnits();
    /// The level's own piece for the cell, or else a random one. Any piece that stood there goes.
    void createStartUnit(Cell cell);
    /// A piece for an entry cell. `queued` pieces have already entered there in this refill, and it follows them.
    void createAndDropUnit(Cell cell, int queued);
    /// One that comes in a single move, from under the header or else from half a window up. No refill does this.
    void createAndDropUnitFromTop(Cell cell, std::optional<float> headerY);

    /// Adds a piece to the scene and the grid, at rest in the empty cell that it names.
    void place(const UnitRef& unit, int zOrder = BoardZ::kUnit);
    /// The cell's piece, if any, leaves the scene uncollected. The caller adds the new one to the scene.
    void replaceUnitSprite(Cell cell, const UnitRef& newUnit);
    /// Empties a cell for the refill. The piece stays in the scene.
    UnitRef vacate(Cell cell);
    /// Takes a piece that is leaving out of the hint and the lists.
    void clearHintAndAddedNumUnitVec(const UnitSprite& unit);

private:
    bool createSpecialUnit(Cell cell);
    void createSpecialUnitInSpecialTile(Cell cell, int code);
    UnitRef createUnit(Cell cell, int code) const;
    int drawDropCode(Cell cell) const;
    void matchTileToUnit(Cell cell);
};
