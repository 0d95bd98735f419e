/*
 * Tests the friend ranking, where hearts go out from a single row's button or to the whole group
 * of ticked rows. The two ways share one rule: a friend who has just received a heart, or whose
 * heart is still on its way, must not get another. Several tests hold the network's answers to
 * create that in-between state, then close and refill the dialog so that new rows have to pick it
 * up. Friend ids start at f0, and because the player sits at rank 2, rank 1 is f0, rank 3 is f1
 * and rank 4 is f2.
 */
#include "Classes/Social/FriendRankDialog.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/SocialTest.h"

#include <fmt/core.h>

using namespace engine;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class RankingTest : public SocialTest {
protected:
    /// The player is second.
    void open(std::size_t friendCount) {
        connectWithFriends(std::vector<int>(friendCount));
        fill();
    }

    /// Opens the dialog as the map does, with the friends there are.
    void fill() {
        m_dialog->showPanel();
        m_dialog->clearFriendsList();
        SocialUsers users = network().friends;
        // Without friends the player is left out too, and the list stays empty.
        if (!users.empty())
            users.insert(users.begin() + 1, network().getCurrentUser());
        // Rows are added from the last rank to the first, yet row 1 ends up on top, so the dialog
        // puts a new row in front. The level falls by 15 per rank, which gives the player at rank
        // 2 the value 215 - 30 = 185.
        for (int rank = static_cast<int>(users.size()); rank >= 1; --rank)
            m_dialog->addFacebookFriend(users[rank - 1], rank, 215 - 15 * rank);
        settle();
    }

    FriendRankNode& row(int rank) const {
        // The cast is unchecked and relies on the list holding nothing but rank rows; at() throws
        // for a rank that is not there.
        return static_cast<FriendRankNode&>(*m_dialog->get<ListView>("friend_listview")->getItems().at(rank - 1));
    }

    Ref<FriendRankDialog> m_dialog = stage(FriendRankDialog::create());
};

TEST_F(RankingTest, WithoutFriendsItSaysSoAndSendsNothing) {
    open(0);
    robot().tap("selectall_btn");
    robot().tap("send_btn");
    EXPECT_TRUE(robot().find("empty_note"));
    EXPECT_TRUE(network().sent.empty());
    EXPECT_TRUE(m_dialog->isOpen());
}

TEST_F(RankingTest, EveryRowShowsItsRankAndTheFirstThreeAMedalBesideIt) {
    open(4);
    for (int rank = 1; rank <= 5; ++rank) {
        const auto label = row(rank).get<Label>("rank_lb");
        EXPECT_TRUE(label->isVisible() && label->getText() == std::to_string(rank)) << rank;
        const auto medal = row(rank).get<Image>("medal");
        EXPECT_EQ(medal->isVisible(), rank <= 3) << rank;
        if (rank <= 3) {
            EXPECT_EQ(medal->getPictureName(), fmt::format("medal{}.png", rank));
            // The medal must stand beside the number, since both are visible on the first three
            // rows.
            EXPECT_FALSE(medal->getBoundingBox().overlaps(label->getBoundingBox())) << rank;
        }
    }
}

TEST_F(RankingTest, OnlyFriendsWhoMayGetAHeartCanBeTicked) {
    // Marks f1 as served before the rows are built, so row 3 comes up without a usable heart.
    context().updateSendHeartTimeForFriend("f1");
    open(12);
    EXPECT_EQ(textOf(row(2), "name_lb"), "Robin Reed");
    EXPECT_EQ(textOf(row(2), "level_lb"), "Level 185");
    EXPECT_FALSE(row(2).get("sendheart")->isVisible());
    EXPECT_FALSE(row(3).get<Widget>("sendheart")->isTouchEnabled());
    // Twelve friends and the player make 13 rows, so this is the last one, far down the list.
    EXPECT_TRUE(showsPhoto(row(13)));

    robot().tap("selectall_btn");
    // Unticks f2 after everything was selected. Of the first five rows, the player and f1 cannot
    // be ticked and f2 no longer is, which leaves rows 1 and 5.
    robot().tap(row(4));
    std::vector<bool> ticks;
    for (int rank = 1; rank <= 5; ++rank)
        ticks.push_back(row(rank).isSelected());
    EXPECT_THAT(ticks, ElementsAre(true, false, false, false, true));
    robot().stepFrame();
    // One row taken out of the selection must also clear the select-all box.
    EXPECT_FALSE(m_dialog->get<CheckBox>("checkbox")->isSelected());
}

TEST_F(RankingTest, AGroupSendKeepsItsTicksWhenCancelledAndClosesWhenAllAreServed) {
    open(3);
    robot().tap("selectall_btn");
    network().sendCode = SocialCode::SendCancelled;
    robot().tap("send_btn");
    settle();
    EXPECT_TRUE(m_dialog->isOpen());
    // The ticks survive the cancelled send, so the second attempt needs no new selection.
    EXPECT_TRUE(row(1).isSelected());

    network().sendCode = SocialCode::RequestSent;
    robot().tap("send_btn");
    settle();
    EXPECT_THAT(network().sent.back().recipients, UnorderedElementsAre("f0", "f1", "f2"));
    // A group message names no single friend in its data, while the statistics still get one event
    // per recipient.
    EXPECT_FALSE(network().sent.back().data.contains("FRIENDID"));
    EXPECT_EQ(fakeHost().eventsNamed("SendHeart").size(), 3u);
    EXPECT_FALSE(m_dialog->isVisible());
}

TEST_F(RankingTest, NoFriendGetsTwoHeartsFromARowAndAGroupTogether) {
    open(3);
    network().holdAnswers();
    robot().tap("selectall_btn");
    // Leaves f0 and f1 ticked.
    robot().tap(row(4));
    robot().tap(*row(1).get("sendheart"));
    // The heart to f0 is already on its way from its own button, so the group shrinks to f1. The
    // second tap and the button on row 3 then find nobody left to serve.
    robot().tap("send_btn");
    robot().tap("send_btn");
    robot().tap(*row(3).get("sendheart"));
    network().releaseAnswers();
    settle();
    ASSERT_EQ(network().sent.size(), 2u);
    EXPECT_THAT(network().sent[0].recipients, ElementsAre("f0"));
    EXPECT_THAT(network().sent[1].recipients, ElementsAre("f1"));
    EXPECT_FALSE(row(1).isSelected());
    // f2 has had no heart, so the dialog has no reason to close.
    EXPECT_TRUE(m_dialog->isOpen());
}

TEST_F(RankingTest, AHeartOnItsWayCountsWhenTheRankingOpensAgain) {
    open(3);
    network().holdAnswers();
    robot().tap("selectall_btn");
    // Takes f2 out, so the group on its way consists of f0 and f1.
    robot().tap(row(4));
    robot().tap("send_btn");
    const auto reopen = [this] {
        robot().tap("close");
        settle();
        fill();
    };
    reopen();
    EXPECT_FALSE(row(1).getSendLifeEnabled() || row(3).getSendLifeEnabled());
    // Calls the method directly because the button is disabled; the row itself has to refuse as
    // well.
    row(1).sendHeartToFriends();
    robot().tap(*row(4).get("sendheart"));

    reopen();
    // By now hearts to all three friends are out, so neither the group nor the direct call below
    // may add a send.
    robot().tap("selectall_btn");
    robot().tap("send_btn");
    row(4).sendHeartToFriends();
    network().releaseAnswers();
    settle();
    ASSERT_EQ(network().sent.size(), 2u);
    EXPECT_THAT(network().sent[0].recipients, UnorderedElementsAre("f0", "f1"));
    EXPECT_THAT(network().sent[1].recipients, ElementsAre("f2"));
}

TEST_F(RankingTest, ARowBuiltWhileItsHeartIsOutShowsWhatBecameOfIt) {
    open(3);
    const struct {
        bool isGroup;
        SocialCode code;
        bool isAllowedAgain;
    } cases[] = {{false, SocialCode::SendNetworkFailure, true},
                 {true, SocialCode::SendCancelled, true},
                 {false, SocialCode::RequestSent, false}};
    // The successful send has to come last, because f0 may not get a heart again after it.
    for (const auto& one : cases) {
        SCOPED_TRACE(static_cast<int>(one.code));
        network().holdAnswers();
        if (one.isGroup) {
            robot().tap(row(1));
            robot().tap("send_btn");
        } else {
            robot().tap(*row(1).get("sendheart"));
        }
        robot().tap("close");
        settle();
        // Builds a new row for f0 before the answer is known, so the result has to reach a row
        // that did not send the heart.
        fill();
        EXPECT_FALSE(row(1).getSendLifeEnabled());
        network().sendCode = one.code;
        network().releaseAnswers();
        settle();
        // Takes away any message the outcome put up before the row is tapped.
        takeMessage();

        EXPECT_EQ(row(1).getSendLifeEnabled(), one.isAllowedAgain);
        EXPECT_EQ(row(1).get<Widget>("sendheart")->isBright(), one.isAllowedAgain);
        EXPECT_EQ(row(1).get("tick_box")->isVisible(), one.isAllowedAgain);
        robot().tap(row(1));
        EXPECT_EQ(row(1).isSelected(), one.isAllowedAgain);
        // Clears the tick left by the tap above. Otherwise the group round would begin by
        // unticking row 1 and would send nothing.
        m_dialog->checkAllMsg(false);
    }
    EXPECT_EQ(network().sent.size(), 3u);
}

} // namespace
