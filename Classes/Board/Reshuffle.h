// What happens when there is no move: the board says so and exchanges its loose pieces, a limited number of times.
#pragma once

#include "Classes/Board/Room.h"

class Reshuffle : public Room {
public:
    using Room::Room;

    /// Reshuffles in a row after which a board counts as one that can never have a move.
    static constexpr int kMostAttempts = 15;

    /// On a resting board: starts a reshuffle if there is no move and there is still hope.
    void ensurePossibleMove();
    bool isDeadlocked() const { return m_isDeadlocked; }
    void processNoPossibleMove();

protected:
    virtual void rebuildMatrix();

private:
    void swapUnitsForRebuild(UnitSprite& first, UnitSprite& second);
    void slideHome(UnitSprite& unit);

    int m_attempts = 0;
    int m_pendingMoves = 0;
    bool m_isDeadlocked = false;
};
