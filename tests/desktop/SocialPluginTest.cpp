/*
 * Plays Ann's side of the social network through the game's delegate, its dialogs and the desktop
 * plugin, while other members read and write the same `network.db` through `SocialNetwork` objects
 * of their own. An action on one side is checked from the other: a login shows among Bo's
 * strangers, and an invitation becomes a friendship when the invited member joins again. The
 * plugin answers late, so the helpers let game time pass after each action. The later tests damage
 * or alter the file, and check who keeps what and which open connections move on to the fresh one.
 */
#include "Classes/Player/Context.h"
#include "Classes/Services/ParseCloudHelper.h"
#include "Classes/Services/social/FacebookDelegateLayer.h"
#include "Classes/Services/social/SocialRequests.h"
#include "desktop/DesktopHost.h"
#include "desktop/DesktopSocialPlugin.h"
#include "desktop/social/Avatar.h"
#include "engine/core/Notifications.h"
#include "engine/ui/Label.h"
#include "engine/ui/Text.h"
#include "tests/support/DamagedFile.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Optional;

namespace {

/// Ann plays; the other members act on the network directly, as their own games would.
class DesktopSocialTest : public EngineTest {
protected:
    DesktopSocialTest() { launch(tempFolder()); }

    // Also serves for a second start after `restart()`: the same folder gives the same player on
    // the same network, another folder a separate one. The delegate is fetched last, once the host
    // and the plugin it works with are provided.
    void launch(const std::string& dataFolder) {
        loadSheets();
        provide<Host>(std::make_unique<DesktopHost>(dataFolder, "ann"));
        provide<SocialPlugin>(std::make_unique<DesktopSocialPlugin>(dataFolder, "ann"));
        delegate();
    }

    static FacebookDelegateLayer& delegate() { return FacebookDelegateLayer::getInstance(); }
    // Longer than the plugin takes to answer; checks made before this see the state from before
    // the request.
    void settle() { robot().step(0.7f); }

    void logIn() {
        socialPlugin().logIn();
        settle();
    }

    // Joining is what a login does to the network, so calling this again for the same name stands
    // for that member's next login.
    SocialNetwork member(const std::string& name) {
        SocialNetwork network(tempFolder(), name);
        EXPECT_TRUE(network.join());
        return network;
    }

    // The order matters: the member must exist before Ann can invite them, and the friendship
    // begins only when they join again after the invitation.
    SocialNetwork friendOfAnn(const std::string& name) {
        member(name);
        EXPECT_TRUE(member("ann").send({.type = SocialRequestType::Invite, .recipients = {name}}));
        return member(name);
    }

    // Clearing the outcome keeps the result of an earlier request from passing for this one. It
    // stays empty while a chooser waits for the player; a request that names its recipients can
    // finish within the settling time.
    void send(SocialRequest request) {
        m_outcome.reset();
        m_sending = delegate().send(std::move(request), {.finished = [this](SendOutcome how) { m_outcome = how; }});
        settle();
    }

    void tapAndSettle(std::string_view name) {
        EXPECT_TRUE(robot().tap(name)) << name;
        settle();
    }

    std::optional<SendOutcome> m_outcome;
    // Held by the fixture so that the subscription outlasts `send`: the player may answer the
    // chooser several steps later.
    Subscription m_sending;
};

/// Every table's definition and rows, to tell whether anything in the file was lost.
std::vector<std::string> contentsOf(const std::string& path) {
    SQLite::Database file(path);
    std::vector<std::string> lines;
    SQLite::Statement tables(file, "SELECT name, sql FROM sqlite_master WHERE type = 'table' ORDER BY name");
    while (tables.executeStep()) {
        lines.push_back(tables.getColumn("sql").getString());
        SQLite::Statement rows(file, "SELECT * FROM \"" + tables.getColumn("name").getString() + "\"");
        std::vector<std::string> table;
        while (rows.executeStep()) {
            std::string line;
            for (int column = 0; column < rows.getColumnCount(); ++column)
                line += rows.getColumn(column).getString() + "|";
            table.push_back(line);
        }
        // SQLite promises no row order without ORDER BY, so the rows are sorted to make two
        // readings of the same data agree.
        std::ranges::sort(table);
        lines.insert(lines.end(), table.begin(), table.end());
    }
    return lines;
}

TEST_F(DesktopSocialTest, ALoginSurvivesARestartAndALogoutToo) {
    socialPlugin().logIn();
    EXPECT_FALSE(socialPlugin().isSessionActive());
    settle();
    EXPECT_EQ(delegate().getCurrentUserProfileId(), "ann");
    EXPECT_THAT(member("bo").getStrangers(), Optional(ElementsAre("ann")));

    // The first restart finds the session still active and then logs out; the second must find it
    // ended.
    for (const bool expected : {true, false}) {
        restart();
        launch(tempFolder());
        EXPECT_EQ(socialPlugin().isSessionActive(), expected);
        socialPlugin().logOut();
        settle();
    }
}

TEST_F(DesktopSocialTest, WithNobodyToChooseItTellsHowToJoin) {
    logIn();
    send(social::inviteRequest());
    tapAndSettle("chooser_ok");
    EXPECT_EQ(m_outcome, SendOutcome::Cancelled);
    send(social::askForHeartRequest());
    EXPECT_TRUE(robot().find("chooser_nobody"));
}

// The name with a quote and an SQL command must be stored and shown as plain text. Sending the
// invitation alone makes no friendship: it takes the invited member's next join, and the member
// who was not chosen stays without friends.
TEST_F(DesktopSocialTest, AnInvitedMemberBecomesAFriendAtTheirNextLogin) {
    const std::string odd = "o'; DROP TABLE members; --";
    SocialNetwork invited = member(odd);
    member("さくら");
    logIn();
    socialPlugin().fetchFriends();
    send(social::inviteRequest());
    const auto names = robot().findAll<Text>("member_name");
    ASSERT_EQ(names.size(), 2u);
    // The chooser's order is not assumed, so the row is picked by its text.
    robot().tap(*names[names[0]->getText() == odd ? 0 : 1]);
    tapAndSettle("chooser_send");
    EXPECT_EQ(m_outcome, SendOutcome::Sent);
    EXPECT_THAT(invited.getFriends(), Optional(IsEmpty()));

    ASSERT_TRUE(invited.join());
    EXPECT_THAT(invited.getFriends(), Optional(ElementsAre("ann")));
    EXPECT_THAT(member("さくら").getFriends(), Optional(IsEmpty()));
    // The test does not fetch the friends again, so the game has to learn of the new one by itself
    // within these three seconds.
    robot().step(3);
    ASSERT_EQ(delegate().getFriends().size(), 1u);
    EXPECT_EQ(delegate().getFriends()[0]->profileId, odd);
}

TEST_F(DesktopSocialTest, HeartsAreAskedOfFriendsOnlyAndTheBackKeyGivesUp) {
    member("stranger");
    for (const char* name :
         {"bo", "Zoë", "さくら", "Maximiliana-Wolfeschlegelsteinhausen", "e", "f", "g", "h", "i", "j"})
        friendOfAnn(name);
    logIn();
    send(social::askForHeartRequest());
    tapAndSettle("chooser_all");
    tapAndSettle("chooser_send");
    // Ten friends were made, so a count of ten shows that "all" leaves out the stranger, who has
    // joined but is no friend.
    EXPECT_EQ(delegate().getRequestRecipients().size(), 10u);
    EXPECT_EQ(member("bo").getRequests()->at(0).data.at("TYPE"), "AskLife");

    send(social::askForHeartRequest());
    tapAndSettle("chooser_all");
    robot().press(Key::Back);
    settle();
    EXPECT_EQ(m_outcome, SendOutcome::Cancelled);

    // One recipient who is no friend fails the whole request. Bo still has just the one from the
    // first round: neither the cancelled request nor this one left anything with him.
    send(social::giveHeartsRequest({"bo", "stranger"}));
    EXPECT_EQ(m_outcome, SendOutcome::Failed);
    EXPECT_EQ(member("bo").getRequests()->size(), 1u);
}

TEST_F(DesktopSocialTest, ARequestReachesOnlyItsReceiverAndWaitsUntilConsumed) {
    SocialNetwork bo = friendOfAnn("bo");
    SocialNetwork cy = friendOfAnn("cy");
    logIn();
    int reports = 0;
    const auto observer = notifications().observe(social::kIncomingRequest, [&] { ++reports; });
    // The data names Cy as the sender, but Bo sends it. The mailbox must show Bo, so the sender
    // has to come from the network and not from what the request says of itself.
    ASSERT_TRUE(bo.send({.recipients = {"ann"}, .data = {{"SENDERID", "cy"}}}));
    robot().step(7);
    EXPECT_EQ(reports, 1);
    const IncomingRequest request = social::getMailboxRequests().at(0);
    EXPECT_EQ(request.sender->profileId, "bo");
    EXPECT_THAT(cy.getRequests(), Optional(IsEmpty()));
    // Only the receiver can consume a request. Ann's first attempt succeeds, and her second fails
    // because nothing is left to consume.
    EXPECT_FALSE(cy.setConsumed(request.id, true));

    EXPECT_TRUE(socialPlugin().setRequestConsumed(request.id, true));
    EXPECT_FALSE(socialPlugin().setRequestConsumed(request.id, true));
    EXPECT_THAT(social::getMailboxRequests(), IsEmpty());
    EXPECT_THAT(member("ann").getRequests(), Optional(IsEmpty()));
}

TEST_F(DesktopSocialTest, APhotoComesLateOnceAndFollowsFromTheName) {
    const SocialUserRef bo = SocialNetwork::asFriend("bo");
    std::vector<Picture> late;
    const auto keep = [&](const SocialUserRef&, const Picture& photo) { late.push_back(photo); };
    // False means that the photo is not at hand and comes through the callback. The second request
    // gives true and must not call back again, so `late` holds one picture, not two.
    EXPECT_FALSE(socialPlugin().requestPhoto(bo, {}, keep));
    settle();
    EXPECT_TRUE(socialPlugin().requestPhoto(bo, {}, keep));
    settle();
    ASSERT_EQ(late.size(), 1u);
    EXPECT_EQ(late[0].region, avatarFor("bo").region);
    EXPECT_NE(late[0].region, avatarFor("ann").region);
}

TEST_F(DesktopSocialTest, WallPostsAreStoredUnderTheAuthor) {
    logIn();
    socialPlugin().postOnWall({"heading", "caption", "I won", "description", "picture", "page"});
    settle();
    SQLite::Database file(tempFolder() + "/network.db");
    EXPECT_EQ(file.execAndGet("SELECT author || ': ' || message FROM wall_posts").getString(), "ann: I won");
}

TEST_F(DesktopSocialTest, AProfileWithoutItsStoreGetsItsProgressBackAtLogin) {
    // Written to the network before Ann logs in, while the game itself has no progress. The login
    // has to bring back both the level and the score, where "L3" is the mission with ID 3.
    host().saveUserGameData("ann", 12, R"({"L3":"4500","totalLevel":"200"})", "{}");
    settle();
    logIn();
    EXPECT_EQ(Context::getInstance().getPassedMaxMission(), 12);
    EXPECT_EQ(Context::getInstance().getMissionHighScoreByID(3), 4500);
}

TEST_F(DesktopSocialTest, AnUnusableFileFailsTheLogin) {
    restart();
    // A folder named like the database cannot be opened as one. This has to fail the login with a
    // message.
    std::filesystem::create_directories(tempFolder() + "/broken/network.db");
    launch(tempFolder() + "/broken");
    logIn();
    EXPECT_FALSE(socialPlugin().isSessionActive());
    EXPECT_EQ(robot().find<Label>("message_title")->getText(), "Login failed");
}

/// Bo's game has the file open when Ann's finds it damaged; it must not go on writing into the file set aside.
TEST_F(DesktopSocialTest, ADamagedNetworkIsSetAsideAndBeginsAfreshForEveryGame) {
    const std::string path = tempFolder() + "/network.db";
    member("ann");
    restart();
    damagePage(path, "members");
    launch(tempFolder());
    // Bo has to open the file before Ann's login sets it aside, since the test is about a
    // connection that is already open. He has not joined yet, and his friends can be read without
    // touching the damaged table.
    SocialNetwork bo(tempFolder(), "bo");
    EXPECT_TRUE(bo.getFriends()) << "the damage lies elsewhere";

    logIn();
    EXPECT_TRUE(socialPlugin().isSessionActive());
    EXPECT_EQ(robot().find<Label>("message_title")->getText(), "Alert");
    EXPECT_THAT(robot().find<Label>("message_text")->getText(),
                HasSubstr("friends and hearts on this computer are gone, but your own progress is kept. The old file "
                          "is kept as network.db.unreadable."));
    tapAndSettle("message_ok");
    // Taken right after the file was set aside, to compare with its bytes once Bo has posted,
    // joined and sent an invitation.
    const std::string aside = bytesOf(path + ".unreadable");

    EXPECT_TRUE(bo.post({"heading", "caption", "I won", "description", "picture", "page"}))
        << "a write that the damage would not have stopped";
    EXPECT_EQ(SQLite::Database(path).execAndGet("SELECT author FROM wall_posts").getString(), "bo");
    EXPECT_TRUE(bo.join());
    EXPECT_TRUE(bo.send({.type = SocialRequestType::Invite, .recipients = {"ann"}}));
    EXPECT_THAT(member("cy").getStrangers(), Optional(ElementsAre("ann", "bo")));
    EXPECT_TRUE(bytesOf(path + ".unreadable") == aside) << "nothing more is written into the file set aside";
    // This login also accepts Bo's invitation, which is why he is Ann's friend at the end.
    logIn();
    EXPECT_EQ(robot().find<Label>("message_text"), nullptr) << "the player is told once";
    EXPECT_THAT(SocialNetwork(tempFolder(), "ann").getFriends(), Optional(ElementsAre("bo")));
}

/// A later build may add a column that this one does not write. That is no damage: nobody loses the network for it.
TEST_F(DesktopSocialTest, AFileFromALaterBuildFailsTheLoginAndKeepsEveryone) {
    const std::string path = tempFolder() + "/network.db";
    SocialNetwork bo = friendOfAnn("bo");
    ASSERT_TRUE(bo.send({.recipients = {"ann"}}));
    member("cy");
    ASSERT_TRUE(member("ann").send({.type = SocialRequestType::Invite, .recipients = {"cy"}}));
    // The members and requests are made first, because joining no longer works on the altered
    // table, as the failed login below shows.
    SQLite::Database(path, SQLite::OPEN_READWRITE).exec("ALTER TABLE members ADD COLUMN joined INTEGER");
    const std::vector<std::string> before = contentsOf(path);

    logIn();
    EXPECT_FALSE(socialPlugin().isSessionActive());
    ASSERT_NE(robot().find<Label>("message_title"), nullptr);
    EXPECT_EQ(robot().find<Label>("message_title")->getText(), "Login failed");
    EXPECT_FALSE(std::filesystem::exists(path + ".unreadable"));
    // A superset is enough: the failed login may add lines, but each definition and row from
    // before must still be there.
    EXPECT_THAT(contentsOf(path), IsSupersetOf(before));
    EXPECT_THAT(bo.getFriends(), Optional(ElementsAre("ann"))) << "the other games go on with the file";
}

/// A list that the damage cuts short is not mixed with the fresh one.
TEST_F(DesktopSocialTest, AListReadPartWayIntoTheDamageComesWholeFromTheFreshFile) {
    const std::string path = tempFolder() + "/network.db";
    member("ann");
    // A hundred names of 104 characters come to over 10,000 bytes, so the index of names needs
    // several leaf pages of SQLite's usual 4096 bytes.
    for (int number = 0; number < 100; ++number)
        member(std::to_string(1000 + number) + std::string(100, 'x'));
    // In `dbstat` the path sorts the leaves from left to right, so the last one holds the highest
    // names. A list read in name order has then collected many members before it meets the damage,
    // and none of them may be in the result.
    const int lastLeaf = SQLite::Database(path)
                             .execAndGet("SELECT pageno FROM dbstat WHERE name = 'sqlite_autoindex_members_1' "
                                         "AND pagetype = 'leaf' ORDER BY path DESC LIMIT 1")
                             .getInt();
    overwritePage(path, lastLeaf);
    EXPECT_THAT(SocialNetwork(tempFolder(), "bo").getStrangers(), Optional(IsEmpty()));
    EXPECT_TRUE(takeErrors().empty());
}

/// Each fresh start gives the file an identity of its own, so a member whose game has the file open joins again after
/// every one, and a game that did not join in this run stays out.
TEST_F(DesktopSocialTest, AMemberJoinsAgainAfterEachFreshStartOfTheNetwork) {
    const std::string path = tempFolder() + "/network.db";
    SocialNetwork bo = member("bo");
    SocialNetwork cy(tempFolder(), "cy");
    // Cy's game opens the file with this read but never joins, unlike Bo's.
    ASSERT_TRUE(cy.getFriends());
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(testing::Message() << "fresh start " << start);
        damagePage(path, "sqlite_autoindex_members_1");
        markChanged(path);
        EXPECT_THAT(SocialNetwork(tempFolder(), "dee").getStrangers(), Optional(IsEmpty()));
        EXPECT_TRUE(bo.rejoinIfAfresh());
        // True here does not mean that Cy was joined: the list below must hold Bo alone. The
        // second round repeats this on another fresh file, so noticing only the first replacement
        // is not enough.
        EXPECT_TRUE(cy.rejoinIfAfresh());
        EXPECT_THAT(SocialNetwork(tempFolder(), "dee").getStrangers(), Optional(ElementsAre("bo")));
        EXPECT_EQ(SQLite::Database(path).execAndGet("SELECT count(*) FROM network_identity").getInt(), 1);
    }
}

} // namespace
