// Plays seeded random levels with random moves, checking the board each time it comes to rest.
#pragma once

#include "playtest/board/RandomLevel.h"
#include "tests/support/BoardTest.h"

#include <cstdlib>

class RandomPlay : public BoardTest {
protected:
    /// QUILLBROOK_SEEDS=FIRST-LAST in the environment plays those seeds in place of the first `count`.
    void playRandomLevels(int count, const RandomLevelOptions& options) {
        int first = 1;
        int last = count;
        if (const char* seeds = std::getenv("QUILLBROOK_SEEDS")) {
            ASSERT_EQ(std::sscanf(seeds, "%d-%d", &first, &last), 2);
        }
        for (int seed = first; seed <= last && !HasFailure(); ++seed)
            playRandomLevel(seed, options);
    }

private:
    static constexpr int kMoves = 12;

    void playRandomLevel(int seed, const RandomLevelOptions& options) {
        engine::randomSource().seed(static_cast<std::uint64_t>(seed));
        drawRandomLevel(prepare(""), options);
        start();
        ASSERT_TRUE(settle()) << "seed " << seed;
        for (int move = 1; move <= kMoves && !board().isDeadlocked(); ++move) {
            const std::string before = picture();
            ASSERT_TRUE(swapAtRandom()) << "seed " << seed << ", move " << move << " on\n" << before;
            ASSERT_TRUE(settle()) << "seed " << seed << ", move " << move << " on\n" << before;
        }
    }
};
