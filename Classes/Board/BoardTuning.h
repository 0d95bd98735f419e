// The timings and switches in which kinds of board differ. The defaults are those of the game's board.
#pragma once

struct BoardTuning {
    /// The seconds of the three stages of a swapped piece's squash.
    struct Squash {
        float flatten = 0.08f;
        float stretch = 0.12f;
        float recover = 0.12f;
    };

    // Pieces.
    bool hasDonuts = true;
    /// Random cells are drawn from the largest board, and one outside this board is a miss.
    bool drawsCellsFromFullGrid = false;

    // Swaps and hints.
    Squash lineSwapSquash;
    Squash boosterSwapSquash;
    bool showsSwapRing = true;

    // Neighbours of a chain.
    bool pollutedChainsTouchNeighbours = false;
    bool iceShieldsSpecialUnits = true;

    // Removal.
    bool eggsCollectButter = false;
    bool iceShieldsButter = true;
    bool threesShowTotal = false;
    /// The sound of a five comes with its cycle, not with its turn among the chains.
    bool fivesSoundEarly = false;
    bool praisesInSuperTime = true;

    // Boosters.
    const char* columnBeamAnimation = "linecol";
    bool collectAllMakesOneChain = true;
    /// Seconds before the bombs made by a bomb and a collect-all go off.
    float newBombsDelay = 0.04f;
    /// Seconds between two stars of super time, and for the flight of each.
    float superTimeStarGap = 0.24f;
    float superTimeStarFlight = 0.16f;

    // Refill.
    /// See rules::planFalls.
    bool slidesMakeRoom = true;
    /// Super time's faster fall also shortens the pieces' squeeze.
    bool superTimeSetsDropBaseTime = true;
};
