// What the pieces stand on: the cells' backgrounds and overlays, and the border round them.
#pragma once

#include "Classes/Board/Room.h"

class Scenery : public Room {
public:
    using Room::Room;

    void build();
    /// Gives the cells and the border the look of super time, once.
    void setSupertimeBoxBoarder();

private:
    /// Corner (r, c) is the lower-left one of cell (r, c).
    rules::CellRange getCorners() const { return {cells().getRows() + 1, cells().getCols() + 1}; }
    /// Which of the four cells that meet there exist.
    unsigned getCornerShape(Cell corner) const;
    void createBorder(Cell corner);
    void supertimeCreateBorderParticle(Cell corner);
    void createBorderParticle(engine::Vec2 borderPoint);
    void createUnitBooster(Cell cell);
    void createCoverBooster(Cell cell);

    bool m_hasSuperTimeLook = false;
};
