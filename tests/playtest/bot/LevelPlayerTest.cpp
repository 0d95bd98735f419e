/*
 * Checks how the bot that plays levels tells slow progress from a hang. Two tests run it on real
 * boards: one cascades for very long and must still be won, the other never finishes its refill
 * and must be reported as stuck. The last test feeds pairs of signs straight to
 * `comparePlaySigns`, the comparison behind that judgement, and covers the steps around both
 * cascade bounds.
 */
#include "playtest/bot/LevelPlayer.h"

#include "Classes/Board/Board.h"
#include "Classes/Board/ChainCheck.h"
#include "engine/core/WallClock.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/PlaySigns.h"
#include "tests/Play/PlayTest.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

class LevelPlayerTest : public PlayTest {
protected:
    /// Sets up a shipped level as `playtest bot` does for one run, with other refill kinds.
    PlayLayer& dealLevel(int id, std::uint64_t seed, std::vector<int> refill) {
        auto level = std::make_unique<Mission>();
        EXPECT_TRUE(level->LoadMission(id));
        level->dropKinds = std::move(refill);
        // Equal weights give the new kinds the same chance. Weights and count are both taken from
        // `dropKinds`, so they must be set after it.
        level->weights.assign(level->dropKinds.size(), 10);
        level->dropKindCount = static_cast<int>(level->dropKinds.size());
        prepareRun(std::move(level), seed);
        enterLevel();
        return *m_play;
    }
};

TEST_F(LevelPlayerTest, ALongRunOfCascadesWithinTheBoardsBoundsIsNoHang) {
    // Refilled with two kinds, the board cascades for more than a minute after the second move, gives up at its
    // bound, and the goals are met all the same.
    constexpr std::uint64_t kSeed = 14921557;
    // One seed serves the deal and the bot, so the long run comes out the same each time.
    PlayLayer& screen = dealLevel(32, kSeed, {toCode(UnitColor::Purple), toCode(UnitColor::Green)});
    LevelPlayer bot(robot(), screen, Policy::Greedy, kSeed);
    ASSERT_TRUE(bot.playToEnd()) << bot.getTrouble();
    EXPECT_EQ(screen.getOutcome(), PlayOutcome::Won);
    // Guards the test itself: should the board stop reaching its bound, a win would no longer
    // prove anything.
    EXPECT_TRUE(screen.getBoard().rooms().chainCheck->isRestless()) << "the board no longer runs to its bound";
}

TEST_F(LevelPlayerTest, ABoardThatDoesNothingForAMinuteIsStuck) {
    makeLevel(5, 3);
    startLevel();
    // A refill that never comes.
    m_play->getBoard().rooms().state.fill.setIsFillingMatrix(true);
    // The wait is measured on the engine's clock, the one the limit of 60 s is checked against
    // here to a tenth of a second.
    const auto start = wallClock().milliseconds();
    LevelPlayer bot(robot(), *m_play, Policy::Greedy, 1);
    EXPECT_FALSE(bot.waitForTurn());
    EXPECT_THAT(bot.getTrouble(), testing::StartsWith("after 0 moves: no turn and no ending within 60 s; pending: "));
    EXPECT_NEAR(static_cast<double>(wallClock().milliseconds() - start) / 1000, 60, 0.1);
}

TEST(PlaySignsTest, OnlyCascadesWithinTheBoardsBoundsAndSpentMovesAreProgress) {
    // The signs are the moves left, the cascades of the run and those of the whole move. One step
    // beyond a bound is the board giving up and counts as no change; the second step beyond is
    // `PassedBounds`.
    constexpr int kRun = ChainCheck::kMostCascades;
    constexpr int kMove = ChainCheck::kMostMoveCascades;
    const struct {
        const char* what;
        PlaySigns before;
        PlaySigns now;
        PlayChange change;
    } cases[] = {
        {"nothing", {10, 3, 3}, {10, 3, 3}, PlayChange::None},
        {"a cascade", {10, 3, 3}, {10, 4, 4}, PlayChange::Progress},
        {"the last cascade of a run", {10, kRun - 1, kRun - 1}, {10, kRun, kRun}, PlayChange::Progress},
        {"a spent move", {10, 0, 0}, {9, 0, 0}, PlayChange::Progress},
        {"a run that ends", {10, 5, 5}, {10, 0, 0}, PlayChange::None},
        {"a run that ends within the move", {0, 5, 30}, {0, 0, 30}, PlayChange::None},
        {"the first cascade of the next run in the move", {0, 0, 30}, {0, 1, 31}, PlayChange::Progress},
        {"giving up on a run", {10, kRun, kRun}, {10, kRun + 1, kRun + 1}, PlayChange::None},
        {"giving up on the move", {0, 10, kMove}, {0, 11, kMove + 1}, PlayChange::None},
        {"a cascade past the run's bound",
         {10, kRun + 1, kRun + 1},
         {10, kRun + 2, kRun + 2},
         PlayChange::PassedBounds},
        {"a cascade past the move's bound", {0, 11, kMove + 1}, {0, 12, kMove + 2}, PlayChange::PassedBounds},
    };
    for (const auto& [what, before, now, change] : cases)
        EXPECT_EQ(comparePlaySigns(before, now), change) << what;
}

} // namespace
