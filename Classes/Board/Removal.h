// The removal cycle, through which every piece leaves the board. Its steps:
//   1. polluted chains spoil their other pieces     (waits)
//   2. special pieces beside the chains are hit     (waits; see Reactions)
//   3. full buckets produce, one after another      (waits; see Buckets)
//   4. flowers in bloom, 5. eggs, 6. ice and butter, 7. the chains themselves, all at once
//   8. the cycle ends when nothing is pending, and the refill may begin
#pragma once

#include "Classes/Board/Room.h"

#include <string_view>

class Removal : public Room {
public:
    using Room::Room;

    /// Starts a cycle for the recorded chains and the impacted special pieces. It ends even if there are none.
    void removeUnits();
    /// Starts a cycle that has no chains, and so nothing to spoil, at its second step. The reason goes to the log.
    void processEliminateInfoAfterPollute(std::string_view reason);
    /// To be called whenever a pending counter has been lowered.
    void checkEliminatingState();

private:
    /// Counts what the cycle will remove and what it must wait for.
    void beginCycle();
    void updateStateForRemoveUnits(bool isOn);
    void processPollutedEliminateUnits();
    /// One piece has been spoilt.
    void polluteUnitsBeforeEliminate();
    void processEliminateInfoAfterPollute();
    void processOtherUnitsAfterBucket();
    void processEliminateNormalUnits();
    void scheduleLongChain(int chainIndex, float start);
    void processEliminateLongChain(int chainIndex);
    void processEliminateShortChain(int chainIndex, float start);
    /// Gives how many of its pieces leave.
    int collectChain(int chainIndex, float start, bool isStaggered);
    void showTotal(const EliminateChainObj& chain, int bonus, float start);
    void finishStep();
    void updateFillEnableState();

    /// Steps that have yet to start their removals. Until they have, counters at zero do not mean the end.
    int m_stepsToCome = 0;
    bool m_isEndTestDue = false;
};
