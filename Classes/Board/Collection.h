// How one piece leaves in a removal cycle: a goal piece flies to its counter, any other pops. The key of a long chain
// leaves a booster behind.
#pragma once

#include "Classes/Board/Room.h"

class MissionRequirePlayLayerNode;

class Collection : public Room {
public:
    using Room::Room;

    static constexpr int kNoChain = -1;

    /// The defaults are for a piece that leaves on its own.
    struct Departure {
        bool isKey = true;
        float delay = 0;
        /// Later places in a chain leave a little later, and swing out to alternate sides.
        int place = 0;
        int chainIndex = kNoChain;
    };

    void collectUnitAndCreateBooster(UnitSprite& unit, const Departure& departure);
    /// Gives butter and ice their hit first; under ice the piece stays.
    void collectUnitAndCreateBoosterWithUCBooster(UnitSprite& unit, const Departure& departure);
    /// Takes a pending piece off the board at once, counting for nothing.
    void removeUncollected(UnitSprite& unit);

private:
    using Goal = engine::Ref<MissionRequirePlayLayerNode>;

    /// Gives the counter that the piece counts for, if any.
    Goal reportToGoal(const UnitSprite& unit, bool isKey);
    engine::Action pop(UnitSprite& unit, const Goal& goal, int chainIndex);
    engine::Action fly(UnitSprite& unit, const Goal& goal, const Departure& departure);
    void clearAndResetMatrixDataCreateBooster(Cell cell, int chainIndex);
    void createBooster(const UnitSprite& leaving, const EliminateChainObj& chain);
    void collectUnitAndCreateBoosterEndCallback(UnitSprite& unit, const Goal& goal);
};
