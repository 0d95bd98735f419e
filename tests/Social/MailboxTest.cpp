/*
 * Exercises the mailbox from incoming requests to accepted rows and the badge count. Requests
 * enter through the fake network, are filtered by getMailboxRequests and become rows in the
 * dialog. Accepting a row either takes a heart or sends one back, and the row goes only once that
 * has succeeded. The tests therefore withhold consumption, cancel sends, log out or refill the
 * dialog in mid-send, and check that the rows, the pending requests and the badge still agree.
 */
#include "Classes/Services/social/SocialRequests.h"
#include "Classes/Social/MailDialog.h"
#include "Classes/Social/MailNode.h"
#include "Classes/Social/MessageNode.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/SocialTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class MailboxTest : public SocialTest {
protected:
    // The body runs after the members are initialised, so the badge and the dialog are already on
    // stage when the network connects.
    MailboxTest() {
        connectWithFriends({0, 0, 0, 0});
        m_badge->setPosition({60, 60});
    }

    static void receive(const char* type, std::size_t sender = 0) {
        network().receive({.sender = network().friends[sender], .message = "Catch up!", .data = {{"TYPE", type}}});
    }

    // Rebuilds the rows from the pending requests, and may be called again while an answer is
    // outstanding.
    void open() {
        m_dialog->showPanel();
        m_dialog->clearMessage();
        const auto requests = social::getMailboxRequests();
        for (const IncomingRequest& request : requests)
            m_dialog->addInComingRequest(request);
        m_badge->updateMailNum(static_cast<int>(requests.size()));
        settle();
    }

    void acceptAll() {
        m_dialog->checkAllMsg(true);
        robot().tap("accept_btn");
    }

    const std::vector<Ref<Node>>& rows() const { return m_dialog->get<ListView>("mail_listview")->getItems(); }

    Ref<MailNode> m_badge = stage(MailNode::create());
    Ref<MailDialog> m_dialog = stage(MailDialog::create());
};

TEST_F(MailboxTest, AnEmptyMailboxSaysSo) {
    // Challenges, invitations and requests already consumed stay out of the mailbox, so these
    // three leave it empty.
    network().receive({.type = SocialRequestType::Challenge, .sender = network().friends[0]});
    network().receive({.type = SocialRequestType::Invite, .sender = network().friends[0]});
    network().receive({.sender = network().friends[0], .isConsumed = true});
    open();
    EXPECT_TRUE(robot().find("empty_note"));
    EXPECT_FALSE(robot().find("quan"));
}

TEST_F(MailboxTest, ListsEachKindNewestFirstWithItsSendersPhoto) {
    // Has no sender and is not listed, so the five requests give four rows.
    network().receive({.data = {{"TYPE", "GiveLife"}}});
    receive("GiveLife", 3);
    receive("AskLife", 3);
    receive("BeatScore", 2);
    receive("Unheard of", 1);
    open();
    std::vector<std::string> texts;
    for (const auto& row : rows()) {
        texts.push_back(textOf(*row, "message"));
        EXPECT_TRUE(showsPhoto(*row));
    }
    // A BeatScore request shows the message it brought, while an unknown type falls back to the
    // invitation text.
    EXPECT_THAT(texts, ElementsAre("Invite you play quillbrook game!", "Catch up!", "asked you for one heart!",
                                   "gave you one heart!"));
    EXPECT_EQ(textOf(*rows()[1], "sender"), kNames[2]);
}

TEST_F(MailboxTest, TheCheckAllBoxFollowsTheRows) {
    receive("GiveLife");
    receive("AskLife");
    open();
    const auto all = m_dialog->get("whole")->get<CheckBox>("checkbox");
    for (const auto& row : rows()) {
        EXPECT_FALSE(all->isSelected());
        robot().tap(*row->get("checkbox"));
        // The box catches up with the rows on the next frame. It must stay clear until the last
        // row is ticked.
        robot().stepFrame();
    }
    EXPECT_TRUE(all->isSelected());

    robot().tap(*all);
    EXPECT_FALSE(rows()[0]->get<CheckBox>("checkbox")->isSelected());
    robot().tap("checkall_btn");
    EXPECT_TRUE(rows()[0]->get<CheckBox>("checkbox")->isSelected());
}

TEST_F(MailboxTest, HeartsAreTakenOnlyWhileThereIsRoom) {
    // Makes room for exactly one heart, so two of the three have to stay.
    context().useLife();
    for (int count = 0; count < 3; ++count)
        receive("GiveLife");
    open();
    acceptAll();
    EXPECT_TRUE(context().hasFullLives());
    // Two hearts are refused but the reminder comes once; after one further message there is
    // nothing left to take.
    EXPECT_EQ(takeMessage(), "Reminder: You Life is Full,Please accept later!");
    EXPECT_NE(takeMessage(), "");
    EXPECT_EQ(takeMessage(), "");
    EXPECT_EQ(rows().size(), 2u);
    EXPECT_EQ(network().getPendingRequests().size(), 2u);
    EXPECT_EQ(textOf(*m_badge, "mailnum_lb"), "2");
}

TEST_F(MailboxTest, AHeartThatCannotBeConsumedIsNotTaken) {
    context().useLife();
    receive("GiveLife");
    open();
    // The request cannot be removed from the server, so adding the life anyway would let the same
    // heart be taken again.
    network().canConsume = false;
    acceptAll();
    EXPECT_NE(takeMessage(), "");
    EXPECT_FALSE(context().hasFullLives());
    EXPECT_EQ(rows().size(), 1u);
}

TEST_F(MailboxTest, AnAskedHeartLeavesOnlyWhenItWasSentAndTheLastRowClosesTheBox) {
    receive("AskLife", 0);
    receive("AskLife", 1);
    receive("BeatScore", 2);
    open();
    acceptAll();
    // One frame is enough for the heart to f0 to be answered as sent. The code changed after it
    // then applies to f1, whose row stays as the one left on the badge.
    robot().stepFrame();
    network().sendCode = SocialCode::SendCancelled;
    settle();
    EXPECT_EQ(m_badge->getMailNum(), 1);
    EXPECT_FALSE(context().isSendHeartAllowdForFriend("f0"));
    EXPECT_TRUE(context().isSendHeartAllowdForFriend("f1"));

    network().sendCode = SocialCode::RequestSent;
    acceptAll();
    settle();
    EXPECT_THAT(network().sent.back().recipients, ElementsAre("f1"));
    EXPECT_TRUE(network().getPendingRequests().empty());
    EXPECT_FALSE(m_dialog->isVisible());
    // The empty box is hidden but keeps its parent, so it can be shown again.
    EXPECT_NE(m_dialog->getParent(), nullptr);
}

TEST_F(MailboxTest, RefillingWhileAHeartIsOutSendsNoSecond) {
    receive("AskLife");
    open();
    network().holdAnswers();
    acceptAll();
    // Replaces the rows while the first heart is still unanswered. The new row must refuse a
    // second send and still disappear when the first answer arrives.
    open();
    acceptAll();
    network().releaseAnswers();
    settle();
    EXPECT_EQ(network().sent.size(), 1u);
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(m_badge->getMailNum(), 0);
}

TEST_F(MailboxTest, NothingIsSentAfterALogout) {
    receive("AskLife");
    open();
    network().logOut();
    acceptAll();
    EXPECT_TRUE(network().sent.empty());
    // The row stays, so the request can be accepted after a new login.
    EXPECT_EQ(rows().size(), 1u);
}

} // namespace
