// Plays the player's swap, and starts the check when one stands.
#pragma once

#include "Classes/Board/Room.h"

class Swaps : public Room {
public:
    using Room::Room;

    /// True when the swap stands.
    bool swapUnits(UnitSprite& picked, UnitSprite& target);

private:
    void doSwapAction(UnitSprite& unit, const BoardTuning::Squash& squash);
    void bounce(UnitSprite& unit, Cell towards);
    engine::Action glide(UnitSprite& unit, Cell to);
    engine::Action arrive(UnitSprite& unit, bool checks);
    void swapEndCallBack(bool checks);
};
