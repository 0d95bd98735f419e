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
    /// on the shipped levels is 23 on the match board, in super time, and 19 outside it. On the earlier board it is 22
    /// and 17 over all the levels, but in 240,000 more games of seven of its busiest levels three runs in super time
    /// went past this bound and were cut.
    static constexpr int kMostCascades = 24;
    /// The most cascades of one move whose runs follow one another without rest: on the earlier board a turn of super
    /// time fires its leftover boosters one after another, each with a run of its own. The longest such turn that the
    /// automatic players have met, in about a million games of the shipped levels on that board, is 47, and only one
    /// other passed 37. Half as much again leaves every real turn well clear, and a turn that can never rest still
    /// ends.
    static constexpr int kMostMoveCascades = 3 * kMostCascades;

    /// The two already stand in their new cells.
    void beginManualCheckProcessing(const UnitRef& picked, const UnitRef& target);
    /// The cascade check. True when it has started a cycle.
    bool beginAutoCheckProcessing();
    /// Replaces start pieces until no line stands. A line that the level itself lays down stays, for the first
    /// cascade check to remove.
    void removeStartLines();
    /// It has given up on coming to rest, and leaves its lines standing. Unless the goals are met, the level is lost.
    bool isRestless() const { return m_cascades > kMostCascades || m_moveCascades > kMostMoveCascades; }
    /// The counts that the bounds above limit. The check on which it gives up is counted too, so one of them then
    /// stands one past its bound, and neither changes again.
    int getCascades() const { return m_cascades; }
    int getMoveCascades() const { return m_moveCascades; }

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
    /// rest, and the cascades to come start a run of their own but count on towards the bound of the move.
    virtual bool isMoveGoingOn() const { return false; }

private:
    void manualCheckAndRemoveUnits(UnitSprite& picked, UnitSprite& target);
    bool autoCheckAndRemoveUnits();
    void updateStateForAutoCheckEliminate();
    void record(const rules::ChainSet& found);
    EliminateChainObj describe(const rules::Chain& found) const;
    engine::Vec2 calculateCollectNumShowPos(const rules::Chain& chain) const;
    int countChainedUnits() const;

    /// Since the last check that found no line.
    int m_cascades = 0;
    /// Since the board last came to rest.
    int m_moveCascades = 0;
};
