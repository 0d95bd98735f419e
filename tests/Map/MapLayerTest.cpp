/*
 * Opens the level map for a player who has passed a given number of levels and checks what it
 * shows and what taps lead to. The current level is the one after the last passed, so openMap(0)
 * puts the hero on level 1. Progress, lives and coins go into the context before the map is opened
 * or a frame is stepped, because the map reads them from there. The last two tests watch the cost
 * of the map: its draw calls, and the nodes and observers that remain.
 */
#include "Classes/Dialogs/GameSettingLayer.h"
#include "Classes/Dialogs/SmallDialogs.h"
#include "Classes/Shop/BuyGoldCoinPanel.h"
#include "Classes/Shop/BuyItemPanels.h"
#include "engine/gfx/DrawList.h"
#include "tests/Map/MapTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using MapLayerTest = MapTest;

TEST_F(MapLayerTest, ANewPlayerStandsOnLevelOneAndCanTapNoOther) {
    openMap(0);
    EXPECT_TRUE(isHeroAbove(1));
    EXPECT_TRUE(isInView(1));
    EXPECT_TRUE(isShown("halo"));
    EXPECT_EQ(fakeHost().events.size(), 1u);
    openPanel(2);
    // An empty level text means that no panel is open, so the tap on the locked level did nothing.
    EXPECT_EQ(panelLevel(), "");
    openPanel(1);
    EXPECT_EQ(panelLevel(), "1");
}

TEST_F(MapLayerTest, NodesShowTheStoredResults) {
    struct Case {
        int level;
        int stars;
        bool isBoss;
        const char* picture;
    };
    // With 11 levels passed, 12 is the current one and 13 is locked. An open level without stars
    // shows guan1, one or two stars show guan2 and three show guan3. Boss levels have pictures of
    // their own, for both the open and the locked state.
    constexpr Case kCases[] = {{6, 0, false, "guan1.png"},         {7, 1, false, "guan2.png"},
                               {8, 2, false, "guan2.png"},         {9, 3, false, "guan3.png"},
                               {10, 3, true, "guan_monster1.png"}, {12, 0, false, "guan1.png"},
                               {13, 0, false, "guan0.png"},        {20, 0, true, "guan_monster.png"}};
    for (const Case& one : kCases) {
        // Results are stored from index 0 while the map counts levels from 1.
        context().updateMissionGrades(one.level - 1, one.stars);
        context().updateMissionTypes(one.level - 1, one.isBoss ? MissionMode::KillBoss : MissionMode::Classic);
    }
    openMap(11);
    for (const Case& one : kCases) {
        SCOPED_TRACE(one.level);
        EXPECT_EQ(pictureAt(one.level), one.picture);
        EXPECT_EQ(starsAt(one.level), one.stars);
        EXPECT_EQ(node(one.level).get("mission_label")->isVisible(), one.level <= 12);
    }
    EXPECT_TRUE(isInView(12));
    settle();
}

TEST_F(MapLayerTest, TheCloudsLiftWithLevelOneHundredAndTheMapEndsAtTwoHundred) {
    openMap(99);
    EXPECT_TRUE(isShown("allmap_cloudPanel") && isShown("coming_soon"));
    openMap(100);
    EXPECT_FALSE(isShown("allmap_cloudPanel") || isShown("coming_soon"));

    // The mission left by the earlier maps is removed, so that the check below can tell whether
    // the finished map sets one. With all 200 levels passed there is no next level for the hero to
    // stand on.
    context().setCurrentMission(nullptr);
    openMap(200);
    EXPECT_EQ(context().getCurrentMission(), nullptr);
    EXPECT_FALSE(isShown("hero") || isShown("halo"));
    EXPECT_TRUE(isInView(200));
    openPanel(200);
    EXPECT_EQ(panelLevel(), "200");
}

TEST_F(MapLayerTest, ADragThatStartsOnALevelScrollsAndOpensNothing) {
    openMap(30);
    const Vec2 start = node(31).getWorldPosition();
    // The drag begins right on a node, so the touch might also count as a tap on that level. It
    // has to move the map by most of its 200 units and open no panel.
    robot().drag(start, start - Vec2{0, 200}, 10);
    settle();
    EXPECT_LT(node(31).getWorldPosition().y, start.y - 150);
    EXPECT_EQ(panelLevel(), "");
}

TEST_F(MapLayerTest, AnUnreadableLevelIsReportedAndTheCurrentOneStays) {
    // The file of level 2 is replaced by broken JSON. Three levels are passed, so level 4 is
    // current, and the failed load must leave it in place.
    writeAsset(Mission::getMissionPath(2), "{");
    openMap(3);
    openPanel(2);
    EXPECT_EQ(takeMessage(), "Alert: Mission Configuration file is changed unexpectedly!");
    EXPECT_EQ(context().getCurrentMission()->missionId, 4);
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(MapLayerTest, WithoutALifeThePlayerWaitsForOne) {
    setLives(0);
    openMap(0);
    openPanel(1);
    EXPECT_EQ(panelLevel(), "");
    EXPECT_EQ(textOf("font_time"), context().getLifeCountTimerStr());
    // One frame as long as a whole life brings the life back, and the next frame lets the dialog
    // notice it and go.
    robot().stepFrame(Context::kSecondsPerLife);
    robot().stepFrame();
    EXPECT_EQ(countShown<LifeNotEnoughDialog>(), 0u);
    EXPECT_EQ(textOf("font_heart"), "1");
}

TEST_F(MapLayerTest, WithoutALifeThePlayerBuysARefill) {
    setLives(0);
    setCoins(10);
    openMap(0);
    openPanel(1);
    tap("ok");
    // Checked before settling: the dialog has to be gone at once to make room for the shop.
    EXPECT_EQ(countShown<LifeNotEnoughDialog>(), 0u);
    settle();
    tap("buynow");
    settle();
    EXPECT_EQ(textOf("font_back02"), "FULL");
    // One of the ten coins is left, so the refill cost nine.
    EXPECT_EQ(textOf("font_back04"), "1");
}

TEST_F(MapLayerTest, TheTopBarSellsCoinsAlwaysAndLivesOnlyWhenSomeAreMissing) {
    // Taps a control and names the dialog that comes up. The dialog is dismissed again, so that it
    // does not cover the control tried next.
    const auto opens = [this](const char* control) {
        tap(control);
        settle();
        const auto dialog = robot().find<BaseDialog>();
        if (!dialog)
            return "nothing";
        dialog->dismiss();
        return dynamic_cast<BuyGoldCoinPanel*>(dialog.get()) ? "coins" : "lives";
    };
    setCoins(12345);
    openMap(0);
    for (const int lives : {5, 4}) {
        setLives(lives);
        // The top bar takes up the new number of lives on the next frame.
        robot().stepFrame();
        EXPECT_EQ(textOf("font_back02"), lives == 5 ? "FULL" : context().getLifeCountTimerStr());
        for (const char* control : {"heart", "add", "back02"})
            EXPECT_STREQ(opens(control), lives == 5 ? "nothing" : "lives") << control;
        for (const char* control : {"uicoin", "add2", "back04", "font_back04"})
            EXPECT_STREQ(opens(control), "coins") << control;
    }
}

TEST_F(MapLayerTest, SettingsAndTheBackKey) {
    openMap(0);
    tap("button_setting");
    settle();
    EXPECT_EQ(countShown<GameSettingLayer>(), 1u);
    // The key works although the settings are still open, and leads to the title.
    robot().press(Key::Back);
    EXPECT_THAT(m_navigator->requests, ElementsAre("title"));
}

TEST_F(MapLayerTest, EveryViewOfTheMapTakesFewDrawCalls) {
    constexpr std::size_t kBudget = 25;
    connectWithFriends({1, 2});
    // Three stars on every passed level and friends' photos on the map give each view a lot to
    // draw.
    for (int level = 1; level < Mission::kMissionCount; ++level)
        context().updateMissionGrades(level - 1, 3);
    openMap(Mission::kMissionCount - 1);
    settle();
    std::size_t most = 0;
    for (int level = 1; level <= Mission::kMissionCount; ++level) {
        // Each level is brought into view and rendered once, and the fullest frame is held against
        // the budget.
        world().jumpMapView(level);
        getEngine().render();
        most = std::max(most, getEngine().getDrawList().getBatches().size());
    }
    RecordProperty("drawCalls", static_cast<int>(most));
    EXPECT_LE(most, kBudget);
}

TEST_F(MapLayerTest, NothingPilesUpFromLevelToLevelOrOutlivesTheMap) {
    // The number of live nodes shows leaked objects, and the number of observers shows
    // subscriptions that were not taken back.
    const auto census = [] { return std::pair{Node::getLiveCount(), notifications().getObserverCount()}; };
    const auto advance = [this](int level) {
        playLevel(level, 1, Choice::Close);
        robot().step(6);
    };
    connectWithFriends({1, 2});
    const auto before = census();
    openMap(1);
    advance(2);
    // The baseline is taken after one level, because the first round may create things that are
    // meant to stay. The two further levels must add nothing to it.
    const auto afterOne = census();
    advance(3);
    advance(4);
    EXPECT_EQ(census(), afterOne);

    director().replaceScene(Scene::create());
    // The old scene is gone after a frame, and then both counts must be back where they were
    // before the map was opened.
    robot().stepFrame();
    EXPECT_EQ(census(), before);
    EXPECT_FALSE(delegate().getIsFBPhotosAllowUpdateMap());
}

} // namespace
