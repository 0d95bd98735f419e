/*
 * Plays purchases, cloud saves and analytics through a desktop host that keeps its files in a
 * temporary folder, and checks what a kill or a failing disk leaves behind. The fixture sets the
 * host up at the start and after each relaunch, while the folder stays, so progress found
 * afterwards came from the files. Answers arrive in a later frame, so the tests step the robot
 * between asking and checking.
 */
#include "desktop/DesktopHost.h"

#include "Classes/Player/Context.h"
#include "Classes/Services/ParseCloudHelper.h"
#include "Classes/Services/PurchaseHelper.h"
#include "engine/core/Json.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeSocialPlugin.h"
#include "tests/support/FileSizeLimit.h"

#include <algorithm>
#include <fstream>
#include <thread>

using namespace engine;

namespace {

class DesktopHostTest : public EngineTest {
protected:
    DesktopHostTest() { setUpHost(); }

    static Context& player() { return Context::getInstance(); }
    static PurchaseHelper& shop() { return PurchaseHelper::getInstance(); }
    static ParseCloudHelper& bridge() { return ParseCloudHelper::getInstance(); }

    /// Nothing is saved on the way out, so this is as good as a kill.
    void killAndRelaunch() {
        restart();
        setUpHost();
    }
    void checkPurchases() {
        shop().checkPurchasedItems();
        robot().stepFrame();
    }
    // A failed assertion leaves only this helper, not the test. The half second lets the
    // confirmation box come up, so that `answer` finds its buttons.
    void askToBuy(BuyCoinType pack) {
        ASSERT_TRUE(shop().buyItemUseCash(pack));
        robot().step(0.5f);
    }
    /// Leaves the game before the frame in which the store would report.
    void answer(std::string_view button) { ASSERT_TRUE(robot().tap(button)); }

private:
    void setUpHost() {
        loadSheets();
        provide<Host>(std::make_unique<DesktopHost>(tempFolder(), "me"));
        FakeSocialPlugin::install().connect();
    }
};

// The declined pack must add nothing: 60 coins, not 70. The same 60 after the relaunch shows that
// the credit was saved and is not paid again.
TEST_F(DesktopHostTest, TheStoreCreditsWhatIsConfirmedOnce) {
    askToBuy(BuyCoinType::Gold10);
    answer("message_decline");
    robot().step(0.5f);
    askToBuy(BuyCoinType::Gold60);
    answer("message_accept");
    checkPurchases();
    EXPECT_EQ(player().getGoldCoin(), 60);
    EXPECT_FALSE(shop().getIsInBuyingProcess());

    killAndRelaunch();
    checkPurchases();
    EXPECT_EQ(player().getGoldCoin(), 60);
}

// Each kill falls between the player's consent and the credit, so the store owes 10 + 150 = 160.
// The first check pays both packs, and the check after the next relaunch must add nothing.
TEST_F(DesktopHostTest, PurchasesThatAKillInterruptsAreDeliveredOnce) {
    for (const auto pack : {BuyCoinType::Gold10, BuyCoinType::Gold150}) {
        askToBuy(pack);
        answer("message_accept");
        killAndRelaunch();
    }
    ASSERT_EQ(player().getGoldCoin(), 0);
    for (int launch = 0; launch < 2; ++launch) {
        checkPurchases();
        EXPECT_EQ(player().getGoldCoin(), 160);
        killAndRelaunch();
    }
}

TEST_F(DesktopHostTest, ACreditThatCannotBeSavedIsNeitherLostNorDoubled) {
    int bought = 0;
    for (const bool savesLater : {false, true}) {
        askToBuy(BuyCoinType::Gold10);
        answer("message_accept");
        bought += 10;
        {
            // No file can grow while this lives, so the credit reaches only the coins in memory,
            // and the second check must not repeat it. In the first round 10 coins fall to 0 at
            // the kill and are delivered again; in the second, 20 are saved by hand and stay 20.
            const FileSizeLimit full(0);
            robot().stepFrame();
            checkPurchases();
        }
        EXPECT_EQ(player().getGoldCoin(), bought);
        if (savesLater)
            player().Save();

        killAndRelaunch();
        EXPECT_EQ(player().getGoldCoin(), savesLater ? bought : bought - 10);
        checkPurchases();
        EXPECT_EQ(player().getGoldCoin(), bought);
    }
}

TEST_F(DesktopHostTest, APurchaseThatCannotBeRecordedFailsForGood) {
    askToBuy(BuyCoinType::Gold10);
    {
        const FileSizeLimit full(0);
        robot().tap("message_accept");
    }
    EXPECT_FALSE(shop().getIsInBuyingProcess());
    player().Save();
    killAndRelaunch();
    checkPurchases();
    EXPECT_EQ(player().getGoldCoin(), 0);
}

TEST_F(DesktopHostTest, AFreshInstallGetsItsProgressBackInsteadOfOverwritingIt) {
    LocalCloud elsewhere(tempFolder(), "me");
    ASSERT_TRUE(elsewhere.save("me", {30, R"({"L1":"500","L2":"700","totalLevel":"200"})"}));
    player().setPassedMaxMission(1);
    player().updateMissionHighScores(0, 900);
    // This upload comes before the record was read and must not replace level 30 with 1. The merge
    // goes level by level: L1 takes the local 900 over 500, and L2 keeps its 700.
    bridge().saveGameLevelData();

    bridge().getUserGameData("me");
    EXPECT_EQ(player().getPassedMaxMission(), 1) << "the answer comes later";
    robot().stepFrame();
    EXPECT_EQ(player().getPassedMaxMission(), 30);
    EXPECT_EQ((*elsewhere.load("me"))->gameJson, R"({"L1":"900","L2":"700","totalLevel":"200"})");
}

TEST_F(DesktopHostTest, OnlyAMissingRecordLeadsToTheFirstUpload) {
    player().setPassedMaxMission(7);
    const std::string file = tempFolder() + "/network.db";
    // A folder in the file's place makes the read fail, which must not pass for a missing record:
    // the level stays 1. Once the folder is gone the record really is missing, and the 7 is
    // uploaded.
    std::filesystem::create_directory(file);
    bridge().getUserGameData("me");
    robot().stepFrame();
    EXPECT_EQ(bridge().getUserMaxLevel("me"), 1);

    std::filesystem::remove(file);
    bridge().getUserGameData("me");
    robot().stepFrame();
    EXPECT_EQ(LocalCloud(tempFolder(), "ann").load("me")->value().passedMax, 7);
}

TEST_F(DesktopHostTest, AProfileWritesOnlyItsOwnRecordAndSurvivesABadDisk) {
    const std::string name = "o'); DROP TABLE cloud_saves; --";
    LocalCloud cloud(tempFolder(), name);
    EXPECT_TRUE(cloud.save(name, {3, "{}"}));
    EXPECT_FALSE(cloud.save("me", {9, "{}"}) || cloud.saveEmail("me", "a@example.org"));
    EXPECT_FALSE(*cloud.load("me"));

    // The temporary limit lives to the end of the full expression, so it covers the save after the
    // comma.
    const bool isSavedOnFullDisk = (FileSizeLimit(0), cloud.save(name, {4, "{}"}));
    EXPECT_FALSE(isSavedOnFullDisk);
    EXPECT_EQ(cloud.load(name)->value().passedMax, 3);
    EXPECT_FALSE(LocalCloud(tempFolder() + "/missing", "me").save("me", {}));
}

TEST_F(DesktopHostTest, UploadsAtTheSameTimeLoseNothing) {
    constexpr int kLevels = 12;
    // Each upload scores only its highest level and gives 0 for those below. All twelve hundreds
    // survive only if an upload is merged with the stored record in one step that the other thread
    // cannot split.
    const auto uploadFrom = [this](int first) {
        LocalCloud cloud(tempFolder(), "me");
        for (int level = first; level <= kLevels; level += 2) {
            std::vector scores(level, 0);
            scores.back() = 100;
            EXPECT_TRUE(cloud.save("me", {level, toJsonObject(ParseCloudHelper::makeGameMap(scores))}));
        }
    };
    std::thread odd(uploadFrom, 1);
    uploadFrom(2);
    odd.join();

    bridge().getUserGameData("me");
    robot().stepFrame();
    EXPECT_EQ(std::ranges::count(player().getMissionHighScores(), 100), kLevels);
}

TEST_F(DesktopHostTest, AnalyticsAreJsonLinesInBoundedFiles) {
    // The line break has to be escaped, or reading line by line would meet half an object. The 600
    // events carry over 600,000 characters, enough to need the second file, whose absence would
    // make the size check throw.
    const std::string params = toJsonObject({{"text", "two\nlines" + std::string(1000, '.')}});
    for (int i = 0; i < 600; ++i)
        host().logEventWithParams(std::to_string(i), params);

    for (const char* name : {"/analytics.jsonl", "/analytics.old.jsonl"})
        EXPECT_LE(std::filesystem::file_size(tempFolder() + name), AnalyticsFile::kMaxBytes);
    std::ifstream file(tempFolder() + "/analytics.jsonl");
    Json last;
    for (std::string line; std::getline(file, line);)
        last = *Json::parse(line);
    EXPECT_EQ(last["event"].asString(), "599");
    EXPECT_EQ(last["params"].dump(), params);
}

} // namespace
