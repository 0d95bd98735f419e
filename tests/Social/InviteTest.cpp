/*
 * Covers inviting friends and the coin rewards for those who join. Sending an invitation stores
 * the chosen ids; when the friend list later contains some of them, they are counted and the count
 * unlocks reward tiers. Both the ids and the tier state are kept as JSON text in the player's
 * context, so the tests also restart the game and load damaged texts. Claims are tested under
 * repeated taps and an abrupt quit because a reward must be paid exactly once.
 */
#include "Classes/Social/FBInviteFriendDialog.h"
#include "Classes/Social/InviteFriendContext.h"
#include "tests/support/SocialTest.h"

using namespace engine;

namespace {

class InviteTest : public SocialTest {
protected:
    static InviteFriendContext& invites() { return InviteFriendContext::getInstance(); }

    Ref<FBInviteFriendDialog> open() {
        network().connect();
        const auto dialog = openDialog(*director().getRunningScene(), FBInviteFriendDialog::create(), 1);
        settle();
        return dialog;
    }
};

TEST_F(InviteTest, OnlyInvitedPeopleWhoBecameFriendsCountAndThatIsStored) {
    const auto dialog = open();
    // One entry may hold several ids separated by semicolons. The empty piece after bo is dropped
    // and the repeated ann counts once, which leaves three people.
    network().chosenRecipients = {"ann;bo;", "ann", "cy"};
    robot().tap("invite_btn");
    settle();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(context().getInvitedFriendsIdInfo(),
              R"({"FrinedId_1":"ann","FrinedId_2":"bo","FrinedId_3":"cy","TotalInvitedFriends":"3"})");
    EXPECT_EQ(fakeHost().eventsNamed("FacebookInvite").at(0).at("InviteNum"), "3");

    // The stranger was not invited and bo comes twice, so the count is 2.
    dialog->checkInvitedFriendInfo({"bo", "cy", "stranger"});
    dialog->checkInvitedFriendInfo({"bo"});
    EXPECT_EQ(context().getInviteFriendStateInfo(), R"({"INVITENUM":"2","USE1":"0","USE2":"0","USE3":"0"})");
}

TEST_F(InviteTest, ACancelledInvitationClosesTheDialogAndInvitesNobody) {
    const auto dialog = open();
    network().chosenRecipients = {"ann"};
    network().sendCode = SocialCode::SendCancelled;
    robot().tap("invite_btn");
    settle();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(context().getInvitedFriendsIdInfo(), "");
}

TEST_F(InviteTest, TellsWhatTheNextTierNeeds) {
    const auto dialog = open();
    // The tiers lie at 1, 3 and 8 friends and pay 5, 12 and 30 coins. The needed number is the
    // distance to the next tier: with 3 friends it is 8 - 3 = 5.
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "1", "5"}, {1, "2", "12"}, {2, "1", "12"}, {3, "5", "30"}, {7, "1", "30"}};
    for (const auto& [count, needed, coins] : cases) {
        invites().updateInviteNum(count, false);
        dialog->updateInviteFriendInfo();
        EXPECT_EQ(textOf(*dialog, "friendsnum"), needed);
        EXPECT_EQ(textOf(*dialog, "coinnum"), coins);
    }
    // Nine friends are past the last tier, so the panel for the next one gives way to the total.
    invites().updateInviteNum(9, false);
    dialog->updateInviteFriendInfo();
    EXPECT_FALSE(robot().find("text_panel"));
    EXPECT_EQ(textOf(*dialog, "invitenum_lb"), "You totally Invited 9 \nfriends, Well Done!");
}

TEST_F(InviteTest, EachTierPaysOnceHoweverOftenItIsTapped) {
    // Three friends reach the first two tiers but not the third, which needs 8.
    invites().updateInviteNum(3, true);
    open();
    const int gold = context().getGoldCoin();
    robot().tap("use1_btn");
    // A short step leaves the first reward in progress when the storm of taps begins.
    robot().step(0.2f);
    for (int round = 0; round < 30; ++round)
        for (const char* button : {"use2_btn", "use1_btn", "use3_btn"})
            robot().tap(button);
    EXPECT_EQ(context().getGoldCoin(), gold + 5 + 12);
    EXPECT_TRUE(robot().find("used1") && robot().find("used2"));
    EXPECT_FALSE(robot().find("used3"));
}

TEST_F(InviteTest, QuittingInMidFlightLosesNoCoin) {
    invites().updateInviteNum(8, true);
    open();
    const int gold = context().getGoldCoin();
    robot().tap("use3_btn");
    // Restarts straight after the tap without running a frame, so the coins and the used mark must
    // already be stored when the tap returns.
    restart();
    prepare();
    EXPECT_EQ(context().getGoldCoin(), gold + 30);
    EXPECT_TRUE(invites().isUse3Used());
    EXPECT_TRUE(invites().getUse1State());
}

TEST_F(InviteTest, DamagedStoredTextsLeaveTheDefaults) {
    // The first two texts are valid, one for each store; the rest must be rejected. They cover
    // broken JSON, wrong root types, missing keys, a number in place of a string, an implausibly
    // large count, a total with too few ids and a total beyond 32 bits.
    const struct {
        const char* text;
        int count;
    } cases[] = {
        {R"({"INVITENUM":"2","USE1":"1","USE2":"0","USE3":"0"})", 2},
        {R"({"TotalInvitedFriends":"1","FrinedId_1":"ann"})", 1},
        {"{", 0},
        {"null", 0},
        {"[1]", 0},
        {R"({"INVITENUM":"2","USE1":"1"})", 0},
        {R"({"INVITENUM":2,"USE1":"1","USE2":"0","USE3":"0"})", 0},
        {R"({"INVITENUM":"2000000000","USE1":"1","USE2":"0","USE3":"0"})", 0},
        {R"({"TotalInvitedFriends":"2","FrinedId_1":"ann"})", 0},
        {R"({"TotalInvitedFriends":"99999999999","FrinedId_1":"ann"})", 0},
    };
    for (const auto& one : cases) {
        // Every text goes into both stores, so each loader also meets the other's valid format and
        // must ignore it.
        context().updateInviteFriendStateInfo(one.text);
        context().updateInvitedFriendsIdInfo(one.text);
        InviteFriendContext loaded;
        loaded.checkInvitedFriendsInfo({"ann"});
        EXPECT_EQ(loaded.getInviteFriendNum(), one.count) << one.text;
        // Several rejected texts carry USE1 as 1, so this catches a loader that keeps part of a
        // text it refuses.
        EXPECT_EQ(loaded.isUse1Used(), one.count == 2) << one.text;
    }
}

} // namespace
