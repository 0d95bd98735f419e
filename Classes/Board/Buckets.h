// Full buckets turn pieces elsewhere on the board into chocolate, and are empty again.
#pragma once

#include "Classes/Board/Room.h"

class Buckets : public Room {
public:
    using Room::Room;

    /// Empties the cycle's full buckets from this index on, one after another, and then calls `ended`.
    void processBucketUnit(std::size_t index, std::function<void()> ended);

protected:
    /// The pieces to replace: fewer than a bucketful when the board has too few.
    virtual UnitList chooseTargets() const;
    UnitList findCandidates(bool includesChocolate) const;

private:
    void produce(BucketUnitSprite& bucket, UnitSprite& target, std::function<void()> landed);
    void empty(BucketUnitSprite& bucket);
};
