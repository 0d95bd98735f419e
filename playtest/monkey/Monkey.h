// `playtest monkey`: works the whole game at random, and fails on a logged error, a screen with no way out, or a
// change of coins, lives or progress that has no cause. Crashes are for the sanitizers to find.
#pragma once

#include <cstdint>
#include <string>

struct MonkeyOptions {
    /// The run is made of sessions, each on a profile of its own. Session n, from 0, has this seed plus n.
    std::uint64_t seed = 1;
    std::int64_t frames = 100'000;
    int jobs = 1;
    bool needsEveryScreen = false;
    std::string assets;
};

/// Prints the screens reached and the changes explained.
bool runMonkey(const MonkeyOptions& options);
