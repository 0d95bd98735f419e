/*
 * Checks the player's rules for lives, level results, difficulty bias, boosters, the rate prompt,
 * friends' hearts and music. Tests act on the shared player(), move the clock with wait() and then
 * call countDownLifeTimer() or restart(), so that the lives catch up with the clock. win() and
 * fail() build up the results from which biasOf() reads the difficulty of a level.
 */
#include "Classes/Sound/SoundHelper.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Notifications.h"
#include "tests/Player/PlayerTest.h"

#include <fmt/core.h>

using namespace engine;

namespace {

class RulesTest : public PlayerTest {
protected:
    static void spendLives(int count) {
        while (count-- > 0)
            ASSERT_TRUE(player().useLife());
    }
    static std::string livesAndTimer() {
        return std::to_string(player().getLives()) + ", " + player().getLifeCountTimerStr();
    }
    static void win(int level) {
        player().setPassedMaxMission(level);
        player().addMissionSuccessCounter(level);
    }
    static void fail(int level, int times) {
        while (times-- > 0)
            player().addMissionFailCounter(level);
    }
    // The new mission has just its id set, so the easy and hard values read back are the ones the
    // player put there.
    static std::pair<int, int> biasOf(int level) {
        auto mission = std::make_unique<Mission>();
        mission->missionId = level;
        player().setCurrentMission(std::move(mission));
        return {player().getCurrentMission()->easyP, player().getCurrentMission()->hardP};
    }
};

TEST_F(RulesTest, LivesComeBackEveryQuarterOfAnHour) {
    spendLives(5);
    EXPECT_FALSE(player().useLife());
    // A clock put back counts nothing, neither backwards nor forwards.
    const std::pair<int, const char*> steps[] = {{0, "0, 15 : 00"},   {899, "0, 00 : 01"},  {1, "1, 15 : 00"},
                                                 {-50, "1, 15 : 00"}, {1950, "3, 12 : 30"}, {9000, "5, 00 : 00"}};
    // A life takes 900 seconds. 1950 = 2 × 900 + 150 gives two lives and leaves 750 seconds, 12 :
    // 30; 9000 would be worth ten lives but stops at five, with the timer at zero.
    for (const auto& [seconds, expected] : steps) {
        wait(seconds);
        player().countDownLifeTimer();
        EXPECT_EQ(livesAndTimer(), expected);
    }
}

TEST_F(RulesTest, LivesComeBackWhileTheGameIsClosedEvenAfter2038) {
    // Beyond what a signed 32-bit count of seconds can hold.
    wallClock().set(5'000'000'000);
    const std::pair<int, const char*> absences[] = {
        {500, "2, 06 : 40"}, {900, "3, 15 : 00"}, {2000, "4, 11 : 40"}, {2700, "5, 00 : 00"}};
    // Each absence starts from 5 - 3 = 2 lives: 2000 = 2 × 900 + 200 seconds give 4 lives with 700
    // seconds to go, 11 : 40.
    for (const auto& [seconds, expected] : absences) {
        player().addLifeToFull();
        spendLives(3);
        wait(seconds);
        restart();
        EXPECT_EQ(livesAndTimer(), expected);
    }
}

TEST_F(RulesTest, LivesGoOnComingBackAfterTheClockIsPutBackADay) {
    spendLives(2);
    wait(300);
    player().countDownLifeTimer();
    EXPECT_EQ(livesAndTimer(), "3, 10 : 00");
    wait(-86400);
    player().countDownLifeTimer();
    EXPECT_EQ(livesAndTimer(), "3, 10 : 00");
    wait(1200);
    player().countDownLifeTimer();
    EXPECT_EQ(livesAndTimer(), "4, 05 : 00");

    // A life that changed in what is now the future changed at the jump, so time away counts from there.
    spendLives(1);
    wait(-86400);
    player().countDownLifeTimer();
    player().Save();
    // 1000 = 900 + 100 seconds from the jump: one life back and 800 seconds to go. The five
    // minutes left before the jump no longer count.
    wait(1000);
    restart();
    EXPECT_EQ(livesAndTimer(), "4, 13 : 20");
}

TEST_F(RulesTest, AHeartThatFillsTheLivesStopsTheCountdown) {
    spendLives(1);
    wait(600);
    // False here, where 4 + 1 just fits; true below, where 4 + 2 passes the limit and is cut to 5.
    EXPECT_FALSE(player().receiveLifeFromFriends(1));
    EXPECT_EQ(livesAndTimer(), "5, 00 : 00");

    wait(5000);
    spendLives(1);
    player().countDownLifeTimer();
    EXPECT_EQ(livesAndTimer(), "4, 15 : 00");
    EXPECT_TRUE(player().receiveLifeFromFriends(2));
    EXPECT_EQ(player().getLives(), 5);
}

TEST_F(RulesTest, InfiniteLivesCostNothingUntilTheyEnd) {
    player().addLifeInfiniteTime(60);
    spendLives(7);
    // The end itself is outside the free time, so at exactly 60 seconds a life costs again: 5 - 1
    // = 4.
    wait(60);
    spendLives(1);
    EXPECT_EQ(player().getLives(), 4);
}

TEST_F(RulesTest, ResultsOnlyImprove) {
    // Updates take an index from 0, the getter a level from 1, so index 0 is level 1 and index 200
    // lies past the last level. The cloud's 100 fills level 200 but does not displace the 900.
    player().updateMissionHighScores(0, 900);
    player().updateMissionHighScores(0, 500);
    player().updateMissionHighScores(200, 500);
    player().updateMissionHighScores(-1, 500);
    EXPECT_FALSE(player().synchronizeHighScoreWithCloudData({800}));
    EXPECT_TRUE(player().synchronizeHighScoreWithCloudData(std::vector(300, 100)));
    for (const auto& [level, score] : {std::pair{0, 0}, {1, 900}, {200, 100}, {201, 0}})
        EXPECT_EQ(player().getMissionHighScoreByID(level), score);
}

TEST_F(RulesTest, TheCloudRaisesProgressOnceAndOnlyToALevelThatExists) {
    int posts = 0;
    const auto watch = notifications().observe("ParseCloud_Data_MaxLevel", [&] { ++posts; });
    player().setPassedMaxMission(25);
    for (const int level : {201, -1, 20, 30, 30})
        player().setStoredPassedMaxMission(level);
    player().setPassedMaxMission(3);
    EXPECT_EQ(player().getPassedMaxMission(), 30);
    EXPECT_EQ(posts, 1);
}

TEST_F(RulesTest, FlawlessRunsHardenTheFrontierAndFailuresSoftenIt) {
    // The frontier is the level after the highest one passed. At 21 the last ten are 11 to 20 and
    // include this failure; at 23 they are 13 to 22 and do not.
    fail(11, 1);
    win(19);
    win(20);
    EXPECT_EQ(biasOf(21), std::pair(0, 0)) << "level 11 is within the last ten";
    win(21);
    win(22);
    EXPECT_EQ(biasOf(23), std::pair(0, 20));
    EXPECT_EQ(biasOf(22), std::pair(0, 0)) << "only the frontier is biased";

    fail(23, 4);
    EXPECT_EQ(biasOf(23), std::pair(0, 20));
    // The fifth failure halves the hard value, and the win then carries that 10 on to level 24.
    fail(23, 1);
    EXPECT_EQ(biasOf(23), std::pair(0, 10));
    win(23);
    EXPECT_EQ(biasOf(24), std::pair(0, 10));
    fail(24, 12);
    EXPECT_EQ(biasOf(24), std::pair(12, 0));
    fail(24, 20);
    EXPECT_EQ(biasOf(24), std::pair(100, 0));

    win(200);
    EXPECT_EQ(player().getMissionSuccessCounter(200), 1);
}

TEST_F(RulesTest, ThreeDaysAwayEaseTheNextTwoLevels) {
    win(198);
    wait(259199);
    // One second short of 3 × 86400 = 259200. Loading here must not begin the absence anew, since
    // one more second has to complete it.
    restart();
    EXPECT_EQ(player().getMissionBaseEasyP(199), 0);
    wait(1);
    restart();
    fail(199, 1);
    EXPECT_EQ(biasOf(199), std::pair(18, 10));
    win(199);
    EXPECT_EQ(player().getMissionBaseEasyP(199), 0);
    EXPECT_EQ(player().getMissionBaseEasyP(200), 12);
}

TEST_F(RulesTest, ABoosterIsIntroducedOnceOnItsLevel) {
    constexpr auto booster = BuyItemType::ColorCollector;
    EXPECT_FALSE(player().isMissionBoosterUnLock(booster, 12));
    EXPECT_TRUE(player().isMissionBoosterUnLock(booster, 13));
    EXPECT_TRUE(player().isMissionBoosterFirstUnLock(booster, 13));
    EXPECT_FALSE(player().isMissionBoosterFirstUnLock(booster, 14));

    // After the gift the first check turns false, while the NotShow one holds until level 13 is
    // passed; from then on the booster is open even on level 1.
    player().updatePropGived(booster, 1);
    EXPECT_FALSE(player().isMissionBoosterFirstUnLock(booster, 13));
    EXPECT_TRUE(player().isMissionBoosterFirstUnLockNotShow(booster, 13));

    win(13);
    EXPECT_TRUE(player().isMissionBoosterUnLock(booster, 1));
    EXPECT_FALSE(player().isMissionBoosterFirstUnLockNotShow(booster, 13));
}

TEST_F(RulesTest, ATypeThatNamesNoItemIsIgnored) {
    for (const BuyItemType type : {BuyItemType{-1}, BuyItemType{kBuyItemTypeCount}}) {
        player().addPropsPurchased(type, 1);
        player().updatePropGived(type, 1);
        player().addIAPBoosterUseCountNum(type, 1);
        EXPECT_TRUE(player().getPropsPurchased().empty());
        EXPECT_FALSE(player().isPropGived(type) || player().isMissionBoosterUnLock(type, 200));
        EXPECT_EQ(player().getIAPBoosterUseCountNum(type), 0);
        // Reading with a default shows that no key was written, not even one holding 0.
        EXPECT_EQ(store().getString(fmt::format("Booster_{}_UsedCounter", toIndex(type)), "none"), "none");
    }
}

TEST_F(RulesTest, TheRatePromptComesOnOddLaunchesFromTheThirdOncePerRun) {
    for (int launch = 1; launch <= 7; ++launch) {
        player().setGameOpenCounter(launch);
        EXPECT_EQ(player().getIsRateAllowed(), launch == 3 || launch == 5 || launch == 7) << launch;
    }
    player().setIsRateShowedAfterOpenGame(true);
    EXPECT_FALSE(player().getIsRateAllowed());
}

TEST_F(RulesTest, EachFriendGetsOneHeartADay) {
    player().updateSendHeartTimeForFriend("ann");
    wait(86399);
    EXPECT_FALSE(player().isSendHeartAllowdForFriend("ann"));
    EXPECT_TRUE(player().isSendHeartAllowdForFriend("bob"));
    wait(1);
    EXPECT_TRUE(player().isSendHeartAllowdForFriend("ann"));

    // A heart given while the clock was a year fast was given when the clock is put right.
    wait(365 * 86400);
    player().updateSendHeartTimeForFriend("ann");
    // Taken as it stands, a time in the future would hold ann back for another year.
    wait(-365 * 86400);
    EXPECT_FALSE(player().isSendHeartAllowdForFriend("ann"));
    wait(86400);
    EXPECT_TRUE(player().isSendHeartAllowdForFriend("ann"));
}

TEST_F(RulesTest, MusicStartedWhileOffPlaysWhenSwitchedOn) {
    player().setIsBackgroundMusicOn(false, true);
    // Music asked for while off is started but held paused, so switching it on has something to
    // resume.
    SoundHelper::getInstance().playBackgroundMap();
    EXPECT_TRUE(sounds().isMusicPaused());
    player().setIsBackgroundMusicOn(true, true);
    EXPECT_FALSE(sounds().isMusicPaused());
}

} // namespace
