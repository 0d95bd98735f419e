// Operations of the earlier board that nothing in play calls.
#pragma once

#include "Classes/Board/Room.h"

class MatrixExtras : public Room {
public:
    using Room::Room;

    /// Fires every leftover booster in one removal cycle. False when there is none.
    bool processAllBoosterInSuperTime();
    /// 2, 3 or 4, with weights 70, 20 and 10.
    static int getRandomAddNumByWeight();
    static void markRemove(UnitSprite& unit) { unit.setIsNeedRemove(true); }
    /// Removes a pending piece without leaving a booster.
    void explodeUnit(UnitSprite& unit, float delay);

    void showShovelEffect(const UnitSprite& unit);
    /// The key of a chain shines, and then `ended` is called.
    static void showEliminateFourEffect(UnitSprite& key, std::function<void()> ended);
    static void showEliminateTLEffect(UnitSprite& key, std::function<void()> ended) {
        showEliminateFourEffect(key, std::move(ended));
    }
    void checkEliminateTotalCountAndNumCallBack() { cycle().setIsCheckingGoodPerfectState(false); }

    // These do nothing on this board.
    static void showExplodeBombUnitEffect(const UnitSprite& /*unit*/, BuyItemType /*item*/) {}
    static void showExplodeTVEffect(engine::Vec2 /*position*/) {}
    static void showExplodeAllSameEffect(engine::Vec2 /*position*/) {}
    static int addUnitToSuperTimeBoosterImpactVec(const UnitSprite& /*unit*/) { return 1; }
};
