// What a chain does to the pieces beside it: special ones are hit, and goal pieces beside a three gain in worth.
#pragma once

#include "Classes/Board/Room.h"

class Neighbours : public Room {
public:
    using Room::Room;

    /// Lets every chain of the cycle touch its neighbours.
    void processElimianteInfoChain();
    /// Lowers the raised worth of the pieces that this move does not collect.
    void eliminateRuleSubtract();

    /// A neighbour was removed: lists a special piece for this cycle's hits, unless ice shields it.
    void processSpecialUnitsWhenEliminate(UnitSprite& unit);
    /// Lists a flower, bucket, stone or donut, once. Any other piece is ignored.
    void addImpactUnit(UnitSprite& unit);
    bool isAllowAdditionUnitNum(const UnitSprite& unit) const;

private:
    void eliminateRuleSingleChain(EliminateChainObj& chain, int gain);
    void addNumAddedUnitSprite(UnitSprite& unit, EliminateChainObj& chain, int gain);
};
