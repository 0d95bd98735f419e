// The overlays that are collected: ice takes a hit in its piece's stead; butter goes with the piece above it.
#pragma once

#include "Classes/Board/Room.h"

class CellOverlay;

class IceAndButter : public Room {
public:
    using Room::Room;

    /// Hits the overlays of the ordinary chains. The butter shatters some time after `wait`.
    void processBoosterUnits(float wait);
    /// True when there was ice, and so the piece stays. With `isCounted` it is then no longer pending in the cycle.
    bool collectCoverBooster(UnitSprite& unit, bool isCounted);
    void collectUnderBooster(const UnitSprite& unit, float wait);

private:
    void coverBoosterEliminateAnimation(CoverBooster& cover);
    void collectCoverBoosterCallBack(CoverBooster& cover);
    void collectUnderBoosterCallBack(Cell cell);
    void reportToGoal(const CellOverlay& overlay);
};
