// How one piece leaves in a removal cycle: a goal piece flies to its counter, any other pops. The key of a long chain
// leaves a booster behind.
#pragma once

#include "Classes/Board/Room.h"

class MissionRequirePlayLayerNode;

class Collection : public Room {
public:
    using Goal = engine::Ref<MissionRequirePlayLayerNode>;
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

    // The goal counters.
    /// Null when the level has no goal of this kind.
    Goal findGoal(int kind) const;
    /// Counts at once, for the level and against its boss. The counter shows it only with showCredit.
    void credit(MissionRequirePlayLayerNode& goal, int worth);
    void showCredit(MissionRequirePlayLayerNode& goal);
    /// Where the counter is, in the board's space.
    engine::Vec2 transformHeaderRequireNodePos(const MissionRequirePlayLayerNode& goal) const;

private:
    /// Gives the counter that the piece counts for, if any.
    Goal reportToGoal(const UnitSprite& unit, bool isKey);
    engine::Action pop(UnitSprite& unit, const Goal& goal, int chainIndex);
    engine::Action fly(UnitSprite& unit, const Goal& goal, const Departure& departure);
    void clearAndResetMatrixDataCreateBooster(Cell cell, int chainIndex);
    void createBooster(const UnitSprite& leaving, const EliminateChainObj& chain);
    void collectUnitAndCreateBoosterEndCallback(UnitSprite& unit, const Goal& goal);
};
