/*
 * Plays short levels to a win, a loss, a quit or the offer of more moves, and checks the outcome,
 * popups, player records and reported events. Move limit and red goal fix how a level would end; a
 * test matches the reds, may interfere by tap or back key, and waits for the closing popup. The
 * shared checks for a kept win and for a single failure rely on makeLevel having set the previous
 * level as the last one passed. The final tests call the reporting and grading functions directly.
 */
#include "Classes/Board/BoardHost.h"
#include "Classes/Board/MatrixBoard.h"
#include "Classes/Play/LevelRecords.h"
#include "Classes/Shop/BuyGoldCoinPanel.h"
#include "tests/Play/PlayTest.h"

using namespace engine;

namespace {

class LevelEndTest : public PlayTest {
protected:
    /// Enough for a popup that pops in to come to rest.
    static constexpr float kPopupTime = 0.3f;

    void runOutOfMoves() {
        // The goals add up to 500 + 40 + 10 = 550, far beyond what the single move can collect.
        Mission& level = makeLevel(1, kOutOfReach);
        level.addGoal(toCode(UnitColor::Blue), 40);
        level.addGoal(GoalKind::kDonut, 10);
        startLevel();
        matchReds();
        waitFor("button_playonfor");
    }

    /// Opens the quit confirmation by the back key or through the pause popup, as quickly as a player can.
    void askToQuit(bool isByPausePopup) {
        if (isByPausePopup) {
            tap("button_setting");
            robot().step(kPopupTime);
            tap("quit_level");
        } else {
            robot().press(Key::Back);
        }
        // Waiting 0.3 s a popup, 0.6 s by the pause route, leaves time to answer before super time
        // begins.
        robot().step(kPopupTime);
    }

    void expectTheWinKept() {
        waitFor("button_next");
        EXPECT_EQ(m_play->getOutcome(), PlayOutcome::Won);
        EXPECT_EQ(movesLeft(), 0) << "super time spends every move";
        EXPECT_EQ(player().getLives(), kMaxLives);
        EXPECT_EQ(player().getMissionFailCounter(kLevel), 0);
        EXPECT_TRUE(m_host->eventsNamed("MissionFail").empty());
        EXPECT_TRUE(m_host->eventsNamed("QuitMissionDirectly").empty());
        EXPECT_EQ(player().getPassedMaxMission(), kLevel);
        EXPECT_GE(player().getMissionGradeByID(kLevel), 1);
    }

    void expectOneFailure() {
        // Gives a second popup, lost life or event time to turn up before the totals are checked.
        robot().step(20);
        EXPECT_EQ(m_play->getOutcome(), PlayOutcome::Lost);
        EXPECT_EQ(robot().findAll("whole").size(), 1u);
        EXPECT_EQ(player().getLives(), kMaxLives - 1);
        EXPECT_EQ(player().getMissionFailCounter(kLevel), 1);
        EXPECT_EQ(m_host->eventsNamed("MissionFail").size(), 1u);
        EXPECT_EQ(player().getPassedMaxMission(), kLevel - 1);
    }
};

TEST_F(LevelEndTest, AWinWithTheLastMoveIsStoredAndOpensTheNextLevel) {
    makeLevel(1, 3);
    startLevel();
    matchReds();
    waitFor("button_next");
    robot().press(Key::Back);
    robot().step(2);

    EXPECT_FALSE(isShown("cancel"));
    EXPECT_EQ(sounds().getMusic(), "Music_LevelWon.mp3");
    EXPECT_EQ(player().getPassedMaxMission(), kLevel);
    EXPECT_GE(player().getMissionGradeByID(kLevel), 1);
    EXPECT_EQ(std::to_string(player().getMissionHighScoreByID(kLevel)), textOf("font_score"));
    EXPECT_EQ(m_host->eventsNamed("MissionSuccess").size(), 1u);
}

TEST_F(LevelEndTest, TheLastMoveWinsEvenIfTheBoardRestsBeforeItsPiecesReachTheCounter) {
    // From the bottom row the flight is longest, and donuts start no cascade that would outlast it.
    Mission& level = makeLevel(1, 3);
    // Swapping the first two cells turns red, 2, red, red into 2, red, red, red: a match on the
    // bottom row, made with the only move.
    level.spritesMap[0] = {kRed, 2, kRed, kRed, 4, 5, 4, 4};
    level.spritesMap[1] = {3, 5, 2, 3, 5, 5, 4, 2};
    level.dropKinds = {UnitCode::kDonut};
    startLevel();
    swap({0, 0}, {0, 1});
    // Stops as soon as an outcome is set. The reds must be counted by then, or the level would be
    // judged out of moves while they are still in flight.
    ASSERT_TRUE(robot().stepUntil([&] { return m_play->getOutcome() != PlayOutcome::Playing; }));
    EXPECT_TRUE(level.isMissionCompleted());
    EXPECT_EQ(m_play->getOutcome(), PlayOutcome::Won);
}

TEST_F(LevelEndTest, SuperTimeIsAnnouncedOnceAndSpendsEveryMove) {
    makeLevel(9, 3);
    startLevel();
    matchReds();
    int announcements = 0;
    const auto isWon = [&] {
        // Sounds are added up and then forgotten at each check, so one announcement is not counted
        // again on later frames.
        announcements += sounds().countPlayed("SuperTimeTitle.mp3");
        sounds().forgetPlayed();
        EXPECT_FALSE(announcements > 0 && m_play->isTakingSwaps());
        return isShown("button_next");
    };
    ASSERT_TRUE(robot().stepUntil(isWon, 120));
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(movesLeft(), 0);
    EXPECT_EQ(m_host->eventsNamed("MissionSuccess").at(0).at("finishBasicStep"), "1");
}

TEST_F(LevelEndTest, ABoosterPieceLeftAfterTheLastMoveIsFiredBeforeTheWin) {
    // The bottom left corner is out of reach of the match in the top row, so the row booster is
    // still there once the move is spent.
    makeLevel(1, 3).spritesMap[0][0] = toCode(UnitSpriteType::BoosterRowLine);
    startLevel();
    matchReds();
    waitFor("button_next");
    EXPECT_TRUE(mission().getIsInSuperTime());
    EXPECT_FALSE(m_play->getBoard().isHasUnUsedBooster());
}

TEST_F(LevelEndTest, TheOfferSellsFiveMovesOnceOrOpensTheCoinShop) {
    runOutOfMoves();
    setCoins(5);
    tap("button_playonfor");
    settle();
    ASSERT_TRUE(robot().find<BuyGoldCoinPanel>());
    robot().find<BuyGoldCoinPanel>()->dismiss();

    // Twelve coins would pay for two sales at 6 each. Both touches use a position read beforehand,
    // with no frame stepped between them, so 6 coins left and 5 moves mean that the second was
    // ignored.
    setCoins(12);
    const Vec2 button = robot().find("button_playonfor")->getWorldPosition();
    for (int taps = 0; taps < 2; ++taps) {
        getEngine().touch(TouchPhase::Began, button);
        getEngine().touch(TouchPhase::Ended, button);
    }
    waitForTurn();
    EXPECT_EQ(player().getGoldCoin(), 6);
    EXPECT_EQ(movesLeft(), 5);
    // The first match was in the top row, so the blue one in rows 3 to 5 is still there to be
    // played.
    swap(kBlueFrom, kBlueTo);
    EXPECT_EQ(movesLeft(), 4);
}

TEST_F(LevelEndTest, TheOfferCannotBeQuitOrPaused) {
    runOutOfMoves();
    robot().press(Key::Back);
    // Calling the layer directly bypasses the button, so the refusal has to come from the layer
    // itself.
    m_play->showSettingPanel();
    settle();
    EXPECT_EQ(robot().findAll("whole").size(), 1u);
}

TEST_F(LevelEndTest, DecliningTheOfferCostsOneLife) {
    runOutOfMoves();
    tap("close");
    waitFor("button_again");
    robot().press(Key::Back);
    expectOneFailure();
    // Of the 550 pieces asked for, the collected ones are read from the mission, because refills
    // may add to the three reds. With just those three, 547 would be missing.
    const int missing = kOutOfReach + 50 - mission().getFinishUnitNum();
    EXPECT_EQ(m_host->eventsNamed("MissionFail").at(0).at("TotalLeftNum"), std::to_string(missing));
}

TEST_F(LevelEndTest, QuittingDuringAMoveThatWouldEndTheLevelIsTheOnlyEnding) {
    // With 3 reds the move under way would win, with 500 it would run out of moves; the quit
    // confirmed first must decide both. Lives carry over between rounds, hence two fewer at the
    // end.
    for (const int reds : {3, kOutOfReach}) {
        makeLevel(1, reds);
        startLevel();
        matchReds();
        robot().press(Key::Back);
        tap("ok");
        robot().step(20);
        EXPECT_EQ(m_play->getOutcome(), PlayOutcome::Lost);
        EXPECT_EQ(robot().findAll("whole").size(), 1u);
    }
    EXPECT_EQ(player().getLives(), kMaxLives - 2);
    EXPECT_EQ(player().getPassedMaxMission(), kLevel - 1);
}

TEST_F(LevelEndTest, SuperTimeTakesAQuitAwayAndLetsNoneBeAsked) {
    makeLevel(9, 3);
    startLevel();
    matchReds();
    askToQuit(false);
    ASSERT_TRUE(isShown("cancel"));
    ASSERT_TRUE(robot().stepUntil([&] { return mission().getIsInSuperTime(); }));
    EXPECT_FALSE(isShown("cancel"));

    robot().press(Key::Back);
    tap("button_setting");
    settle();
    EXPECT_FALSE(isShown("cancel"));
    EXPECT_FALSE(isShown("quit_level"));
    expectTheWinKept();
}

TEST_F(LevelEndTest, AQuitConfirmedOnceTheGoalsAreMetLeavesByTheWin) {
    for (const bool isByPausePopup : {false, true}) {
        SCOPED_TRACE(isByPausePopup ? "pause popup" : "back key");
        restart();
        makeLevel(9, 3);
        startLevel();
        matchReds();
        askToQuit(isByPausePopup);
        // Catches the gap between the last goal being met and super time starting. A quit
        // confirmed here must turn into the win, unlike one confirmed while the reds are still on
        // their way.
        ASSERT_TRUE(robot().stepUntil([&] { return mission().isMissionCompleted(); }));
        ASSERT_FALSE(mission().getIsInSuperTime()) << "too late to answer";
        tap("ok");
        expectTheWinKept();
    }
}

TEST_F(LevelEndTest, QuittingFromThePausePopupCostsOneLife) {
    makeLevel(5, kOutOfReach);
    startLevel();
    tap("button_setting");
    settle();
    tap("quit_level");
    settle();
    tap("ok");
    expectOneFailure();
    EXPECT_EQ(m_host->eventsNamed("QuitMissionDirectly").size(), 1u);
}

TEST_F(LevelEndTest, AWinTakesAnOpenQuitConfirmationAway) {
    makeLevel(1, 3);
    startLevel();
    matchReds();
    robot().press(Key::Back);
    ASSERT_TRUE(isShown("cancel"));
    waitFor("button_next");
    EXPECT_FALSE(isShown("cancel"));
}

TEST_F(LevelEndTest, ABoardThatCanNeverHaveAMoveIsLostWithNoOffer) {
    Mission& level = makeLevel(5, kOutOfReach);
    level.tileMap = {};
    // Two cells are too few for a line of three. enterLevel is used because the wait inside
    // startLevel needs a board that takes swaps, which this one does not become.
    level.tileMap[7][0] = level.tileMap[7][1] = 0x7;
    enterLevel();
    waitFor("button_again");
    expectOneFailure();
}

TEST_F(LevelEndTest, ABoardThatCanNeverComeToRestIsLostWithNoOffer) {
    // Every red that enters the top row after the first match makes the line again.
    Mission& level = makeLevel(5, kOutOfReach);
    level.dropKinds = {kRed};
    level.weights = {1};
    startLevel();
    matchReds();
    // The level must be given up within 30 s, although four of its five moves are unspent.
    ASSERT_TRUE(robot().stepUntil([&] { return m_play->getOutcome() == PlayOutcome::Lost; }, 30));
    waitFor("button_again");
    expectOneFailure();
}

TEST_F(LevelEndTest, TheBossEntersTakesHitsAndFallsEvenIfHitAgain) {
    makeLevel(2, 3).missionMode = MissionMode::KillBoss;
    BoardHost* host = nullptr;
    // The board factory captures the BoardHost that the layer passes to its board, which lets the
    // test strike the boss later without a match.
    m_play = stage(PlayLayer::create([&host](Mission& level, BoardHost& screen) {
                 host = &screen;
                 return MatrixBoard::create(level, screen);
             })).get();
    robot().step(3.5f);
    matchReds();
    EXPECT_EQ(movesLeft(), 2);
    EXPECT_EQ(textOf("font_blood"), "100%");

    waitForTurn();
    matchReds();
    ASSERT_TRUE(robot().stepUntil([&] { return m_play->getOutcome() == PlayOutcome::Won; }));
    // A hit landing after the win must leave the blood at 0%. The spare move also stays, 2 - 1 =
    // 1, where super time would have spent it in a collecting level.
    host->playBossHitAnimation();
    waitFor("button_next");
    EXPECT_EQ(textOf("font_blood"), "0%");
    EXPECT_EQ(movesLeft(), 1);
    EXPECT_EQ(player().getMissionGradeByID(kLevel), 3);
}

TEST_F(LevelEndTest, AFailureTellsHowNearTheMissedGoalsCame) {
    struct Goal {
        int kind;
        int required;
        int collected;
    };
    struct Case {
        std::vector<Goal> goals;
        std::string_view left;
        std::string_view percent;
    };
    // Left is the sum still missing and percent is collected over required, rounded down, both
    // taken over unmet goals: 15 + 5 = 20 left and 10 of 30 gives 33. The 30 million case catches
    // overflow, since 29,999,999 * 100 does not fit in 32 bits, and also rounding up to 100. With
    // every goal met nothing remains to divide by, and both values are 0.
    const Case kCases[] = {
        {{{1, 100, 59}}, "41", "59"},
        {{{1, 20, 5}, {2, 10, 5}}, "20", "33"},
        {{{1, 10, 12}, {2, 40, 10}}, "30", "25"}, // a goal that is met counts neither way
        {{{1, 30'000'000, 29'999'999}}, "1", "99"},
        {{{1, 7, 7}}, "0", "0"},
    };
    for (const Case& test : kCases) {
        Mission level;
        level.missionId = kLevel;
        for (const Goal& goal : test.goals) {
            level.addGoal(goal.kind, goal.required);
            level.finishUnitNums[goal.kind] = goal.collected;
        }
        reportFailure(level);
        // Events pile up over the loop, so the last one belongs to this case.
        const StringMap sent = m_host->eventsNamed("MissionFail").back();
        EXPECT_EQ(sent.at("TotalLeftNum"), test.left) << test.percent;
        EXPECT_EQ(sent.at("FinishPercent"), test.percent);
    }
}

TEST_F(LevelEndTest, ABossFightIsGradedByTheMovesItTook) {
    // The expected values fit move limit over moves taken: 20 / 10 gives 200 percent and 20 / 20
    // gives 100. With 20 or 23 moves left, none or fewer than none were taken, so the share
    // collected, 104 of 100, stands instead.
    for (const auto& [left, percent] : {std::pair{10, 200}, {0, 100}, {20, 104}, {23, 104}}) {
        makeLevel(20, 100).missionMode = MissionMode::KillBoss;
        mission().addFinishUnitNum(104);
        gradeBossFight(mission(), left);
        EXPECT_NEAR(mission().getKillBossFinishPercent(), percent, 1) << left;
    }
}

} // namespace
