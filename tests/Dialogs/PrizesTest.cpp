/*
 * Checks the prize wheel and the daily bonus. The wheel is tested twice, once as a plain mapping
 * from rolls to sectors and once as an animation watched over time. The bonus rules run against a
 * wall clock that the tests set and advance themselves, and its stored text is parsed from good
 * and bad input. Both popups must also close by their button.
 */
#include "Classes/Dialogs/DailyBonus.h"
#include "Classes/Dialogs/RouletteLayer.h"
#include "engine/core/WallClock.h"
#include "tests/support/ScreenTest.h"

using namespace engine;

namespace {

constexpr int kDay = 86400;

using PrizesTest = ScreenTest;

TEST_F(PrizesTest, TheRollsFallIntoTheSectorsByWeight) {
    // Rolls run from 1 to 100, so the hits per sector are percentages: 30 + 4 * 10 + 30 = 100. A
    // sector outside 0 to 5 would make at() throw.
    std::array<int, 6> hits{};
    for (int roll = 1; roll <= 100; ++roll)
        ++hits.at(RouletteLayer::sectorForRoll(roll));
    EXPECT_EQ(hits, (std::array{30, 10, 10, 10, 10, 30}));
}

TEST_F(PrizesTest, TheWheelSpinsToItsSectorWhileTheLightsBlink) {
    const auto wheel = open(RouletteLayer::create());
    EXPECT_TRUE(isShown("light1_off") && !isShown("light2_on"));
    tap("free");
    robot().step(0.3f);
    EXPECT_TRUE(isShown("light1_on") && !isShown("light2_off"));
    EXPECT_FALSE(wheel->get<Widget>("free")->isBright());

    robot().step(1.8f);
    // Each sector is 60 degrees wide. Sector 5 ends at 3900 - 300 = 3600, exactly ten turns, and
    // sector 0 stops 300 degrees further on.
    EXPECT_NEAR(wheel->get("wheelimg")->getRotation(), 3900 - 60 * wheel->getSector(), 0.1);
    EXPECT_TRUE(wheel->get<Widget>("free")->isBright());
    const bool isLit = isShown("light1_on");
    // Once the wheel rests the lights must rest too, so waiting a second for a change has to fail.
    EXPECT_FALSE(robot().stepUntil([&] { return isShown("light1_on") != isLit; }, 1));
}

TEST_F(PrizesTest, TheDailyCycleGoesOnOnlyFromOneDayToTheNext) {
    struct Case {
        int collected;
        int daysLater;
        int offered;
    };
    DailyBonusContext& bonus = DailyBonusContext::getInstance();
    bonus.collectDailyBonusSuccess(6);
    EXPECT_EQ(bonus.getWillBonusDayNum(), 1);

    // After day 3, the same day offers nothing, the next day offers 4 and a skipped day starts
    // again at 1. Day 5 is followed by 1. A clock set back by a day offers nothing, though the
    // bonus does not count as collected then.
    for (const Case& each : {Case{3, 0, 0}, {3, 1, 4}, {3, 2, 1}, {5, 1, 1}, {2, -1, 0}}) {
        wallClock().set(kStartTime);
        bonus.collectDailyBonusSuccess(each.collected);
        wallClock().advance(each.daysLater * kDay);
        EXPECT_EQ(bonus.getWillBonusDayNum(), each.offered) << each.collected << " + " << each.daysLater;
        EXPECT_EQ(bonus.isDailyBonusCollected(), each.daysLater == 0);
    }
}

TEST_F(PrizesTest, TheDailyBonusTextIsReadWithCare) {
    DailyBonusContext& bonus = DailyBonusContext::getInstance();
    DailyBonusContext::Stamps stamps;
    for (const char* bad : {"", "null", "{"})
        EXPECT_FALSE(bonus.convertFriendListJsonStrToVec(bad, stamps)) << bad;

    // A negative day number becomes "0", and so does a stamp that is a number instead of a string.
    // Missing stamps are filled with "0", and only "77" is kept.
    EXPECT_TRUE(bonus.convertFriendListJsonStrToVec(R"({"DailyBNum":"-2","DayB_2":"77","DayB_3":5})", stamps));
    EXPECT_EQ(stamps, (DailyBonusContext::Stamps{"0", "77", "0", "0", "0"}));
    // Parsing filled the caller's stamps and left the context's own at zero.
    EXPECT_EQ(bonus.toJson(), R"({"DailyBNum":"0","DayB_1":"0","DayB_2":"0","DayB_3":"0","DayB_4":"0","DayB_5":"0"})");
    EXPECT_EQ(bonus.getWillBonusDayNum(), 1);
}

TEST_F(PrizesTest, BothPopupsCanBeClosed) {
    for (const auto& popup : std::array<Ref<BaseDialog>, 2>{RouletteLayer::create(), DailyBonusDialog::create()}) {
        open(popup);
        tap("close");
        settle();
        EXPECT_EQ(popup->getParent(), nullptr);
    }
}

} // namespace
