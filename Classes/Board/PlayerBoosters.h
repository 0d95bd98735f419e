// The boosters that the player owns: those placed before a level, and those of the footer.
#pragma once

#include "Classes/Board/Room.h"

#include <optional>

class PlayerBoosters : public Room {
public:
    using Room::Room;

    void initIAPBoostersBeforeMission();

    void updateUsingIAPBoosterStateBegin(engine::Ref<IAPBooster> booster);
    void updateUsingIAPBoosterStateEnd();
    bool isAllowShovelUnit(const UnitSprite& unit) const;
    /// A booster that needs a piece and is given none ends unspent.
    void useSelectedIAPBooster(const UnitRef& tapped);
    /// The booster's effect is over; for the bonus rewarder, its effect on one piece.
    virtual void useSelectedIAPBoosterEndCallBack();

protected:
    /// Starts the cycle that takes the hammer's piece, which is recorded by now.
    virtual void removeHammeredUnit();

private:
    /// Empty when no piece on the board may be replaced.
    std::optional<Cell> drawFreeCell() const;
    void swingHammer(const engine::Ref<IAPBooster>& booster, Cell cell);
    /// The hammer has come down.
    void iapBoosterAnimationEvent(IAPBooster& hammer, Cell cell);
    void giveBonus(int bonus);
    void clearRow(Cell cell);
};
