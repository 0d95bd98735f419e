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

    /// The most cascades that a board plays in a row. Should its lines stand even then, it counts as one that can never
    /// come to rest, like one whose refill brings a single kind. The longest run that the automatic players have met
    /// on the shipped levels is 23, in super time; outside it, 19. On the earlier board, over all the leftover boosters
    /// of one turn, 20.
    static constexpr int kMostCascades = 24;

    /// The two already stand in their new cells.
    void beginManualCheckProcessing(const UnitRef& picked, const UnitRef& target);
    /// The cascade check. True when it has started a cycle.
    bool beginAutoCheckProcessing();
    /// Replaces start pieces until no line stands. A line that the level itself lays down stays, for the first
    /// cascade check to remove.
    void removeStartLines();
    /// It has given up on coming to rest, and leaves its lines standing. Unless the goals are met, the level is lost.
    bool isRestless() const { return m_cascades > kMostCascades; }

    // For whoever else makes chains: each starts from a clean slate.
    void clearMatrixUnitsStateforEliminating();
    void clearEliminateInfoAndState();
    void updateStateForUseSwapBooster(bool isOn);

protected:
    virtual void updateStateForManualCheckEliminate();
    virtual void updateStateForAutoCheck(bool isOn);
    /// One pass over the start pieces. True when it found a line.
    virtual bool autoCheckAndRemoveCreateForInitialize();
    /// True when, on a check that finds no chain, more of the same move follows at once: the board has not come to
    /// rest, and the cascades to come count on from those before.
    virtual bool isMoveGoingOn() const { return false; }

private:
    void manualCheckAndRemoveUnits(UnitSprite& picked, UnitSprite& target);
    bool autoCheckAndRemoveUnits();
    void updateStateForAutoCheckEliminate();
    void record(const rules::ChainSet& found);
    EliminateChainObj describe(const rules::Chain& found) const;
    engine::Vec2 calculateCollectNumShowPos(const rules::Chain& chain) const;
    int countChainedUnits() const;

    /// Since the board last came to rest.
    int m_cascades = 0;
};
