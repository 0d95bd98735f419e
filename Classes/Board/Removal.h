// The removal cycle, through which every piece leaves the board. Its steps:
//   1. polluted chains spoil their other pieces     (waits)
//   2. special pieces beside the chains are hit     (waits; see Reactions)
//   3. full buckets produce, one after another      (waits; see Buckets)
//   4. flowers in bloom, 5. eggs, 6. ice and butter, 7. the chains themselves, all at once
//   8. the cycle ends when nothing is pending, and the refill may begin
#pragma once

#include "Classes/Board/Room.h"

class Removal : public Room {
public:
    using Room::Room;

    /// Starts a cycle for the recorded chains and the impacted special pieces. It ends even if there are none.
    void removeUnits();
    /// To be called whenever a pending counter has been lowered.
    void checkEliminatingState();

private:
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
