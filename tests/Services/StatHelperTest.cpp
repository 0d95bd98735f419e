/*
 * Checks the event names and JSON text that the statistics helper sends, read back from the events
 * a fake host records. The helper is a shared instance, and the gift test relies on a booster
 * count that starts at zero.
 */
#include "Classes/Services/StatHelper.h"

#include "tests/support/EngineTest.h"
#include "tests/support/FakeHost.h"

class StatHelperTest : public EngineTest {
protected:
    // Members are initialised in declaration order, so the fake host is installed before the
    // helper is fetched.
    FakeHost& fakeHost = FakeHost::install();
    StatHelper& stats = StatHelper::getInstance();
};

TEST_F(StatHelperTest, TheSendersParametersStayAndAreEscaped) {
    stats.logFBInviteInfo("ours", {{"FBID", "their \"own\""}, {"InviteNum", "2"}});
    stats.logSendHeart(7, "ann", 1);
    ASSERT_EQ(fakeHost.events.size(), 2u);
    EXPECT_EQ(fakeHost.events[0].json, R"({"FBID":"their \"own\"","InviteNum":"2"})");
    // Level 7, friend ann and count 1 come out with their keys in alphabetical order, not argument
    // order.
    EXPECT_EQ(fakeHost.events[1].json, R"({"FBID":"ann","FriendsNum":"1","LevelID":"7"})");
    EXPECT_EQ(StatHelper::getJsonString({}), "{}");
}

TEST_F(StatHelperTest, ABoostersFirstTwoUsesAreGifts) {
    for (const std::string name : {"Extra Moves Gift", "Extra Moves Gift", "Extra Moves"}) {
        stats.countInLevelBoosterUse(3, BuyItemType::ExtraMoves);
        EXPECT_EQ(fakeHost.events.back().name, "BoosterUseInfo");
        EXPECT_EQ(fakeHost.events.back().json,
                  R"({"LevelID":"3","boosterName":")" + name + R"(","boosterNumber":"1"})");
    }
}

TEST_F(StatHelperTest, ABoosterThatDoesNotExistIsNotCounted) {
    stats.countInLevelBoosterUse(3, BuyItemType{kBuyItemTypeCount});
    EXPECT_TRUE(fakeHost.events.empty());
}
