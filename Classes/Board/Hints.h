// What a board does while the player thinks: it hints at a move, and its pieces fidget.
#pragma once

#include "Classes/Board/Room.h"

class Hints : public Room {
public:
    using Room::Room;

    void advanceTimers(float seconds);
    void restartHintTimer() { m_hintTime = 0; }
    void restartTimers() { m_hintTime = m_idleTime = 0; }
    /// On a resting board: shows the hint and the idle animations when their time has come.
    void entertain();

    bool checkPossibleMoveState() const;
    bool showHint();
    void clearHint();
    bool getIsHintShowing() const { return !m_hintedUnits.empty(); }
    const UnitList& getHintedUnits() const { return m_hintedUnits; }
    bool getIsHintEnabled() const { return m_isEnabled; }
    /// Clears the hint too.
    void setIsHintEnabled(bool isEnabled);
    /// A hint that is showing stays.
    void setHintEnabled(bool isEnabled) { m_isEnabled = isEnabled; }
    /// Ends the hint if this piece, which is leaving, is part of it.
    void forget(const UnitSprite& unit);

private:
    void playRandomUnitAnimation();

    float m_hintTime = 0;
    float m_idleTime = 0;
    bool m_isEnabled = true;
    UnitList m_hintedUnits;
};
