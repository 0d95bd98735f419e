// Matched eggs merge into the chain's key, which cracks a little further and is collected once it has hatched.
#pragma once

#include "Classes/Board/Room.h"

class EggUnitSprite;

class Eggs : public Room {
public:
    using Room::Room;

    /// True when the cycle has any egg.
    bool processEliminateEggUnits();

private:
    void explodeEggUnit(EggUnitSprite& egg, const EliminateChainObj& chain);
    void crack(EggUnitSprite& egg);
    void eggAnimationEvent(EggUnitSprite& egg, int newState);
    void merge(EggUnitSprite& egg, engine::Vec2 into);
    void collectEggUnit(EggUnitSprite& egg);
};
