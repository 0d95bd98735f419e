// What the bot reads of a level at work between the player's turns, to tell a long wait from a stuck board. A board
// may cascade, or super time spend moves, for minutes on end, and each cascade and each spent move shows that it is
// getting on; a board that counts cascades past the bounds that it sets itself is not.
#pragma once

#include <string>

class PlayLayer;

struct PlaySigns {
    int movesLeft = 0;
    /// The board's cascades in a row, and in the move, which it bounds.
    int cascades = 0;
    int moveCascades = 0;
};

enum class PlayChange {
    None,
    /// A spent move, or a new cascade within the board's bounds.
    Progress,
    /// The board has counted a cascade past the one on which it should have given up on coming to rest.
    PassedBounds,
};

PlaySigns readPlaySigns(const PlayLayer& screen);

/// What has changed from one reading to the next.
PlayChange comparePlaySigns(const PlaySigns& before, const PlaySigns& now);

/// The counts set against the board's bounds, in words.
std::string describePassedBounds(const PlaySigns& signs);
