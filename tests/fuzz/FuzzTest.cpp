// The short form of fuzzing, which needs no libFuzzer: each target on some of its seeds and on mutations of them.
#include "tests/fuzz/FuzzTargets.h"
#include "tests/fuzz/Mutation.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class FuzzTest : public testing::TestWithParam<FuzzTarget> {};

TEST_P(FuzzTest, SurvivesItsSeedsAndTheirMutations) {
    // A level is played, which takes a hundred times as long as any other input.
    const int rounds = GetParam().name == "level" ? 4 : 40;
    constexpr int kMutationsInARow = 3;
    FuzzBench bench;
    const auto seeds = GetParam().makeSeeds();
    ASSERT_FALSE(seeds.empty());

    Random dice;
    dice.seed(1);
    for (int round = 0; round < rounds; ++round) {
        std::string input = seeds[round * seeds.size() / rounds];
        for (int mutation = 0; mutation < kMutationsInARow; ++mutation) {
            bench.run(GetParam(), input);
            replaceWord(input, dice);
        }
        spliceText(input, dice);
        bench.run(GetParam(), input);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzTest, testing::ValuesIn(fuzzTargets().begin(), fuzzTargets().end()),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
