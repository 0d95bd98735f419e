/*
 * Plays levels from the map and checks what the map does on the player's return: stars, the hero's
 * walk, the next level's opening and its panel. openMap(n) leaves level n + 1 as the current one
 * and must come first, because the other helpers reach the map it makes. A result passes to the
 * map through the shared context, and the tests then step the clock and look at chosen moments.
 */
#include "Classes/Dialogs/SmallDialogs.h"
#include "tests/Map/MapTest.h"

using namespace engine;

namespace {

using PostLevelFlowTest = MapTest;

/// Three stars, the walk, the opening and a panel's slide all fit into this.
constexpr float kWholeFlow = 6;

// The steps add up to a timeline: one star at 1.5 s, the hero still on 5 at 2.8 s, level 6 still
// locked at 3.6 s but open at 3.8 s, no panel at 5.2 s and the panel at 5.4 s.
TEST_F(PostLevelFlowTest, AFirstWinBringsStarsThenTheWalkThenTheNextPanel) {
    openMap(4);
    playLevel(5, 3, Choice::Next);
    robot().step(1.5f);
    EXPECT_EQ(starsAt(5), 1);
    robot().step(1.3f);
    EXPECT_TRUE(isHeroAbove(5));
    EXPECT_FALSE(isShown("halo"));

    robot().step(0.8f);
    EXPECT_EQ(pictureAt(5), "guan3.png");
    EXPECT_TRUE(node(6).isLocked());
    robot().step(0.2f);
    EXPECT_TRUE(isHeroAbove(6));
    EXPECT_EQ(pictureAt(6), "guan1.png");
    EXPECT_TRUE(isShown("halo"));

    robot().step(1.4f);
    EXPECT_EQ(panelLevel(), "");
    robot().step(0.2f);
    EXPECT_EQ(panelLevel(), "6");
}

TEST_F(PostLevelFlowTest, LevelTapsAreIgnoredUntilTheWalkHasEnded) {
    openMap(4);
    playLevel(5, 1, Choice::Next);
    for (int tick = 0; tick < 6; ++tick) {
        tapLevel(5);
        EXPECT_EQ(panelLevel(), "");
        robot().step(0.5f);
    }
    robot().step(kWholeFlow);
    // Exactly one panel shows that the ignored taps were not kept for later.
    EXPECT_EQ(countShown<BeforeMissionLayer>(), 1u);
    EXPECT_EQ(panelLevel(), "6");
}

TEST_F(PostLevelFlowTest, ALevelThatUnlocksABoosterAnnouncesItInPlaceOfStarting) {
    openMap(6);
    playLevel(7, 1, Choice::Next);
    robot().step(kWholeFlow);
    EXPECT_EQ(textOf("font_title"), "Row Booster");
    EXPECT_EQ(panelLevel(), "");
}

TEST_F(PostLevelFlowTest, AReplayShowsTheBestResultAtOnce) {
    openMap(2);
    playLevel(3, 2, Choice::Close);
    robot().step(kWholeFlow);
    // Each pair is the stars won now and the best expected after it. The order matters, because
    // the 3 of the second round is what the third round's 2 must not lower.
    for (const auto& [stars, best] : {std::pair{1, 2}, {3, 3}, {2, 3}}) {
        playLevel(3, stars, Choice::Close);
        EXPECT_EQ(starsAt(3), best);
        EXPECT_EQ(node(3).getMissionNodeState(), MissionNodeState::Passed);
        EXPECT_FALSE(map().isAnimating());
        EXPECT_TRUE(isHeroAbove(4));
    }
}

TEST_F(PostLevelFlowTest, ARetryReopensThePanelAndPutsOffTheWalk) {
    openMap(2);
    playLevel(3, 0, Choice::Replay);
    settle();
    EXPECT_EQ(panelLevel(), "3");

    // This win is held back while the panel is up, so level 4 stays locked until the panel is
    // closed.
    play(1, Choice::Replay);
    robot().step(kWholeFlow);
    EXPECT_EQ(panelLevel(), "3");
    EXPECT_TRUE(node(4).isLocked());

    tap("close");
    robot().step(kWholeFlow);
    EXPECT_TRUE(isHeroAbove(4));
    EXPECT_FALSE(node(4).isLocked());
    EXPECT_EQ(panelLevel(), "");
}

TEST_F(PostLevelFlowTest, ARetryWithoutALifeDoesNotLeaveTheNextLevelLocked) {
    openMap(2);
    playLevel(3, 1, Choice::Replay);
    settle();
    // The lives run out while the win's walk is still put off, so the dialog that replaces the
    // panel must release it.
    setLives(0);
    play(0, Choice::Replay);
    robot().step(kWholeFlow);
    EXPECT_EQ(countShown<LifeNotEnoughDialog>(), 1u);
    EXPECT_FALSE(node(4).isLocked());
    EXPECT_TRUE(isHeroAbove(4));
}

TEST_F(PostLevelFlowTest, LevelOneHundredLiftsTheCloudsAndTheHeroLeavesAtOnce) {
    openMap(99);
    playLevel(100, 3, Choice::Close);
    EXPECT_FALSE(isShown("allmap_cloudPanel"));
    // An ordinary three-star win still has the hero in place after 2.8 s.
    robot().step(0.9f);
    EXPECT_TRUE(isHeroAbove(101));
    robot().step(kWholeFlow);
    EXPECT_EQ(starsAt(100), 3);
}

TEST_F(PostLevelFlowTest, TheLastLevelGetsItsStars) {
    openMap(198);
    playLevel(199, 1, Choice::Next);
    robot().step(kWholeFlow);
    // This play taps the button of the panel for level 200, so the win before it must have opened
    // that panel.
    play(2, Choice::Next);
    robot().step(kWholeFlow);
    EXPECT_EQ(starsAt(200), 2);
    EXPECT_TRUE(isHeroAbove(200) && isInView(200));
    EXPECT_EQ(panelLevel(), "");
    EXPECT_FALSE(map().isAnimating());
}

TEST_F(PostLevelFlowTest, ProgressFromTheCloudOpensTheNextLevelAtOnce) {
    openMap(4);
    // The first of these is the current level.
    for (const auto& [passed, heroLevel] : {std::pair{5, 6}, {120, 121}, {200, 200}}) {
        // Nothing steps the clock before the checks, so the map must update within this call.
        // Level 200 has no successor, and the hero stays there.
        context().setStoredPassedMaxMission(passed);
        EXPECT_EQ(node(passed).getMissionNodeState(), MissionNodeState::Passed);
        EXPECT_FALSE(node(passed - 1).isLocked() || node(heroLevel).isLocked());
        EXPECT_TRUE(isHeroAbove(heroLevel));
        EXPECT_EQ(isShown("allmap_cloudPanel"), passed < 100);
    }
}

TEST_F(PostLevelFlowTest, ProgressFromTheCloudWaitsForTheWalk) {
    openMap(1);
    playLevel(2, 1, Choice::Close);
    // This arrives while the walk from 2 to 3 is still due.
    context().setStoredPassedMaxMission(30);
    robot().step(kWholeFlow);
    EXPECT_TRUE(isHeroAbove(31));
    EXPECT_EQ(node(3).getMissionNodeState(), MissionNodeState::Passed);
}

TEST_F(PostLevelFlowTest, TheRatingPromptComesOnceAndDoesNotStopTheWalk) {
    openMap(1);
    context().setGameOpenCounter(3);
    playLevel(2, 1, Choice::Next);
    EXPECT_EQ(countShown<RateDialog>(), 1u);
    robot().step(kWholeFlow);
    // The prompt was up for the whole flow, yet the panel for level 3 is already there once it
    // goes.
    tap("remind_button");
    EXPECT_EQ(panelLevel(), "3");
    play(0, Choice::Close);
    EXPECT_EQ(countShown<RateDialog>(), 0u);
}

} // namespace
