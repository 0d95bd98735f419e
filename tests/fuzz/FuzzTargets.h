// What is fuzzed: every reader of text that comes from outside the program. A target does not stop at parsing; it
// uses what it read as the game would.
#pragma once

#include "engine/headless/Robot.h"

#include <span>

struct FuzzTarget {
    std::string_view name;
    /// Sound inputs to start from. Both functions need a FuzzBench.
    std::vector<std::string> (*makeSeeds)();
    void (*run)(engine::Robot& robot, std::string_view input);
};

std::span<const FuzzTarget> fuzzTargets();

/// A silent engine with the game's assets, for targets to run on.
class FuzzBench {
public:
    FuzzBench();
    FuzzBench(const FuzzBench&) = delete;
    FuzzBench& operator=(const FuzzBench&) = delete;
    ~FuzzBench();

    void run(const FuzzTarget& target, std::string_view input);

private:
    void start();

    std::optional<engine::Engine> m_engine;
    int m_runs = 0;
};
