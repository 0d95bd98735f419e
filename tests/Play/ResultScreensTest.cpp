#include "Classes/Play/results/MissionCompleteLayer.h"
#include "Classes/Play/results/MissionFailedLayer.h"
#include "Classes/Services/social/FacebookDelegateLayer.h"
#include "Classes/Social/BeatFriendDialog.h"
#include "Classes/Social/SocialContext.h"
#include "engine/core/Notifications.h"
#include "tests/Play/PlayTest.h"

using namespace engine;

namespace {

class ResultScreensTest : public PlayTest {
protected:
    template <class Screen>
    void show(int collected) {
        makeLevel(10, 100).finishUnitNums[kRed] = collected;
        mission().addFinishUnitNum(collected);
        const auto screen = Screen::create();
        screen->initMissionData(mission());
        open(screen);
    }
};

TEST_F(ResultScreensTest, TheFirstTapDecidesWhatTheMapDoesNext) {
    struct Case {
        bool isWon;
        std::string_view button;
        int willPlay;
        bool playsNext;
        bool retries;
    };
    const Case cases[] = {{true, "button_next", kLevel + 1, true, false},
                          {true, "close", kLevel + 1, false, false},
                          {true, "button_again", kLevel, false, true},
                          {false, "button_again", kLevel, false, true},
                          {false, "close", kLevel, false, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.button);
        restart();
        test.isWon ? show<MissionCompleteLayer>(100) : show<MissionFailedLayer>(10);
        tap(test.button);
        for (const auto* again : {"button_next", "button_again", "close"})
            robot().tap(again);
        settle();
        EXPECT_EQ(player().getLastPlayedMission(), kLevel);
        EXPECT_EQ(player().getWillPlayedMission(), test.willPlay);
        EXPECT_EQ(player().getIsPlayNextMission(), test.playsNext);
        EXPECT_EQ(player().getIsRetryMission(), test.retries);
        EXPECT_EQ(m_navigator->requests, std::vector<std::string>{"pop"});
    }
}

TEST_F(ResultScreensTest, ThePercentCountsUpWithTheStars) {
    show<MissionCompleteLayer>(175);
    EXPECT_LT(std::stoi(textOf("font_num")), 50);
    robot().step(0.9f);
    EXPECT_EQ(textOf("font_num"), "175%");
    EXPECT_TRUE(robot().find<Widget>("star_no2")->isBright());
    EXPECT_FALSE(robot().find<Widget>("star_no3")->isBright());
    EXPECT_EQ(player().getMissionSuccessCounter(kLevel), 1);
    EXPECT_TRUE(m_host->uploads.empty());
}

TEST_F(ResultScreensTest, SharingAsksForALoginAndThenPostsOnce) {
    show<MissionCompleteLayer>(100);
    tap("facebook");
    settle();
    tap("ok");
    settle();
    notifications().post(social::kLogin);
    ASSERT_EQ(m_social->posts.size(), 1u);
    EXPECT_EQ(m_social->posts[0].message, "I just completed level 20, scored 10000 and got 1 stars!");
    EXPECT_EQ(m_host->eventsNamed("FacebookShare").size(), 1u);
}

TEST_F(ResultScreensTest, OvertakingAFriendIsCelebratedOnce) {
    for (const auto& [rankBefore, dialogs] : {std::pair{0, 0u}, {1, 0u}, {2, 1u}}) {
        restart();
        m_social->connect();
        FacebookDelegateLayer::getInstance().storeFBFriend(m_social->addFriend("ann"));
        ParseCloudHelper::getInstance().addUserGameData("ann", R"({"totalLevel": "200", "L20": "500"})", false);
        player().updateMissionHighScores(kLevel - 1, 10000);
        SocialContext::getInstance().updateMissionRankScoreBeforePlayVec(kLevel, rankBefore, 0);
        show<MissionCompleteLayer>(100);
        settle();
        notifications().post(social::kBeatInfoReady);
        settle();
        EXPECT_EQ(robot().findAll<BeatFriendDialog>().size(), dialogs) << rankBefore;
        EXPECT_EQ(m_host->uploads.size(), 1u);
    }
}

} // namespace
