// `playtest campaign`: one profile plays the game from its first level on, through the real screens and in one
// launch, to show that nothing piles up.
#pragma once

#include <cstdint>
#include <string>

struct CampaignOptions {
    /// What is in use on the map after this level is the limit for the end.
    int baselineLevel = 20;
    int lastLevel = 200;
    std::uint64_t seed = 1;
    std::string assets;
};

/// False when it got stuck, logged an error, or ends with more nodes, observers or memory in use.
bool runCampaign(const CampaignOptions& options);
