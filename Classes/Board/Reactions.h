// How flowers, buckets, stones and donuts take a hit.
#pragma once

#include "Classes/Board/Room.h"

namespace engine {
class Armature;
}

class Reactions : public Room {
public:
    using Room::Room;

    /// Hits the cycle's impacted pieces. `ended` comes when all but the donuts have finished, at once if need be.
    void processImpactMultiStateUnits(std::function<void()> ended);
    /// Collects the impacted flowers that are now in bloom.
    void collectFlowerUnits();

private:
    void hit(MultiStateUnitSprite& flower);
    void hit(BucketUnitSprite& bucket);
    void hit(StoneUnitSprite& stone);
    void hit(DonutSprite& donut);
    /// Keeps the piece unstable until the animation completes, then applies the change and lowers the counter.
    void await(UnitSprite& unit, engine::Armature& animation, int& pending, std::function<void()> change);
    void stoneAnimationEvent(StoneUnitSprite& stone);
    void processImpactMultiStateUnitsCallBack();

    std::function<void()> m_ended;
};
