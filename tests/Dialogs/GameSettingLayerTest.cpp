/*
 * Opens the settings popup in its three variants, for the title page, the map and a running level,
 * and follows each button to its effect. Effects are read from the saved context, the fake social
 * service, the host's event list and the navigator's requests. The fixture passes a quit callback
 * that merely counts, so a test can tell whether the popup let a level be quit. The popup is kept
 * in a member because some tests dismiss and show the same one again.
 */
#include "Classes/Dialogs/GameSettingLayer.h"

#include "Classes/Player/Context.h"
#include "Classes/Services/social/FacebookDelegateLayer.h"
#include "engine/core/Notifications.h"
#include "tests/support/ScreenTest.h"

using namespace engine;

namespace {

class GameSettingLayerTest : public ScreenTest {
protected:
    void openSettings(SettingType type) {
        m_popup = stage(GameSettingLayer::create(type, [this] { ++m_quits; }));
        m_popup->showSettingPanel();
        settle();
    }
    bool isWaiting() { return robot().find<LoadingLayer>() != nullptr; }

    Ref<GameSettingLayer> m_popup;
    int m_quits = 0;
};

TEST_F(GameSettingLayerTest, EachSwitchFlipsItsOwnSettingAndSavesIt) {
    openSettings(SettingType::Play);
    // The visible button names the present state, so tapping music_on turns the music off and puts
    // music_off in its place. Music is flipped twice and ends on; sound is flipped once and ends
    // off.
    tap("music_on");
    EXPECT_TRUE(isShown("music_off") && !isShown("music_on") && isShown("sound_on"));
    tap("sound_on");
    tap("music_off");

    // The old popup is let go before the restart, so what the second one shows must come from
    // saved data.
    m_popup.reset();
    restart();
    openSettings(SettingType::Play);
    EXPECT_TRUE(isShown("music_on") && isShown("sound_off"));
    EXPECT_FALSE(Context::getInstance().getIsSoundEffectOn());
}

TEST_F(GameSettingLayerTest, ItWaitsForTheNetworkAndThenOffersTheOpposite) {
    FacebookDelegateLayer::getInstance();
    openSettings(SettingType::Firstpage);
    for (const auto& [button, next] :
         {std::pair{"facebook_connect", "facebook_logout"}, {"facebook_logout", "facebook_connect"}}) {
        // Holding the answers back keeps the request open long enough to see the waiting overlay.
        m_social->holdAnswers();
        tap(button);
        settle();
        EXPECT_TRUE(isWaiting());
        m_social->releaseAnswers();
        settle();
        EXPECT_FALSE(isWaiting() || isShown(button));
        EXPECT_TRUE(isShown(next));
    }

    m_social->holdAnswers();
    tap("get20");
    EXPECT_TRUE(isWaiting());
    // No answer is released here: the failed session alone has to end the wait.
    notifications().post(social::kSessionFail);
    EXPECT_FALSE(isWaiting());
}

TEST_F(GameSettingLayerTest, OnTheMapItLeadsToTheTitleAndTheRatingPage) {
    openSettings(SettingType::Map);
    tap("rate");
    tap("main_menu");
    EXPECT_EQ(m_host->rateCount, 1);
    EXPECT_EQ(m_navigator->requests, std::vector<std::string>{"title"});
}

TEST_F(GameSettingLayerTest, QuittingNeedsAConfirmationAndIsReported) {
    auto mission = std::make_unique<Mission>();
    mission->missionId = 7;
    mission->moveLimit = 20;
    // Of 20 moves 16 are left, so the report must say that 20 - 16 = 4 were used.
    mission->setLeftMoveNum(16);
    mission->addGoal(GoalKind::kDonut, 10);
    Context::getInstance().setCurrentMission(std::move(mission));
    openSettings(SettingType::Play);

    tap("quit_level");
    // The confirmation takes the place of the settings buttons, and cancelling it must not reach
    // the quit callback.
    EXPECT_FALSE(isShown("back_to_game"));
    tap("cancel");
    EXPECT_EQ(m_quits, 0);

    tap("quit_level");
    tap("ok");
    EXPECT_EQ(m_quits, 1);
    EXPECT_FALSE(m_popup->isVisible());
    const StringMap expected{{"LevelID", "7"}, {"UsedMoveNum", "4"}};
    EXPECT_EQ(m_host->eventsNamed("QuitMissionDirectly"), std::vector{expected});

    // With the goals met, the level goes on to its win.
    Context::getInstance().getCurrentMission()->finishUnitNums[GoalKind::kDonut] = 10;
    m_popup->showSettingPanel();
    settle();
    tap("quit_level");
    tap("ok");
    EXPECT_EQ(m_quits, 2);
    // The callback ran a second time, yet the event count stays at one, because a level whose
    // goals are met is not reported as abandoned.
    EXPECT_EQ(m_host->eventsNamed("QuitMissionDirectly").size(), 1u);
}

TEST_F(GameSettingLayerTest, ALevelThatEndsUnderTheConfirmationCannotBeQuitAsWell) {
    openSettings(SettingType::Play);
    tap("quit_level");
    // The position is taken beforehand, since the button has to be pressed before the popup goes
    // and released at the same point afterwards.
    const Vec2 ok = robot().find("ok")->getWorldBox().center();
    getEngine().touch(TouchPhase::Began, ok);
    m_popup->dismiss();
    getEngine().touch(TouchPhase::Ended, ok);
    EXPECT_EQ(m_quits, 0);

    m_popup->showSettingPanel();
    settle();
    // The popup comes back with its settings and not with the confirmation it was dismissed from.
    EXPECT_TRUE(isShown("back_to_game"));
    EXPECT_FALSE(isShown("ok"));
}

} // namespace
