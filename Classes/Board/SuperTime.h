// Spends the moves that are left when the goals are met, turn by turn. A turn fires one booster that is left on the
// board or, when there is none, makes line boosters of a few pieces, for a move each, and fires those.
#pragma once

#include "Classes/Board/Room.h"

class SuperTime : public Room {
public:
    using Room::Room;

    virtual void updateStateForSuperTime(bool isOn);
    virtual void beginProcessSuperTime(int movesLeft);
    /// Called when any removal cycle has ended, in super time or not.
    virtual void onCycleEnded();

protected:
    /// False when no booster is left.
    virtual bool processBoosterOneByOneInSuperTime();

private:
    void fireCollectAll(UnitSprite& collectAll);
    void processSuperTimeEliminationg(int moves);
    /// Ends the turn with no more to play.
    void spendAtOnce(int moves);
    void sendStar(const UnitRef& unit, int place);
    void processSuperTimeEndCallBack();
    void supertimeEliminationEnd();
};
