// Fills the cells that a cycle has emptied. The whole board is settled in the grid first; then every piece that has
// moved plays its way as one path.
#pragma once

#include "Classes/Board/Room.h"

class Refill : public Room {
public:
    using Room::Room;

    void fillMatrix();

protected:
    /// The grid is settled and nothing has fallen yet. `startTime` is for the log.
    virtual void adjustBeforeDrops(int /*startTime*/) {}

private:
    void settle();
    float chooseStepTime() const;
    void startDrops();
    void fillMatrixPlaySoundCallBack();
    void fillMatrixCallBack();
    void updateStateAfterFillMatrixEnd();
};
