/*
 * Checks the screens shown after a won or lost level: what their buttons ask of the map, how the
 * result is displayed, and what goes out to friends. The screens are opened directly on a mission
 * filled in by hand, without playing. Notifications posted by the tests take the place of answers
 * from the social services, and the fakes record what was requested, posted or uploaded.
 */
#include "Classes/Play/results/MissionCompleteLayer.h"
#include "Classes/Play/results/MissionFailedLayer.h"
#include "Classes/Services/social/FacebookDelegateLayer.h"
#include "Classes/Social/BeatFriendDialog.h"
#include "Classes/Social/SocialContext.h"
#include "engine/core/Notifications.h"
#include "engine/ui/Text.h"
#include "tests/Play/PlayTest.h"

#include <fmt/core.h>

using namespace engine;

namespace {

class ResultScreensTest : public PlayTest {
protected:
    // With a goal of 100 reds the number collected is also the percentage, so 175 passes the star
    // targets of 100 and 150 but not 200. The count per kind and the total are kept apart and both
    // need setting.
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
        // Later taps on any of the buttons must not change the choice or ask the navigator for a
        // second pop.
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
    // Nothing has connected the player to the social service here, so no score is sent.
    EXPECT_TRUE(m_host->uploads.empty());
}

TEST_F(ResultScreensTest, SharingAsksForALoginAndThenPostsOnce) {
    show<MissionCompleteLayer>(100);
    tap("facebook");
    settle();
    tap("ok");
    settle();
    // The share waits for this notification, and the login then completes it without another tap
    // on the button.
    notifications().post(social::kLogin);
    ASSERT_EQ(m_social->posts.size(), 1u);
    EXPECT_EQ(m_social->posts[0].message, "I just completed level 20, scored 10000 and got 1 stars!");
    EXPECT_EQ(m_host->eventsNamed("FacebookShare").size(), 1u);
}

TEST_F(ResultScreensTest, OvertakingAFriendIsCelebratedOnceAndOnlyWithThatFriend) {
    std::vector<int> nineAheadThreeBehind(9, 20000);
    // Growing the list to 12 fills the three new places with 500 and leaves the nine scores of
    // 20000 as they are.
    nineAheadThreeBehind.resize(12, 500);
    const struct {
        std::vector<int> friends;
        int rankBefore;
        std::size_t dialogs;
    } cases[] = {
        {{500}, 0, 0},
        {{500}, 1, 0},
        {{500}, 2, 1},
        // Level with the only friend, and so ahead of nobody.
        {{10000}, 2, 0},
        // Up from 13 to 10, past friends who are not among the nine shown.
        {nineAheadThreeBehind, 13, 0},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(testing::PrintToString(one.friends) + " " + std::to_string(one.rankBefore));
        restart();
        m_social->connect();
        for (const int score : one.friends) {
            // The size is read before the friend is added, so the first id is f0, the name the
            // dialog must show.
            const std::string id = "f" + std::to_string(m_social->friends.size());
            FacebookDelegateLayer::getInstance().storeFBFriend(m_social->addFriend(id));
            ParseCloudHelper::getInstance().addUserGameData(
                id, fmt::format(R"({{"totalLevel": "200", "L20": "{}"}})", score), false);
        }
        player().updateMissionHighScores(kLevel - 1, 10000);
        // The player scores 10000, so against one friend with 500 the new rank is 1. Coming from
        // rank 2 is overtaking, coming from 1 is not, and 0 brings no dialog either.
        SocialContext::getInstance().updateMissionRankScoreBeforePlayVec(kLevel, one.rankBefore, 0);
        show<MissionCompleteLayer>(100);
        settle();
        // The dialog may open once the friends' scores are reported ready. The player's own score
        // is uploaded once in each case, with or without a dialog.
        notifications().post(social::kBeatInfoReady);
        settle();
        const auto dialogs = robot().findAll<BeatFriendDialog>();
        EXPECT_EQ(dialogs.size(), one.dialogs);
        if (!dialogs.empty()) {
            EXPECT_EQ(robot().find<Text>("beattext")->getText(), "You Beat f0");
        }
        EXPECT_EQ(m_host->uploads.size(), 1u);
    }
}

} // namespace
