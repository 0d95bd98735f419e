// The boosters that the player owns: those placed before a level, and those of the footer.
#pragma once

#include "Classes/Board/Room.h"

class PlayerBoosters : public Room {
public:
    using Room::Room;

    void initIAPBoostersBeforeMission();

    void updateUsingIAPBoosterStateBegin(engine::Ref<IAPBooster> booster);
    void updateUsingIAPBoosterStateEnd();
    bool isAllowShovelUnit(const UnitSprite& unit) const;
    void useSelectedIAPBooster(const UnitRef& tapped);
    /// The booster's effect is over.
    virtual void useSelectedIAPBoosterEndCallBack();
};
