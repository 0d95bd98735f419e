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
    bool hintSwitchClearsHint = true;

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

    // Refill.
    /// See rules::planFalls.
    bool slidesMakeRoom = true;
    /// Super time's faster fall also shortens the pieces' squeeze.
    bool superTimeSetsDropBaseTime = true;
};
