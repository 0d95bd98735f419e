/*
 * Checks the goal rows and counters, the praise and the booster buttons by what they show on
 * screen. Counters write their progress into the current mission and booster buttons store their
 * count in the shared Context, so the fixture installs a new mission before each test. Widgets
 * that are to be looked at or tapped are staged in the middle of the window, where the robot finds
 * them by type or name.
 */
#include "Classes/Player/Context.h"
#include "Classes/Widgets/EliminateRewardDialogNode.h"
#include "Classes/Widgets/GoalIcons.h"
#include "Classes/Widgets/GoalRow.h"
#include "Classes/Widgets/IAPBooster.h"
#include "Classes/Widgets/MissionRequirePlayLayerNode.h"
#include "engine/scene/Particles.h"
#include "engine/ui/Label.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

constexpr int kRed = toCode(UnitColor::Red);

class WidgetsTest : public EngineTest {
protected:
    WidgetsTest() {
        loadSheets();
        Context::getInstance().setCurrentMission(std::make_unique<Mission>());
    }

    static Mission& mission() { return *Context::getInstance().getCurrentMission(); }
    bool isShown(std::string_view name) { return robot().find(name) != nullptr; }
    std::string text() {
        const auto label = robot().find<Label>();
        return label ? label->getText() : "";
    }
    template <class T>
    Ref<T> centred(Ref<T> node) {
        node->setPosition(windowSize().center());
        return stage(node);
    }
};

TEST_F(WidgetsTest, AGoalRowIsCentredOrLeftAlignedAndSkipsGoalsWithoutAnIcon) {
    for (const int kind : {kRed, GoalKind::kIce, 29})
        mission().addGoal(kind, 5);
    const auto panel = Node::create();
    panel->setContentSize({301, 91});
    // Nodes stand 68 apart. Centred, the two icons lie at 116 and 184, whose middle, 150, is half
    // of 301 without the fraction; left-aligned they lie at 35 and 103. The height 45 is half of
    // 91 in the same way.
    for (const auto& [alignment, first] : {std::pair{GoalRowAlignment::Centred, 116}, {GoalRowAlignment::Left, 35}}) {
        fillGoalRow(*panel, mission(), MissionRequirePopNode::getNodeWidth(), MissionRequirePopNode::create, alignment);
        // Kind 29 has no icon and leaves no gap. The second pass finds two children again, so
        // filling a row replaces what was there.
        ASSERT_EQ(panel->getChildren().size(), 2u);
        EXPECT_EQ(panel->getChildren()[0]->getPosition(), Vec2(first, 45));
        EXPECT_EQ(panel->getChildren()[1]->getPosition(), Vec2(first + 68, 45));
    }
}

TEST_F(WidgetsTest, KindsBeyondTheIconTablesGiveNoWidget) {
    // The tables differ in length, so each widget has its own limit: 25 is the last kind here,
    // while the one for failed missions goes up to 28. Beyond it, create returns null.
    EXPECT_TRUE(MissionRequireNode::create(25));
    EXPECT_FALSE(MissionRequireNode::create(26));
    EXPECT_FALSE(MissionRequireNode::create(-1));
    EXPECT_TRUE(MissionFailRequiredNode::create(28, 1, 0));
    EXPECT_FALSE(MissionFailRequiredNode::create(29, 1, 0));
    EXPECT_FALSE(MissionRequirePlayLayerNode::create(30, 1));
}

TEST_F(WidgetsTest, ACounterTellsTheMissionAtOnceButShowsItOnlyWhenAsked) {
    mission().addGoal(kRed, 10);
    const auto counter = centred(MissionRequirePlayLayerNode::create(kRed, 10));
    // The goal of 10 is overshot by 2, hence -2 left and 12 finished. The mission knows this at
    // once, as 120 percent, while the label keeps 0/10 until updateLeftNum is called.
    counter->setLeftNum(-2);
    counter->addFinishNum(12);
    EXPECT_EQ(mission().finishUnitNums[kRed], 12);
    EXPECT_EQ(mission().getFinishPercent(), 120);
    EXPECT_EQ(text(), "0/10");
    EXPECT_FALSE(counter->getIsCompleted());

    counter->updateLeftNum();
    EXPECT_EQ(text(), "12/10");
    EXPECT_TRUE(counter->getIsCompleted());
    EXPECT_TRUE(isShown("tick"));

    mission().missionMode = MissionMode::KillBoss;
    // In a boss mission the same call takes away both the count and the tick, even though the goal
    // was reached.
    counter->updateLeftNum();
    EXPECT_EQ(text(), "");
    EXPECT_FALSE(isShown("tick"));
}

TEST_F(WidgetsTest, APraiseSoundsAndThenHidesItself) {
    const auto praise = centred(EliminateRewardDialogNode::create());
    praise->playGoodReward();
    EXPECT_EQ(robot().findAll<Armature>().size(), 1u);
    EXPECT_TRUE(praise->getGreateArmature().isShown());
    EXPECT_TRUE(robot().stepUntil([&] { return !robot().find<Armature>(); }, 5));
    praise->playLevelComplete();
    // Completing the level adds no effect here; the one entry comes from the praise before it.
    EXPECT_EQ(sounds().getPlayedEffects(), std::deque<std::string>{"Great.mp3"});
}

TEST_F(WidgetsTest, ABoosterButtonShowsAndStoresItsCount) {
    const auto booster = centred(IAPBooster::create(BuyItemType::HandHammer));
    EXPECT_TRUE(isShown("plus_button"));
    booster->addBoosterCount(3);
    // Three added and one used leave 2. The plus button stands in for the number as long as there
    // is none to show.
    booster->useBoosterCount();
    EXPECT_EQ(text(), "2");
    EXPECT_FALSE(isShown("plus_button"));
    EXPECT_EQ(Context::getInstance().getPropCount(BuyItemType::HandHammer), 2);

    booster->setLockState(true);
    EXPECT_EQ(text(), "");
    EXPECT_FALSE(isShown("plus_button"));
}

TEST_F(WidgetsTest, OnlyInLevelBoostersGlowWhenSelected) {
    // Boom has to come first: staged nodes stay on screen, so the glow of the hammer would be
    // found by this check as well.
    centred(IAPBooster::create(BuyItemType::Boom))->setIsSelected(true);
    EXPECT_FALSE(robot().find<Particles>());
    centred(IAPBooster::create(BuyItemType::HandHammer))->setIsSelected(true);
    EXPECT_TRUE(robot().find<Particles>());
}

TEST_F(WidgetsTest, ATapClicksOnPressAndActsOnReleaseWhileItIsAllowed) {
    int taps = 0;
    bool isAllowed = true;
    centred(IAPBooster::create(BuyItemType::Boom))->bindTaps([&] { ++taps; }, [&] { return isAllowed; });
    robot().drag(windowSize().center(), {0, 0});
    EXPECT_EQ(taps, 0);
    robot().tap("item");
    robot().tap("plus_button");
    isAllowed = false;
    robot().tap("item");
    // The drag starts on the button but ends elsewhere, so it clicks without counting as a tap.
    // The taps on the item and the plus button do both, and the refused tap does neither: three
    // clicks, two taps.
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(sounds().countPlayed("Button_Clicked.mp3"), 3);
}

} // namespace
