// Full buckets turn pieces elsewhere on the board into chocolate, and are empty again.
#pragma once

#include "Classes/Board/Room.h"

class Buckets : public Room {
public:
    using Room::Room;

    /// Empties the cycle's full buckets, one after another, and then calls `ended`.
    void emptyFullBuckets(std::function<void()> ended);

protected:
    /// The pieces to replace: fewer than a bucketful when the board has too few.
    virtual UnitList chooseTargets() const;
    UnitList findCandidates(bool includesChocolate) const;

private:
    /// Takes the first bucket that is still full.
    void processBucketUnit();
    void produce(BucketUnitSprite& bucket, UnitSprite& target);
    void processBucketUnitCallBack(BucketUnitSprite& bucket, UnitSprite& piece);
    void finish(BucketUnitSprite& bucket);

    std::function<void()> m_ended;
    std::size_t m_pendingPieces = 0;
};
