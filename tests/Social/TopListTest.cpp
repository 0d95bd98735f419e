/*
 * Covers the ranking for a level, from the plain ordering in TopList::rank to the panel that pages
 * the cells and the dialog that challenges a beaten friend. Panel tests store a high score,
 * connect the fake network and read the cells back as text. Friend details, scores and photos
 * arrive separately, and posted notifications make the panel redraw, so many tests stop between
 * two of these steps. Hearts are followed through cancelled sends, redraws and the loss of their
 * panel. Friends are f0, f1 and so on in the order of their scores in the call, and the player
 * starts as me.
 */
#include "Classes/Services/ParseCloudHelper.h"
#include "Classes/Social/BeatFriendDialog.h"
#include "Classes/Social/FacebookPanel.h"
#include "Classes/Social/FacebookUserNode.h"
#include "Classes/Social/SocialContext.h"
#include "engine/core/WallClock.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/SocialTest.h"

#include <fmt/core.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const std::vector<int> kTwelveScores{120000, 110, 100, 90, 80, 70, 60, 50, 40, 30, 20, 10};

// Gives the rank followed by the id, such as 4c, or an empty text for a standing without a user.
std::string describe(const Standing& standing) {
    return standing.user ? fmt::format("{}{}", standing.rank, standing.user->profileId) : "";
}

TEST(TopListOrder, PlacesThePlayerAndFindsTheBeatenFriend) {
    // The player goes ahead of friends with the same score but has not beaten them: 300 against
    // 500, 300 and 300 is rank 2 with nobody beaten, until a friend with 299 appears. At most nine
    // are shown. A player ranked lower takes the ninth place and keeps the true rank: with 5
    // points all twelve friends are ahead, which gives 13.
    const struct {
        int score;
        std::vector<int> friends;
        const char* shown;
        // The best friend strictly below the player, who need not be shown: with 45 points it is
        // the tenth, with 40. With 35 points the player is tenth and nobody is reported, though a
        // friend with 30 follows.
        const char* beaten;
    } cases[] = {
        {300, {500, 300, 300}, "1a 2* 3b 4c", ""},
        {300, {500, 300, 300, 299}, "1a 2* 3b 4c 5d", "5d"},
        {0, {0, 0}, "1* 2a 3b", ""},
        {9, {1, 1, 5}, "1* 2c 3b 4a", "2c"},
        {1, {4, 3, 2}, "1a 2b 3c 4*", ""},
        {105, kTwelveScores, "1a 2b 3* 4c 5d 6e 7f 8g 9h", "4c"},
        {45, kTwelveScores, "1a 2b 3c 4d 5e 6f 7g 8h 9*", "10i"},
        {35, kTwelveScores, "1a 2b 3c 4d 5e 6f 7g 8h 10*", ""},
        {5, kTwelveScores, "1a 2b 3c 4d 5e 6f 7g 8h 13*", ""},
    };
    for (const auto& one : cases) {
        std::vector<Standing> friends;
        // Letters are given in input order, before sorting, so they show how equal scores are
        // arranged.
        for (char id = 'a'; const int score : one.friends)
            friends.push_back({FakeSocialPlugin::makeFriend({id++}), score});
        const TopList list = TopList::rank({FakeSocialPlugin::makeFriend("*"), one.score}, friends);

        std::string shown;
        for (const Standing& standing : list.shown)
            shown += (shown.empty() ? "" : " ") + describe(standing);
        EXPECT_EQ(shown, one.shown);
        EXPECT_EQ(describe(list.beaten), one.beaten) << one.shown;
        // The player's own standing must be in the shown text even when it lies beyond the ninth
        // rank.
        EXPECT_THAT(shown, testing::HasSubstr(describe(list.player)));
        EXPECT_EQ(list.player.score, one.score);
    }
}

class TopListTest : public SocialTest {
protected:
    Ref<FacebookPanel> showPanel(int playerScore) {
        // High scores are stored under an index one below the level number.
        context().updateMissionHighScores(kLevel - 1, playerScore);
        // Set before the panel is built, because photos that arrive while the flag is off are
        // dropped.
        delegate().setIsFBPhotosAllowUpdateMissionBefore(true);
        const auto panel = stage(FacebookPanel::create(FacebookPanelType::MissionBefore));
        panel->setPosition({60, 400});
        return panel;
    }

    /// The cells' ids, with a bar after each page.
    static std::string pagesOf(const FacebookPanel& panel) {
        std::string text;
        for (const auto& page : panel.get<PageView>("rank_PageView")->getPages()) {
            // Pages may hold other children as well, so anything that is not a user cell is
            // skipped.
            for (const auto& child : page->getChildren())
                if (const auto cell = std::dynamic_pointer_cast<FacebookUserNode>(child))
                    text += cell->getProfileID() + " ";
            text += "|";
        }
        return text;
    }

    // Searches the screen anew on every call, so after a redraw it finds the cell that is there
    // now and not one a test fetched earlier.
    Ref<FacebookUserNode> cellOf(std::string_view id) {
        for (const auto& cell : robot().findAll<FacebookUserNode>())
            if (cell->getProfileID() == id)
                return cell;
        ADD_FAILURE() << "no cell for " << id;
        return nullptr;
    }

    Ref<Widget> heartOf(std::string_view id) { return cellOf(id)->get<Widget>("sheart"); }

    Ref<BeatFriendDialog> showBeatDialog(const SocialUserRef& beaten) {
        const auto dialog = openDialog(*director().getRunningScene(), BeatFriendDialog::create(), 1);
        dialog->updateMyInfo(network().getCurrentUser(), 128400, 1);
        dialog->updateFriendInfo(beaten, 96250, 2);
        settle();
        return dialog;
    }
};

TEST_F(TopListTest, OffersToConnectAndTheGiftUntilItWasGiven) {
    context().setIsFacebookLoginCoinGived(true);
    showPanel(0);
    EXPECT_TRUE(robot().find("facebook_connect"));
    EXPECT_FALSE(robot().find("get20"));
    context().setIsFacebookLoginCoinGived(false);
    // Changing the flag alone does not redraw anything in this test; the notification makes the
    // panel read it again.
    notifications().post(social::kSessionFail);
    EXPECT_TRUE(robot().find("get20"));
}

TEST_F(TopListTest, WithoutFriendsShowsThePlayerAlone) {
    network().connect();
    const auto panel = showPanel(4200);
    notifications().post(social::kUserDetail);
    settle();
    // The panel has three pages even when the player fills just one place.
    EXPECT_EQ(pagesOf(*panel), "me |||");
    EXPECT_EQ(textOf(*cellOf("me"), "font_name"), "Robin");
    EXPECT_FALSE(heartOf("me")->isVisible());
    EXPECT_FALSE(panel->isBeatInfoReady());
}

TEST_F(TopListTest, ConnectingRanksTheFriendsOnceTheirScoresArrive) {
    addFriends({500, 900, 700});
    const auto panel = showPanel(100);
    ASSERT_TRUE(robot().tap("facebook_connect"));
    settle();
    // Settling finishes the login, but the friends' scores wait for the cloud's answer.
    fakeHost().answerCloud();
    EXPECT_FALSE(robot().find("facebook_connect"));
    // The scores 900, 700 and 500 put the friends on the first page in the order f1, f2, f0. The
    // player with 100 starts the second page and has nobody below to beat.
    EXPECT_EQ(pagesOf(*panel), "f1 f2 f0 |me ||");
    EXPECT_TRUE(panel->isBeatInfoReady());
    EXPECT_EQ(panel->getMyRank(), 4);
    EXPECT_EQ(panel->getMyScore(), 100);
    EXPECT_EQ(panel->getBeatFriendUser(), nullptr);
}

TEST_F(TopListTest, NewUserDetailsKeepTheCellsUntilTheFriendListAnswersUnlessAnotherAccountCame) {
    connectWithFriends({3, 2});
    const auto panel = showPanel(1);
    wallClock().advance(4 * 60 * 60);
    // The same account keeps its cells while the friend list is being fetched. A different account
    // must drop the former player's friends at once, so sam stands alone after a single frame.
    for (const auto& [player, pages] : {std::pair{"me", "f0 f1 me |||"}, {"sam", "sam |||"}}) {
        network().player.profileId = player;
        network().fetchUserDetails();
        robot().stepFrame();
        EXPECT_EQ(pagesOf(*panel), pages);
    }
    settle();
    fakeHost().answerCloud();
    // With the friend list and the scores in, sam takes the last place behind both friends.
    EXPECT_EQ(pagesOf(*panel), "f0 f1 sam |||");
}

TEST_F(TopListTest, AFriendOfTheLastAccountLoggingInStartsFromItsOwnCell) {
    connectWithFriends({3, 2});
    const auto panel = showPanel(1);
    network().logOut();
    settle();
    // The new player was a friend in the previous list, so a leftover friend cell with the same id
    // could be mistaken for the player's own.
    network().player = {"f0", "Ann Archer", "Ann"};
    network().friends.clear();
    network().logIn();
    settle();
    EXPECT_EQ(pagesOf(*panel), "f0 |||");
    EXPECT_EQ(textOf(*cellOf("f0"), "font_name"), "Ann");
}

TEST_F(TopListTest, ThePlayersOwnCellNeverOffersAHeart) {
    connectWithFriends({3});
    showPanel(1);
    const auto ownHeart = heartOf("me");
    EXPECT_FALSE(ownHeart->isVisible() || ownHeart->isTouchEnabled());
    // Goes around the hidden button to show that the cell itself refuses to send to the player.
    cellOf("me")->sendHeartToFriends();
    settle();
    EXPECT_THAT(network().sent, IsEmpty());
    EXPECT_FALSE(ownHeart->isVisible() || ownHeart->isTouchEnabled());
}

TEST_F(TopListTest, TwelveFriendsFillThreePagesThatSwipe) {
    connectWithFriends(kTwelveScores);
    const auto panel = showPanel(85);
    // Four friends are above 85, so the player is fifth and sits in the middle of the second page.
    // The best friend below is f4 with 80. Nine of the thirteen are shown.
    EXPECT_EQ(pagesOf(*panel), "f0 f1 f2 |f3 me f4 |f5 f6 f7 |");
    EXPECT_EQ(panel->getBeatFriendUser(), network().friends[4]);
    // Dragging to the left brings up the second page, where the player's cell is.
    robot().drag({540, 430}, {100, 430}, 10);
    settle();
    EXPECT_TRUE(panel->containsWorldPoint(cellOf("me")->getWorldPosition()));
}

TEST_F(TopListTest, LatePhotosLandOnlyWhileTheScreenTakesThem) {
    connectWithFriends({1});
    showPanel(2);
    // Switched off before the photos have had time to arrive, so they come while the screen does
    // not take them.
    delegate().setIsFBPhotosAllowUpdateMissionBefore(false);
    settle();
    EXPECT_FALSE(showsPhoto(*cellOf("f0")));

    delegate().setIsFBPhotosAllowUpdateMissionBefore(true);
    FacebookDelegateLayer::getFriendsPhotoCallBack(network().friends[0], pictures().find("icon.png"), "", "f0");
    EXPECT_TRUE(showsPhoto(*cellOf("f0")));
    EXPECT_FALSE(showsPhoto(*cellOf("me")));
}

TEST_F(TopListTest, AHeartCountsOnlyWhenItWasSentAndThenForADay) {
    connectWithFriends({3, 2});
    const auto panel = showPanel(1);
    network().holdAnswers();
    robot().tap(*heartOf("f0"));
    robot().tap(*heartOf("f1"));
    // Hearts go out one after another: f1 shows that it is waiting while f0 is the first one sent.
    EXPECT_TRUE(cellOf("f1")->get("waiting")->isVisible());
    EXPECT_EQ(network().sent.at(0).data,
              (SocialRequestData{{"LIFE", "1"}, {"TYPE", "GiveLife"}, {"FRIENDID", "f0"}, {"SENDERID", "me"}}));

    network().releaseAnswers();
    // A single frame lets f0 be answered as sent. The cancel code set after it then meets f1,
    // whose heart must become available again and must not be counted.
    robot().stepFrame();
    network().sendCode = SocialCode::SendCancelled;
    settle();
    EXPECT_FALSE(heartOf("f0")->isTouchEnabled());
    EXPECT_TRUE(heartOf("f1")->isTouchEnabled() && heartOf("f1")->isVisible());
    EXPECT_EQ(fakeHost().eventsNamed("SendHeart").size(), 1u);

    // The first round stops after half a day and f0 stays dim. The second adds the other half and
    // one second, which takes it just past 86,400 seconds.
    for (const bool isNextDay : {false, true}) {
        wallClock().advance(86'400 / 2);
        wallClock().advance(isNextDay ? 1 : 0);
        notifications().post(social::kFriendsDetail);
        EXPECT_EQ(heartOf("f0")->isBright(), isNextDay);
    }
}

TEST_F(TopListTest, AHeartOnItsWayDimsItsFriendWhenTheListIsRedrawn) {
    connectWithFriends({3, 2});
    showPanel(1);
    network().holdAnswers();
    robot().tap(*heartOf("f0"));
    // Two different notifications redraw the list, and both must respect the heart that is still
    // out.
    for (const auto redraw : {social::kFriendsDetail, kCloudFriendDataNotification}) {
        notifications().post(redraw);
        EXPECT_FALSE(heartOf("f0")->isBright() || heartOf("f0")->isTouchEnabled()) << redraw;
        EXPECT_TRUE(heartOf("f1")->isTouchEnabled()) << redraw;
        // The dimmed button does not stop a direct call, so this checks that the cell also
        // refuses; the single send counted below proves it.
        cellOf("f0")->sendHeartToFriends();
    }
    network().releaseAnswers();
    settle();
    EXPECT_EQ(network().sent.size(), 1u);
    EXPECT_EQ(fakeHost().eventsNamed("SendHeart").size(), 1u);
}

TEST_F(TopListTest, ACellRedrawnWhileItsHeartIsOutShowsWhatBecameOfIt) {
    connectWithFriends({3, 2});
    showPanel(1);
    const struct {
        SocialCode code;
        bool isAllowedAgain;
    } cases[] = {
        {SocialCode::SendCancelled, true}, {SocialCode::SendNetworkFailure, true}, {SocialCode::RequestSent, false}};
    // Success comes last because it blocks f0 for the day, and the earlier rounds need the heart
    // to be available again.
    for (const auto& one : cases) {
        SCOPED_TRACE(static_cast<int>(one.code));
        network().holdAnswers();
        robot().tap(*heartOf("f0"));
        // Redraws while the heart is out, so the answer has to show on the cell as it stands after
        // the redraw.
        notifications().post(social::kFriendsDetail);
        EXPECT_FALSE(heartOf("f0")->isBright());
        network().sendCode = one.code;
        network().releaseAnswers();
        settle();
        takeMessage();
        EXPECT_EQ(heartOf("f0")->isBright(), one.isAllowedAgain);
        EXPECT_EQ(heartOf("f0")->isTouchEnabled(), one.isAllowedAgain);
    }
    EXPECT_EQ(network().sent.size(), 3u);
}

TEST_F(TopListTest, AHeartIsRecordedThoughItsPanelHasGone) {
    connectWithFriends({3});
    // Counted before the panel exists, so the comparison below shows that it removed the observers
    // it had added.
    const std::size_t observers = notifications().getObserverCount();
    network().holdAnswers();
    auto panel = showPanel(1);
    robot().tap(*heartOf("f0"));
    // Empties the local reference in the same statement, since keeping it would hold the panel
    // alive past its removal.
    std::exchange(panel, nullptr)->removeFromParent();
    robot().stepFrame();
    EXPECT_EQ(notifications().getObserverCount(), observers);
    // showPanel turned this on, so the departing panel must have turned it off.
    EXPECT_FALSE(delegate().getIsFBPhotosAllowUpdateMissionBefore());

    network().releaseAnswers();
    settle();
    // The answer comes after the cell has gone, so the record cannot depend on the cell still
    // being there.
    EXPECT_FALSE(context().isSendHeartAllowdForFriend("f0"));
}

TEST_F(TopListTest, OneLatePhotoShowsInTheListAndInTheBeatDialog) {
    connectWithFriends({1, 1, 1, 2});
    network().holdAnswers();
    // With 3 points the player beats everyone, and f3 with 2 is the best of them.
    const auto dialog = showBeatDialog(showPanel(3)->getBeatFriendUser());
    FacebookDelegateLayer::getFriendsPhotoCallBack(network().friends[3], pictures().find("icon.png"), "", "f3");
    EXPECT_TRUE(showsPhoto(*cellOf("f3")));
    EXPECT_TRUE(showsPhoto(*dialog->get("photoimg_friend")));
    // The photo handed over belongs to f3, so the player's own picture in the dialog must stay
    // empty.
    EXPECT_FALSE(showsPhoto(*dialog->get("photoimg")));
    EXPECT_EQ(textOf(*dialog, "beattext"), std::string("You Beat ") + kNames[3]);
}

TEST_F(TopListTest, TheBeatDialogSendsOneChallengeAndClosesOnItsOwnOutcome) {
    connectWithFriends({1});
    const auto dialog = showBeatDialog(network().friends[0]);
    // Sends something unrelated to the dialog; its success must not be taken for the outcome of
    // the challenge.
    delegate().send({.recipients = {"another"}}, {}).end();
    settle();
    EXPECT_TRUE(dialog->isOpen());

    network().holdAnswers();
    robot().tap("send_btn");
    robot().tap("send_btn");
    network().releaseAnswers();
    settle();
    // The first entry is the unrelated send and the second the challenge, so the repeated tap
    // added nothing.
    ASSERT_EQ(network().sent.size(), 2u);
    EXPECT_EQ(network().sent[1].message, "Catch up! I just overtook you on level 7");
    EXPECT_THAT(network().sent[1].recipients, ElementsAre("f0"));
    EXPECT_EQ(fakeHost().eventsNamed("ChallengeFriend").at(0).at("FriendId"), "f0");
    // Unlike the mailbox, which is merely hidden, this dialog is removed from its parent.
    EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(TopListTest, TheBeatDialogSendsNothingWithoutAFriend) {
    network().connect();
    // A null friend must be accepted when the dialog is filled, and the button then does nothing.
    const auto dialog = showBeatDialog(nullptr);
    robot().tap("send_btn");
    EXPECT_THAT(network().sent, IsEmpty());
    EXPECT_TRUE(dialog->isOpen());
}

TEST_F(TopListTest, RanksBeforePlayAreKeptForRealLevelsOnly) {
    SocialContext& ranks = SocialContext::getInstance();
    for (const int level : {0, 1, 200, 201}) {
        ranks.updateMissionRankScoreBeforePlayVec(level, 3, 0);
        // A level that Mission::isMissionId rejects reads back as 0 although rank 3 was written
        // for it.
        EXPECT_EQ(ranks.getMissionRankBeforePlay(level), Mission::isMissionId(level) ? 3 : 0);
    }
}

} // namespace
