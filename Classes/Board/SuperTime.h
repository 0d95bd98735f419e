// Spends the moves that are left when the goals are met, turn by turn.
#pragma once

#include "Classes/Board/Room.h"

class SuperTime : public Room {
public:
    using Room::Room;

    void updateStateForSuperTime(bool isOn);
    void beginProcessSuperTime(int movesLeft);
    /// Called when any removal cycle has ended, in super time or not.
    virtual void onCycleEnded();

private:
    void supertimeEliminationEnd();
};
