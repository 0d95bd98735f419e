// Fires single booster pieces. Every firing ends by starting one removal cycle.
#pragma once

#include "Classes/Board/Room.h"
#include "Classes/Board/rules/Blasts.h"

class Boosters : public Room {
public:
    using Room::Room;

    /// One of the two is a booster. Both already stand in their new cells.
    void processIAPBoosterEliminationAfterSwap(UnitSprite& picked, UnitSprite& target);

    /// Bombs and line boosters need no partner; the others do.
    void fire(UnitSprite& booster, const UnitSprite* partner);
    /// Without a booster, the stars start from the partner.
    void processIAPBoosterCollectorAll(UnitSprite* booster, const UnitSprite& partner);

private:
    void processBoosterBomb(const UnitSprite& bomb);
    void processBoosterRowLine(const UnitSprite& line);
    void processBoosterColLine(const UnitSprite& line);
    void processBoosterThreeLine(const UnitSprite& booster, const UnitSprite& partner);
    void processBoosterAirDrop(UnitSprite& booster, const UnitSprite& partner);

    void strike(std::string_view name, const rules::Blast& blast);
    void drop(UnitSprite& booster, const UnitSprite& model, UnitSprite& target, int index);
    void processIAPBoosterEliminatingCallBack(UnitSprite& booster);
    void processIAPBoosterCollectorAllCallBack();
};
