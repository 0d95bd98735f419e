// The state that only the earlier board keeps.
#pragma once

struct MatrixMarks {
    /// From the check of the player's swap until a cascade check finds nothing.
    bool isMoveUnderWay = false;
    /// The grass lends its numbers once each time this is set, not on every idle frame.
    bool isGrassCheckDue = false;
    /// A turn of super time is firing the leftover boosters, each after the last one's cascades.
    bool isFiringLeftovers = false;
};
