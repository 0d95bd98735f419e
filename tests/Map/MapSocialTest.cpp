/*
 * Checks the social side of the map: login buttons, friends' photos beside the levels, the
 * mailbox, the ranking, invitations and requests for lives. A fake network supplies the players
 * and requests, and a fake host plays the cloud that knows how far each friend has come. The cloud
 * answers when a test calls answerCloud, so photos and levels can be made to arrive in either
 * order. Positions are judged by the frames found on the map, compared with the level nodes.
 */
#include "Classes/Dialogs/SmallDialogs.h"
#include "Classes/Map/FriendPhotoNode.h"
#include "Classes/Services/social/SocialRequests.h"
#include "Classes/Social/FBInviteFriendDialog.h"
#include "Classes/Social/FriendRankNode.h"
#include "Classes/Social/InviteFriendContext.h"
#include "Classes/Social/MailNode.h"
#include "Classes/Social/MessageNode.h"
#include "tests/Map/MapTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class MapSocialTest : public MapTest {
protected:
    /// The friends "f0", "f1"... have passed these levels, and the map has all there is to know.
    void openWithFriendsAt(const std::vector<int>& levels, int passedLevels) {
        network().connect();
        addFriends(std::vector(levels.size(), 0));
        for (std::size_t index = 0; index < levels.size(); ++index)
            fakeHost().cloud["f" + std::to_string(index)].passedMax = levels[index];
        // The order matters here: the friends and their cloud records exist before the fetch, a
        // frame lets the request go out, and the answer is in before the map opens.
        network().fetchFriends();
        robot().stepFrame();
        fakeHost().answerCloud();
        openMap(passedLevels);
        settle();
    }

    // Gives null when the friend has no frame on the map, which some tests expect.
    Ref<FriendPhotoNode> frameOf(const std::string& profileId) {
        const auto frames = robot().findAll<FriendPhotoNode>();
        const auto found = std::ranges::find(frames, profileId, &FriendPhotoNode::getProfileID);
        return found == frames.end() ? nullptr : *found;
    }
    std::string sideOf(int level, const std::string& profileId) {
        const auto frame = frameOf(profileId);
        // A frame belongs to a level when both have exactly the same height; the side then follows
        // from x.
        if (!frame || frame->getPosition().y != node(level).getPosition().y)
            return "elsewhere";
        return frame->getPosition().x < node(level).getPosition().x ? "left" : "right";
    }
};

TEST_F(MapSocialTest, TheButtonsFollowTheSession) {
    openMap(0);
    EXPECT_TRUE(isShown("invite_connect") && isShown("login_gift") && !isShown("invite"));

    // A refused login has to take the waiting overlay down again and tell the player about it.
    network().loginCode = SocialCode::LoginRefused;
    tap("invite_connect");
    EXPECT_EQ(countShown<LoadingLayer>(), 1u);
    settle();
    EXPECT_NE(takeMessage(), "");
    EXPECT_EQ(countShown<LoadingLayer>(), 0u);

    network().loginCode = SocialCode::LoggedIn;
    tap("invite_connect");
    settle();
    EXPECT_EQ(countShown<LoadingLayer>(), 0u);
    EXPECT_TRUE(isShown("invite") && !isShown("invite_connect") && !isShown("login_gift"));
    EXPECT_NE(pictureOf("hero_portrait"), "head1.png");
    // The photo takes the place of the default head but keeps its size, whatever the size of the
    // picture that was loaded.
    EXPECT_EQ(robot().find("hero_portrait")->getContentSize(), pictures().find("head1.png").size());

    network().logOut();
    settle();
    EXPECT_TRUE(isShown("invite_connect") && !isShown("invite"));
}

TEST_F(MapSocialTest, TheRankingOffersTheLoginFirst) {
    openMap(0);
    tap("ranking");
    settle();
    EXPECT_EQ(countShown<ReminderDialog>(), 1u);
    // OK closes the reminder and starts the login, which the network's counter shows.
    tap("ok");
    settle();
    EXPECT_EQ(countShown<ReminderDialog>(), 0u);
    EXPECT_EQ(network().loginCount, 1);
}

TEST_F(MapSocialTest, TwoFriendsFitBesideALevel) {
    // Three friends share level 3, which has room for two, so f2 gets no frame. The 999 of f3 is
    // no level of the map, and that friend is placed at level 1.
    openWithFriendsAt({3, 3, 3, 999, 5}, 4);
    EXPECT_EQ(sideOf(3, "f0"), "left");
    EXPECT_EQ(sideOf(3, "f1"), "right");
    EXPECT_EQ(frameOf("f2"), nullptr);
    EXPECT_EQ(sideOf(1, "f3"), "left");
    EXPECT_TRUE(showsPhoto(*frameOf("f0")));
}

TEST_F(MapSocialTest, EveryFriendWhoAdvancedHasMovedAfterALevel) {
    openWithFriendsAt({2, 2}, 4);
    // The new levels are written straight into the cloud helper's data while the frames still
    // stand at level 2. Finishing a level is what makes the map move them, and the count of two
    // shows that none was left behind or doubled.
    ParseCloudHelper::getInstance().addUserGameLevelData("f0", 6);
    ParseCloudHelper::getInstance().addUserGameLevelData("f1", 9);
    playLevel(5, 0, Choice::Close);
    EXPECT_EQ(sideOf(6, "f0"), "left");
    EXPECT_EQ(sideOf(9, "f1"), "left");
    EXPECT_EQ(countShown<FriendPhotoNode>(), 2u);
}

TEST_F(MapSocialTest, PhotosThatCameBeforeTheFriendsLevelsFindTheirPlacesWhenThoseArrive) {
    network().connect();
    addFriends({0, 0, 0, 0});
    fakeHost().cloud["f2"].passedMax = 3;
    // Without a cloud record this friend's level stays unknown even after the answer, so the frame
    // remains at level 1.
    fakeHost().cloud.erase("f3");
    openMap(0);
    settle();
    // No level has arrived yet, so the photo waits at level 1 and moves when the cloud answers.
    EXPECT_EQ(sideOf(1, "f0"), "left");
    fakeHost().answerCloud();
    EXPECT_EQ(sideOf(kLevel, "f0"), "left");
    EXPECT_EQ(sideOf(kLevel, "f1"), "right");
    EXPECT_EQ(sideOf(1, "f3"), "left");
    ASSERT_EQ(sideOf(3, "f2"), "left");
    EXPECT_TRUE(showsPhoto(*frameOf("f2")));
}

TEST_F(MapSocialTest, AnotherAccountStartsFromItsOwnFriendsAndPhoto) {
    openWithFriendsAt({3, 3}, 4);
    ASSERT_EQ(countShown<FriendPhotoNode>(), 2u);
    network().logOut();
    settle();

    network().player = {"sam", "Sam Stone", "Sam"};
    network().friends = {FakeSocialPlugin::makeFriend("ann")};
    fakeHost().cloud["ann"] = {.profileId = "ann", .passedMax = 2};
    network().logIn();
    // The loop stops as soon as the new user is known, which is before the new photo has arrived.
    while (!network().getCurrentUser())
        robot().stepFrame();
    EXPECT_EQ(pictureOf("hero_portrait"), "head1.png");
    // The last account's photos, asked for before, come late.
    const Picture late = pictures().find("icon.png");
    // Both callbacks bring people of the previous account. They have to be dropped by identity,
    // since a late answer is otherwise no different from a current one.
    FacebookDelegateLayer::getCurrentUserPhotoCallBackForMap(std::make_shared<SocialUser>(SocialUser{"me"}), late);
    FacebookDelegateLayer::getFriendsPhotoCallBackForMap(FakeSocialPlugin::makeFriend("f0"), late);
    EXPECT_EQ(pictureOf("hero_portrait"), "head1.png");
    EXPECT_EQ(frameOf("f0"), nullptr);
    settle();
    fakeHost().answerCloud();
    EXPECT_NE(pictureOf("hero_portrait"), "head1.png");
    EXPECT_EQ(countShown<FriendPhotoNode>(), 1u);
    EXPECT_EQ(sideOf(2, "ann"), "left");
    EXPECT_EQ(frameOf("f0"), nullptr);
    // The places held by the previous friends are released as well; otherwise level 3 would still
    // count as occupied.
    EXPECT_EQ(node(3).getFriendPhotoNum(), 0);
}

TEST_F(MapSocialTest, TheMailboxHoldsOnlyHeartsThatWait) {
    const IncomingRequest heart{.sender = FakeSocialPlugin::makeFriend("ann"),
                                .data = {{social::kTypeKey, social::kGiveLife}}};
    network().connect();
    network().receive(heart);
    settle();
    openMap(0);
    const auto badge = robot().find<MailNode>();
    EXPECT_EQ(badge->getMailNum(), 1);

    // Of these four requests one counts. The challenge and the invitation carry no heart, and the
    // last one is already consumed, so the badge goes from 1 to 2.
    network().receive(heart);
    network().receive({.type = SocialRequestType::Challenge, .sender = heart.sender});
    network().receive({.type = SocialRequestType::Invite, .sender = heart.sender});
    network().receive({.sender = heart.sender, .isConsumed = true});
    settle();
    EXPECT_EQ(badge->getMailNum(), 2);
    tap("mail_btn");
    settle();
    EXPECT_EQ(countShown<MessageNode>(), 2u);
}

TEST_F(MapSocialTest, TheRankingListsTheHighestLevelFirst) {
    openWithFriendsAt({12, 55}, 40);
    tap("ranking");
    settle();
    auto rows = robot().findAll<FriendRankNode>();
    // Search results need not come in display order, so the rows are sorted by height on the
    // screen, the topmost first.
    std::ranges::sort(rows, std::greater{}, [](const auto& row) { return row->getWorldPosition().y; });
    std::vector<std::string> order;
    for (const auto& row : rows)
        order.push_back(textOf(*row, "rank_lb") + " " + row->getProfileID());
    // The player has passed 40 levels and so stands between the friends with 55 and 12.
    EXPECT_THAT(order, ElementsAre("1 f1", "2 me", "3 f0"));
}

TEST_F(MapSocialTest, TheInviteDialogCountsTheInvitedWhoBecameFriends) {
    // Of the two friends only f1 was invited, so the count is 1 and not 2.
    InviteFriendContext::getInstance().addNewInvitedFriend("f1", true);
    openWithFriendsAt({1, 1}, 0);
    tap("invite");
    settle();
    EXPECT_EQ(countShown<FBInviteFriendDialog>(), 1u);
    EXPECT_EQ(InviteFriendContext::getInstance().getInviteFriendNum(), 1);
}

TEST_F(MapSocialTest, OnlyARequestForHeartsThatWentOutIsReported) {
    // Without a life, tapping a level opens the lives dialog, whose blue button asks friends for
    // one.
    setLives(0);
    network().connect();
    network().chosenRecipients = {"ann", "bo"};
    openMap(0);
    openPanel(1);
    // Opening the map reports events of its own, and these must not be counted below.
    fakeHost().events.clear();
    // The cancelled attempt comes first. Both attempts reach the network, so two requests are
    // recorded, but the single event belongs to the one that went out.
    for (const SocialCode code : {SocialCode::SendCancelled, SocialCode::RequestSent}) {
        network().sendCode = code;
        tap("button_blue");
        settle();
        takeMessage();
    }
    ASSERT_EQ(network().sent.size(), 2u);
    EXPECT_EQ(network().sent.back().data.at(social::kTypeKey), social::kAskLife);
    ASSERT_EQ(fakeHost().events.size(), 1u);
    // The number reported is that of the chosen recipients, ann and bo.
    EXPECT_EQ(parseJsonObject(fakeHost().events[0].json)->at("FriendsNum"), "2");
}

} // namespace
