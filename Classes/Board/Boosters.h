// Fires booster pieces that the player has swapped. Every firing ends by starting one removal cycle.
#pragma once

#include "Classes/Board/Room.h"

class Boosters : public Room {
public:
    using Room::Room;

    /// One of the two is a booster. Both already stand in their new cells.
    void processIAPBoosterEliminationAfterSwap(UnitSprite& picked, UnitSprite& target);
    void processIAPBoosterDoubleEliminationAfterSwap(UnitSprite& picked, UnitSprite& target);
};
