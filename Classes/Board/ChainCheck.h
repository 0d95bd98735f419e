// Looks for chains after a swap and after a refill, and hands them to the removal cycle.
#pragma once

#include "Classes/Board/Room.h"

namespace rules {
struct Chain;
struct ChainSet;
} // namespace rules

class ChainCheck : public Room {
public:
    using Room::Room;

    /// A refill that brings only one kind would cascade for ever. After this many in a row, lines are left standing
    /// until the player's next swap.
    static constexpr int kMostCascades = 100;

    /// The two already stand in their new cells.
    void beginManualCheckProcessing(const UnitRef& picked, const UnitRef& target);
    /// The cascade check. True when it has started a cycle.
    bool beginAutoCheckProcessing();
    /// Replaces start pieces until no line stands. A line that the level itself lays down stays, for the first
    /// cascade check to remove.
    void removeStartLines();

    // For whoever else makes chains: each starts from a clean slate.
    void clearMatrixUnitsStateforEliminating();
    void clearEliminateInfoAndState();
    void updateStateForUseSwapBooster(bool isOn);

protected:
    virtual void updateStateForManualCheckEliminate();
    virtual void updateStateForAutoCheck(bool isOn);
    /// One pass over the start pieces. True when it found a line.
    virtual bool autoCheckAndRemoveCreateForInitialize();

private:
    void manualCheckAndRemoveUnits(UnitSprite& picked, UnitSprite& target);
    bool autoCheckAndRemoveUnits();
    void updateStateForAutoCheckEliminate();
    void record(const rules::ChainSet& found);
    EliminateChainObj describe(const rules::Chain& found) const;
    engine::Vec2 calculateCollectNumShowPos(const rules::Chain& chain) const;
    int countChainedUnits() const;

    int m_cascades = 0;
};
