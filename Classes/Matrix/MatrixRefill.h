// The earlier board's refill, which may recolour new pieces to help or hinder the player before they fall.
//
// It looks only at pieces marked IsNewCreatedInFillPhase, and nothing in play sets that mark.
#pragma once

#include "Classes/Board/Refill.h"

class MatrixRefill : public Refill {
public:
    using Refill::Refill;

    /// Clears the mark of every piece when it is done.
    void optimizeUnitsBeforeFillWithEasyHardP();

private:
    void adjustBeforeDrops(int startTime) override;
    /// With this chance in percent, gives a lonely piece that no goal wants a neighbour's colour.
    void ease(UnitSprite& unit, int chance);
    /// With this chance in percent, gives a piece that would pair up a colour that no neighbour has.
    void harden(UnitSprite& unit, int chance);
    /// The loose plain pieces beside it.
    UnitList getEasyNeighbourUnitsVec(const UnitSprite& unit) const;
    /// Those whose colour is final by now.
    UnitList getNeighbourUnitsVec(const UnitSprite& unit) const;
};
