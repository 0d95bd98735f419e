// `playtest bot`: plays levels many times over and prints how they went, as CSV.
#pragma once

#include "playtest/bot/Policy.h"

#include <string>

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
