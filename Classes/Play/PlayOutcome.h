// Where a play stands. It has one ending: nothing follows Won or Lost.
#pragma once

enum class PlayOutcome {
    Playing,
    OutOfMoves, ///< more moves are on offer
    Won,
    Lost,
};
