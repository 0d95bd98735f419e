// Levels that nobody would design: every piece, overlay and start code thrown together.
#pragma once

#include "Classes/Mission/LevelDefinition.h"

struct RandomLevelOptions {
    bool hasDonuts = true;
    bool hasBoosters = true;
};

/// Fills in the board, the refill kinds and the goals from the engine's random source.
void drawRandomLevel(LevelDefinition& level, const RandomLevelOptions& options = {});
