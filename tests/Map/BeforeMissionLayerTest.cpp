/*
 * Opens the panel shown before a level and checks its goals, stars and boosters, and what its play
 * and close buttons do. Most tests build a mission in memory, make it the current one and hand it
 * to the panel, so level number, mode and goal count can be chosen freely. Booster stock and coins
 * are set in the context beforehand, because they decide what the panel offers. Results are read
 * from the context, from the navigator's requests and from a counter of cancellations.
 */
#include "Classes/Shop/BuyGoldCoinPanel.h"
#include "Classes/Social/SocialContext.h"
#include "Classes/Widgets/GoalIcons.h"
#include "Classes/Widgets/IAPBooster.h"
#include "tests/Map/MapTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class BeforeMissionLayerTest : public MapTest {
protected:
    void showPanelFor(int level, MissionMode mode = MissionMode::Classic, int goalCount = 1) {
        auto mission = std::make_unique<Mission>();
        mission->missionId = level;
        mission->missionMode = mode;
        for (int kind = 1; kind <= goalCount; ++kind)
            mission->addGoal(kind, 10);
        // The context takes ownership here, so the panel is given the pointer read back from it
        // and not the moved-from local.
        context().setCurrentMission(std::move(mission));

        const auto panel = BeforeMissionLayer::create([this] { ++m_cancelCount; });
        panel->initMissionData(context().getCurrentMission());
        open(panel);
    }

    IAPBooster& booster(BuyItemType type) {
        const auto shown = robot().findAll<IAPBooster>();
        // The search result is dereferenced without a check, so the panel must be open and show a
        // booster of this type. The first star opens the iterator, the second the reference.
        return **std::ranges::find(shown, type, &IAPBooster::getBoosterType);
    }
    // Buying opens and closes further popups, so the motion has to end before the next control is
    // tapped.
    void tapAndSettle(const Node& target) {
        robot().tap(target);
        settle();
    }

    int m_cancelCount = 0;
};

// The parameter is the number of goals, so the same layout check runs for rows of different
// length.
class GoalRowTest : public BeforeMissionLayerTest, public testing::WithParamInterface<int> {};

TEST_P(GoalRowTest, ShowsTheLevelItsStarsAndItsGoalsCentred) {
    // Grades are stored from index 0, so level 123 is found at 122.
    context().updateMissionGrades(122, 2);
    context().addPropsPurchased(BuyItemType::Boom, 12);
    showPanelFor(123, MissionMode::Classic, GetParam());
    EXPECT_EQ(panelLevel(), "123");
    EXPECT_TRUE(robot().find<Widget>("star_no2")->isBright());
    EXPECT_FALSE(robot().find<Widget>("star_no3")->isBright());
    const auto icons = robot().findAll<MissionRequireNode>();
    ASSERT_EQ(std::ssize(icons), GetParam());
    // A centred row has its first and last icon equally far from the middle, so their x values add
    // up to the window's width. With a single goal both ends are the same icon, which must then
    // stand in the middle.
    EXPECT_NEAR(icons.front()->getWorldPosition().x + icons.back()->getWorldPosition().x, windowSize().width, 2);
}

INSTANTIATE_TEST_SUITE_P(Goals, GoalRowTest, testing::Values(1, 4, 5));

TEST_F(BeforeMissionLayerTest, ABossLevelShowsTheBoss) {
    showPanelFor(10, MissionMode::KillBoss);
    EXPECT_EQ(countShown<MissionMonsterNode>(), 1u);
    EXPECT_EQ(countShown<MissionRequireNode>(), 0u);
}

TEST_F(BeforeMissionLayerTest, ANewBoosterComesWithOneFreeUnitOnce) {
    showPanelFor(8);
    EXPECT_EQ(booster(BuyItemType::RowBooster).getBoosterCount(), 1);
    // The booster is also animated to draw attention to the gift.
    EXPECT_TRUE(booster(BuyItemType::RowBooster).hasActions());
    tapAndSettle(*robot().find("close"));

    // The free unit is spent before the second visit, so a count of zero shows that it was not
    // given again.
    context().usePropsPurchased(BuyItemType::RowBooster, 1);
    showPanelFor(8);
    EXPECT_EQ(booster(BuyItemType::RowBooster).getBoosterCount(), 0);
}

TEST_F(BeforeMissionLayerTest, OnlyAnEmptyUnlockedBoosterIsForSale) {
    // The coins cover exactly one Boom. The purchase below uses them up, which is why the next
    // booster leads to the coin shop.
    setCoins(g_buyItemGoldCostArray[BuyItemType::Boom]);
    context().addPropsPurchased(BuyItemType::RowBooster, 1);
    showPanelFor(14);
    // Neither of these opens the shop: one is in stock, and the other is empty but still locked at
    // level 14.
    for (const BuyItemType type : {BuyItemType::RowBooster, BuyItemType::AirDrop}) {
        tapAndSettle(booster(type));
        EXPECT_FALSE(isShown("buynow"));
    }

    tapAndSettle(booster(BuyItemType::Boom));
    tapAndSettle(*robot().find("buynow"));
    EXPECT_EQ(booster(BuyItemType::Boom).getBoosterCount(), 1);
    EXPECT_EQ(context().getPropCount(BuyItemType::Boom), 1);
    tapAndSettle(*robot().find("button_continue"));

    tapAndSettle(booster(BuyItemType::ColorCollector));
    tapAndSettle(*robot().find("buynow"));
    EXPECT_EQ(countShown<BuyGoldCoinPanel>(), 1u);
}

TEST_F(BeforeMissionLayerTest, PlayBringsTheOwnedBoostersExceptThoseLockedOnThisLevel) {
    context().addPropsPurchased(BuyItemType::RowBooster, 2);
    context().addPropsPurchased(BuyItemType::AirDrop, 3);
    showPanelFor(11);
    tap("button_play");
    // The list is indexed by booster type. The two row boosters are taken along, while the three
    // air drops stay behind because level 11 does not unlock them.
    EXPECT_THAT(context().getCurrentMission()->iapBoostersBeforeMission, ElementsAre(0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(m_navigator->requests, ElementsAre("play"));
    EXPECT_EQ(countShown<BeforeMissionLayer>(), 0u);
}

TEST_F(BeforeMissionLayerTest, TheFirstTapDecides) {
    showPanelFor(10, MissionMode::KillBoss);
    // The further taps come before anything has settled, while the panel is still going away. They
    // must neither start the level twice nor cancel it.
    for (const char* button : {"button_play", "button_play", "close"})
        tap(button);
    settle();
    EXPECT_THAT(m_navigator->requests, ElementsAre("play"));
    EXPECT_EQ(context().getCurrentMission()->getKillBossSelectedConfig(), "hard");
    EXPECT_EQ(m_cancelCount, 0);

    context().setIsRetryMission(true);
    showPanelFor(11);
    // In the reverse order closing wins: the request list still holds just the earlier "play", one
    // cancellation is counted and the retry mark is cleared.
    for (const char* button : {"close", "button_play", "close"})
        tap(button);
    settle();
    EXPECT_THAT(m_navigator->requests, ElementsAre("play"));
    EXPECT_EQ(m_cancelCount, 1);
    EXPECT_FALSE(context().getIsRetryMission());
}

TEST_F(BeforeMissionLayerTest, RemembersTheRankAmongFriendsBeforePlay) {
    connectWithFriends({900, 700, 100});
    // The player's 500 falls between the friends' 700 and 100, which gives rank 3.
    context().updateMissionHighScores(kLevel - 1, 500);
    openMap(kLevel);
    openPanel(kLevel);
    EXPECT_EQ(SocialContext::getInstance().getMissionRankBeforePlay(kLevel), 3);
}

} // namespace
