// `playtest bot`: plays levels many times over and prints how they went, as CSV.
#pragma once

#include "playtest/bot/Policy.h"

#include <cstdint>
#include <memory>
#include <string>

class Mission;

struct BotOptions {
    int firstLevel = 1;
    int lastLevel = 200;
    int runs = 1;
    /// Run n of every level, from 0, has this seed plus n.
    std::uint64_t seed = 1;
    Policy policy = Policy::Greedy;
    bool usesEarlierBoard = false;
    std::string assets;
    int jobs = 1;
    /// A row for each run, in place of one for each level.
    bool showsDetails = false;
};

/// False when a run was stuck or logged an error.
bool runBot(const BotOptions& options);

/// Hands a loaded level to the player's state as the fresh game of a run with this seed, and seeds the dice as that
/// run does, so that the seed alone replays it.
void prepareRun(std::unique_ptr<Mission> level, std::uint64_t seed);
