/*
 * Checks the exchange of progress with the cloud: parsing scores, merging the player's record,
 * keeping friends' records and choosing the account to upload to. The bridge sends requests, and
 * the fake host's answerCloud() delivers the answers. An answer for the player is merged into the
 * shared Context and may cause an upload; a friend's stays in the bridge and leaves the player
 * untouched.
 */
#include "Classes/Player/Context.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeHost.h"
#include "tests/support/FakeSocialPlugin.h"

namespace {

class ParseCloudHelperTest : public EngineTest {
protected:
    void fetch(const std::string& profileId) {
        bridge.getUserGameData(profileId);
        fakeHost.answerCloud();
    }

    // Members are initialised in this order, so both fakes are in place before the bridge is
    // fetched.
    FakeHost& fakeHost = FakeHost::install();
    FakeSocialPlugin& network = FakeSocialPlugin::install();
    Context& player = Context::getInstance();
    ParseCloudHelper& bridge = ParseCloudHelper::getInstance();
};

TEST_F(ParseCloudHelperTest, ReadsScoresFromWhateverArrives) {
    // Level2 wins over L2, leading digits are enough, and a level past the total is dropped. A
    // total that is negative or not a string gives no scores; a huge one is cut to 200.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {R"({"totalLevel":"3","Level2":"50","L2":"70","L3":"8 stars"})", {0, 50, 8}},
        {R"({"totalLevel":"2","L5":"10","Level1":5,"L1":"6"})", {0, 0}},
        {R"({"totalLevel":"-4"})", {}},
        {R"({"totalLevel":3})", {}},
        {R"({"totalLevel":"99999999999"})", std::vector(200, 0)},
        {"[]", {-1}},
        {"null", {-1}},
        {"{", {-1}},
    };
    for (const auto& [json, expected] : cases) {
        // The -1 shows that text which is not a JSON object leaves the scores untouched.
        std::vector scores{-1};
        EXPECT_EQ(ParseCloudHelper::convertJsonStrToVec(json, scores), expected != std::vector{-1}) << json;
        EXPECT_EQ(scores, expected) << json;
    }
}

TEST_F(ParseCloudHelperTest, ThePlayersRecordIsMergedAndSentBack) {
    network.connect();
    player.setPassedMaxMission(25);
    // Index 1 is level 2, so this 900 beats the cloud's 5, while level 10 comes from the cloud.
    // The second fetch must cause no second upload.
    player.updateMissionHighScores(1, 900);
    fakeHost.cloud["me"] = {"me", 30, R"({"L10":"70","L2":"5","totalLevel":"200"})"};
    fetch("me");
    fetch("me");

    EXPECT_EQ(player.getPassedMaxMission(), 30);
    ASSERT_EQ(fakeHost.uploads.size(), 1u);
    EXPECT_EQ(fakeHost.uploads[0].passedMax, 30);
    EXPECT_EQ(fakeHost.uploads[0].gameJson, R"({"L10":"70","L2":"900","totalLevel":"200"})");
}

TEST_F(ParseCloudHelperTest, FriendsRecordsAreKeptApartFromThePlayers) {
    network.connect();
    fakeHost.cloud["ann"] = {"ann", 40, R"({"L2":"70","totalLevel":"2"})"};
    fakeHost.cloud["bob"] = {"bob", 201, "broken"};
    for (const char* id : {"ann", "bob", "cy"})
        bridge.addFriendProfileId(id);
    fakeHost.answerCloud();

    EXPECT_EQ(bridge.getUserMaxLevel("ann"), 40);
    EXPECT_EQ(bridge.getUserHighScore("ann", 2), 70);
    EXPECT_EQ(bridge.getUserHighScore("ann", 3) + bridge.getUserHighScore("ann", 0) + bridge.getUserHighScore("bob", 1),
              0);
    EXPECT_EQ(bridge.getUserMaxLevel("bob"), 1);
    EXPECT_EQ(bridge.getUserMaxLevel("cy"), 1);
    EXPECT_EQ(player.getPassedMaxMission() + player.getMissionHighScoreByID(2), 0);
    EXPECT_TRUE(fakeHost.uploads.empty());
}

TEST_F(ParseCloudHelperTest, UploadsGoToWhoeverIsOrLastWasLoggedIn) {
    bridge.saveGameLevelData(); // nobody
    engine::store().setString("KLV_FB_CURRENT_USER_ID", "earlier");
    bridge.saveGameLevelData();
    network.hasSession = true;
    // An open session whose user is not known uploads nothing, not even to the stored id.
    bridge.saveGameLevelData(); // somebody, not yet known
    network.connect();
    fetch("me"); // no data, so the first upload follows

    ASSERT_EQ(fakeHost.uploads.size(), 2u);
    EXPECT_EQ(fakeHost.uploads[0].profileId, "earlier");
    EXPECT_EQ(fakeHost.uploads[1].profileId, "me");
    EXPECT_EQ(fakeHost.uploads[1].gameJson, R"({"totalLevel":"200"})");
    EXPECT_EQ(player.getGoldCoin(), 0);
}

TEST_F(ParseCloudHelperTest, TheEmailCountsAsCollectedOnceItsUploadSucceeds) {
    fakeHost.completeUpload();
    player.setIsCollectionFBAccount(true);
    // A failed upload leaves the collection pending, so the next success counts; the success at
    // the start had nothing pending.
    fakeHost.failUpload();
    EXPECT_FALSE(player.getIsFBAccountCollected());
    fakeHost.completeUpload();
    EXPECT_TRUE(player.getIsFBAccountCollected());
    EXPECT_FALSE(player.getIsCollectionFBAccount());
}

} // namespace
