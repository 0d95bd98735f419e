/*
 * Checks how the social delegate turns answers from the network into messages, notifications,
 * stored friends and cloud requests, and how it queues outgoing requests. The fake network answers
 * when frames are stepped, so a test acts, lets things settle() and then reads what was heard or
 * sent. A queued request goes out after the one before it is answered; its record callback runs on
 * success, ahead of finished, which hears either outcome. The limit of one heart a day rests on
 * the times that record stores in the player's Context.
 */
#include "Classes/Services/social/SocialRequests.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "tests/support/SocialTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

class SocialDelegateTest : public SocialTest {
protected:
    using Heard = std::vector<std::string_view>;

    SocialDelegateTest() {
        using namespace social;
        for (const auto name : {kLogin, kLogout, kSessionFail, kUserDetail, kFriendsDetail, kWallPostPublished,
                                kRequestSent, kRequestFailed, kRequestCancelled, kMapFriendPhoto, kMapUserPhoto})
            m_observers.push_back(notifications().observe(name, [this, name] { m_heard.push_back(name); }));
    }

    // Empties the list, so that the next check sees just what came after.
    Heard takeHeard() { return std::exchange(m_heard, {}); }

    void logIn() {
        network().logIn();
        settle();
    }

private:
    std::vector<Subscription> m_observers;
    Heard m_heard;
};

TEST_F(SocialDelegateTest, LoginFetchesTheUserAndTheCloudSaveAndUploadsTheAddressOnce) {
    network().player.email = "robin@example.org";
    logIn();
    EXPECT_THAT(takeHeard(), ElementsAre(social::kLogin, social::kUserDetail));
    EXPECT_TRUE(network().checksRequests);
    EXPECT_THAT(fakeHost().cloudRequests, ElementsAre("me"));

    // A second login must not upload the address again.
    logIn();
    EXPECT_THAT(fakeHost().emails, ElementsAre("robin@example.org"));

    network().logOut();
    settle();
    EXPECT_EQ(takeHeard().back(), social::kLogout);
    EXPECT_EQ(delegate().getCurrentUserProfileId(), "me");
}

TEST_F(SocialDelegateTest, TheAddressStaysOutOfTheLog) {
    std::string lines;
    log::setSink([&](log::Level, std::string_view line) { lines += line; });
    log::setVerbose(true);
    network().player.email = "robin@example.org";
    logIn();
    log::setVerbose(false);
    // The sink writes to a local string, so it is replaced before that string goes away.
    log::setSink({});
    // Shows that the upload was logged, so the address is not missing merely because the log is
    // empty.
    EXPECT_THAT(lines, testing::HasSubstr("saveUserFBAccountData"));
    EXPECT_THAT(lines, testing::Not(testing::HasSubstr("example.org")));
}

TEST_F(SocialDelegateTest, EachResultGivesItsMessageAndItsNotification) {
    // These lambdas capture nothing, so they convert to the plain function pointers in the table.
    const auto session = [](SocialCode code) { delegate().onSession({code}); };
    const auto send = [](SocialCode code) { delegate().onRequestSent({code}, {}); };
    const auto post = [](SocialCode code) { delegate().onWallPost({code, "Too soon"}); };
    const struct {
        void (*report)(SocialCode);
        SocialCode code;
        std::string message;
        Heard heard;
    } cases[] = {
        {session, SocialCode::LoginNetworkFailure, "Login Failed: Login Failed due to", {}},
        {session, SocialCode::LoginRefused, "Login failed: Login Failed due to", {social::kSessionFail}},
        {send, SocialCode::RequestSent, "", {social::kRequestSent}},
        {send, SocialCode::SendNetworkFailure, "Reminder: Send Invitation failed", {social::kRequestFailed}},
        {send, SocialCode::SendCancelled, "", {social::kRequestCancelled}},
        {post, SocialCode::PostPublished, "", {social::kWallPostPublished}},
        {post, SocialCode::PostRefused, "Reminder: Too soon", {}},
        {post, SocialCode::PostFailed, "Reminder: Facebook Share failed", {}},
    };
    // A login that fails on the network gives a message but no notification, a refused one gives
    // both. A refused post shows the text that came with the result, a failed one a fixed text.
    for (const auto& one : cases) {
        SCOPED_TRACE(static_cast<int>(one.code));
        one.report(one.code);
        const std::string message = takeMessage();
        EXPECT_THAT(message, StartsWith(one.message));
        // An empty prefix matches any text, so a message that should not be there is caught here.
        EXPECT_EQ(message.empty(), one.message.empty());
        EXPECT_EQ(takeHeard(), one.heard);
    }
}

TEST_F(SocialDelegateTest, AFriendListReplacesTheLastAndServesForFourHours) {
    const auto named = FakeSocialPlugin::makeFriend;
    // The null friend keeps its place: nothing is stored for number 3, d stays number 4 and the
    // count is 4, but the cloud is asked about three.
    delegate().onFriends({SocialCode::FriendsFetched}, {named("a", ""), named("b", ""), nullptr, named("d", "")});
    EXPECT_THAT(takeHeard(), ElementsAre(social::kFriendsDetail));
    EXPECT_THAT(fakeHost().cloudRequests, ElementsAre("a", "b", "d"));
    EXPECT_EQ(store().getString("Friend_ID_3"), "");
    EXPECT_EQ(store().getString("Friend_ID_4"), "d");
    EXPECT_EQ(store().getInt("FRIENDS_COUNT"), 4);

    // A failed fetch does not make the list stale: it serves until 4 × 3600 = 14400 seconds have
    // passed.
    delegate().onFriends({SocialCode::FetchFailed}, {});
    wallClock().advance(14399);
    EXPECT_FALSE(delegate().isNeedFetchFBFriends());
    wallClock().advance(1);
    EXPECT_TRUE(delegate().isNeedFetchFBFriends());

    // A successful but empty answer does replace the list, without a notification.
    delegate().onFriends({SocialCode::FriendsFetched}, {});
    EXPECT_THAT(delegate().getFriends(), IsEmpty());
    EXPECT_THAT(takeHeard(), IsEmpty());
}

TEST_F(SocialDelegateTest, FriendsStayWithTheirAccount) {
    connectWithFriends({1, 2});
    logIn();
    EXPECT_EQ(delegate().getFriends().size(), 2u);

    // The same account kept its friends above; another profile id must not inherit them.
    network().player.profileId = "someone else";
    logIn();
    EXPECT_THAT(delegate().getFriends(), IsEmpty());
}

TEST_F(SocialDelegateTest, RequestsGoOutOneAtATimeAndEachSenderHearsItsOwnOutcome) {
    std::vector<std::string> story;
    const auto send = [&](const std::string& id) {
        return delegate().send(social::giveHeartRequest(id),
                               {[&story, id](const auto&) { story.push_back(id + " recorded"); },
                                [&story, id](SendOutcome outcome) {
                                    story.push_back(id + (outcome == SendOutcome::Sent ? " sent" : " not sent"));
                                }});
    };
    EXPECT_FALSE(send("offline"));

    network().connect();
    // Kept in variables because ending a subscription silences its outcome, as the abandoned one
    // shows: its request still goes out and is recorded.
    const Subscription first = send("first");
    const Subscription second = send("second");
    send("abandoned").end();
    EXPECT_EQ(network().sent.size(), 1u);

    // Going frame by frame lets the changed code meet the second request alone. It is cancelled,
    // so it is not recorded.
    robot().stepFrame();
    network().sendCode = SocialCode::SendCancelled;
    robot().stepFrame();
    network().sendCode = SocialCode::RequestSent;
    settle();
    EXPECT_THAT(story, ElementsAre("first recorded", "first sent", "second not sent", "abandoned recorded"));

    story.clear();
    // The logout has not taken effect yet, so out still leaves, while queued waits behind it and
    // fails without reaching the network. The four sent are first, second, abandoned and out.
    network().logOut();
    const Subscription out = send("out");
    const Subscription queued = send("queued");
    settle();
    EXPECT_THAT(story, ElementsAre("out recorded", "out sent", "queued not sent"));
    EXPECT_EQ(network().sent.size(), 4u);
}

TEST_F(SocialDelegateTest, AFriendGetsOneHeartADayFromTheListsHoweverTheyAreQueued) {
    std::vector<std::string> outcomes;
    const auto give = [&](std::vector<std::string> ids, bool isOncePerDay) {
        const auto record = [](const std::vector<std::string>& recipients) {
            for (const std::string& id : recipients)
                context().updateSendHeartTimeForFriend(id);
        };
        const auto finished = [&outcomes](SendOutcome outcome) {
            outcomes.emplace_back(outcome == SendOutcome::Sent ? "sent" : "not sent");
        };
        return delegate().send(social::giveHeartsRequest(std::move(ids)),
                               {.record = record, .finished = finished, .isOncePerDay = isOncePerDay});
    };
    network().connect();
    // With answers held, the request for a heart keeps the network busy and the gifts after it
    // have to queue.
    network().holdAnswers();
    const Subscription asking = delegate().send(social::askForHeartRequest(), {});
    EXPECT_TRUE(delegate().isHeartAllowedFor("f0"));
    const Subscription first = give({"f0"}, true);
    const Subscription group = give({"f0", "f1"}, true);
    const Subscription again = give({"f0"}, true);
    // As a heart given back from the mailbox.
    const Subscription back = give({"f0"}, false);
    // Hearts still in the queue already count against the day.
    EXPECT_FALSE(delegate().isHeartAllowedFor("f0") || delegate().isHeartAllowedFor("f1"));
    EXPECT_TRUE(delegate().isHeartAllowedFor("f2"));

    network().releaseAnswers();
    settle();
    std::vector<std::vector<std::string>> recipients;
    for (const SocialRequest& request : network().sent)
        recipients.push_back(request.recipients);
    // The group loses f0 and goes to f1 alone; again has nobody left and is not sent; back is
    // exempt from the limit, so f0 appears twice.
    EXPECT_THAT(recipients, ElementsAre(IsEmpty(), ElementsAre("f0"), ElementsAre("f1"), ElementsAre("f0")));
    EXPECT_THAT(outcomes, ElementsAre("sent", "sent", "not sent", "sent"));
    EXPECT_FALSE(delegate().isHeartAllowedFor("f1"));
    wallClock().advance(24 * 60 * 60);
    EXPECT_TRUE(delegate().isHeartAllowedFor("f1"));
}

TEST_F(SocialDelegateTest, TheMapHearsOnlyPhotosOfTheRightKindOfUser) {
    network().connect();
    // Both callbacks run for the player and for a friend. Of these four calls just the two
    // matching ones post, the player's first because the loop begins with the player.
    for (const auto& user : {network().getCurrentUser(), network().addFriend("ann")}) {
        FacebookDelegateLayer::getFriendsPhotoCallBackForMap(user, {});
        FacebookDelegateLayer::getCurrentUserPhotoCallBackForMap(user, {});
    }
    EXPECT_THAT(takeHeard(), ElementsAre(social::kMapUserPhoto, social::kMapFriendPhoto));
}

} // namespace
