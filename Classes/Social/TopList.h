// The order of the player and the friends by their scores on one level, and whom the player has beaten.
#pragma once

#include "platform/SocialPlugin.h"

struct Standing {
    SocialUserRef user{};
    int score = 0;
    /// From 1; 0 for nobody.
    int rank = 0;
};

struct TopList {
    static constexpr std::size_t kMaxCells = 9;

    /// The best, in order. A player who is not among them takes the last place shown.
    std::vector<Standing> shown;
    Standing player;
    /// The best friend with a lower score than the player's, if there is one.
    Standing beaten;

    /// The player goes ahead of friends with the same score.
    static TopList rank(Standing player, std::vector<Standing> friends);
};
