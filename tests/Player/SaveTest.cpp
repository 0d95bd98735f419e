/*
 * Checks how the player's state is written, read back and repaired. The record is a row of
 * numbers: nine scalars, then tables that each begin with their length; it is scrambled and turned
 * into base64 before it is stored. Some tests start the program on a chosen record with
 * launchWith() and ask the player what survived. Others change the player and restart without
 * calling Save(), so the change must have stored itself.
 */
#include "Classes/Player/BuildKeys.h"
#include "Classes/Player/CDes32.h"
#include "Classes/Sound/SoundHelper.h"
#include "engine/core/Text.h"
#include "tests/Player/PlayerTest.h"

using namespace engine;

namespace {

using SaveTest = PlayerTest;

/// Every field with a value of its own; the level tables are short.
const std::string kScalars = "3 11 12 40 25 1 0 1 13";
// Each table follows its length: five tables of one value, then one of two high scores.
const std::string kLevelTables = " 1 2 1 3 1 4 1 5 1 6 2 700 800";
// Two pairs of item and count: 4 of item 1 and 9 of item 7.
const std::string kOwned = " 2 1 4 7 9";
const std::string kItemTables = " 11 1 0 0 0 0 0 0 0 0 0 0 11 0 1 0 0 0 0 0 0 0 0 0 11 0 0 1 0 0 0 0 0 0 0 0";
// The end holds one level type, 2, and one guide entry, 30 with the value 1.
const std::string kRecord = kScalars + kLevelTables + kOwned + kItemTables + " 1 2 1 30 1";

TEST_F(SaveTest, TheRecordKeepsItsFormat) {
    ContextSaveBlob expected{.m_lives = 3,
                             .m_lifeInfiniteEnd = 11,
                             .m_lastLifeChangeTime = 12,
                             .m_goldCoin = 40,
                             .m_passedMaxMission = 25,
                             .m_facebookLoginCoinGived = 1,
                             .m_isAdAllowed = false,
                             .m_isFBAccountCollected = true,
                             .m_lastExitGameTime = 13,
                             .m_missionGrades{2},
                             .m_missionFailCounter{3},
                             .m_missionSuccessCounter{4},
                             .m_missionBaseEasyP{5},
                             .m_missionCalculatedHardP{6},
                             .m_missionHighScores{700, 800},
                             .m_propsPurchased{{1, 4}, {7, 9}},
                             .m_propsActived{1},
                             .m_propGived{0, 1},
                             .m_propsUnlockShowed{0, 0, 1},
                             .m_guideShowMap{{30, 1}}};
    // Set by itself so that the other levels keep their default type.
    expected.m_missionTypes[0] = 2;

    // The fixed text pins the format that is read, toText() the one that is written; both must
    // give the same record.
    for (const std::string& text : {kRecord, expected.toText()}) {
        ContextSaveBlob read;
        EXPECT_TRUE(read.readText(text, kStartTime));
        EXPECT_TRUE(read == expected) << read.toText();
    }
}

TEST_F(SaveTest, AFreshPlayerIsStoredScrambledInBase64) {
    EXPECT_TRUE(player().isBossMission(35) && !player().isBossMission(36));
    player().Save();
    std::string text = decodeBase64(store().getString("data")).value();
    // Scrambling is an XOR with the key and the length, so the same step undoes it; the cast keeps
    // the low byte.
    for (char& byte : text)
        byte = static_cast<char>(byte ^ BuildKeys::kScramblerDevice ^ text.size());
    EXPECT_TRUE(text.starts_with("5 0 0 0 0 0 1 0 1800000000 200 0 0 ")) << text;
    EXPECT_TRUE(text.ends_with(" 1 1 2 0"));
}

TEST_F(SaveTest, TheScramblerKeepsItsFirstKeyAndComputesTheStandardCrc) {
    vask::CDes32::setKeyDevice(0x1234);
    const auto& scrambler = vask::CDes32::getInstanceDevice();
    vask::CDes32::setKeyDevice(0x9999);
    // AA== is one zero byte, so the result is 0 ^ key ^ 1: 0x35 means a key byte of 0x34, the low
    // byte of 0x1234. The second key would give 0x98.
    EXPECT_EQ(ContextSaveBlob::unseal("AA=="), "\x35");

    std::uint16_t crc = 0;
    for (const char digit : std::string_view("123456789"))
        crc = scrambler.UpdateCRC(crc, digit);
    // The known check value of the XMODEM CRC-16 for these nine digits.
    EXPECT_EQ(crc, 0x31C3);
}

TEST_F(SaveTest, ImpossibleValuesAreRepaired) {
    // Too many lives, a level past 200 or infinite lives lasting over a day reset lives, gold and
    // progress; exactly 86400 seconds is still accepted. Lives and levels below zero are just
    // raised to 0, and the gold stays.
    const struct {
        int lives;
        std::int64_t infiniteEnd, lastChange;
        int passed;
        std::array<int, 3> livesGoldPassed;
    } cases[] = {
        {6, 0, kStartTime, 30, {5, 0, 0}},
        {2, 0, kStartTime, 201, {5, 0, 0}},
        {2, kStartTime + 86401, kStartTime, 30, {5, 0, 0}},
        {2, kStartTime + 86400, kStartTime, 200, {2, 40, 200}},
        {-3, 0, kStartTime, -7, {0, 40, 0}},
        {2, 0, kStartTime + 5'000'000'000, 30, {2, 40, 30}}, // the clock was set back
        {2, 0, std::numeric_limits<std::int64_t>::min(), 30, {5, 40, 30}},
    };
    for (const auto& saved : cases) {
        ContextSaveBlob record;
        std::tie(record.m_lives, record.m_lifeInfiniteEnd, record.m_lastLifeChangeTime, record.m_passedMaxMission) =
            std::tie(saved.lives, saved.infiniteEnd, saved.lastChange, saved.passed);
        record.m_goldCoin = 40;
        record.m_missionGrades[0] = 3;
        launchWith(record);
        EXPECT_EQ((std::array{player().getLives(), player().getGoldCoin(), player().getPassedMaxMission()}),
                  saved.livesGoldPassed);
        EXPECT_EQ(player().getLifeCountDownTimer(), player().hasFullLives() ? 0 : 900);
        // Grades survive even in the cases that lose gold and progress.
        EXPECT_EQ(player().getMissionGradeByID(1), 3);
    }
}

TEST_F(SaveTest, DamageStopsLoadingAndKeepsWhatCameBefore) {
    const std::pair<std::string, int> textsAndHammers[] = {
        {kScalars + " 201 0", 0},
        {kScalars + " 1 x", 0},
        {kScalars + kLevelTables + " 12 7 9", 0},
        {kScalars + kLevelTables + " -1" + kItemTables + " 0 0", 0},
        {kScalars + kLevelTables + kOwned + " 10 0 0 0 0 0 0 0 0 0 0", 9},
        {kScalars + kLevelTables + kOwned + kItemTables + " 0 2000000000 1 1", 9},
    };
    // The texts break, in order, at a table longer than 200, a word in place of a number, a count
    // of 12 items, a negative count, an item table of 10 instead of 11, and a guide count far
    // beyond its data. The hammers are there when the owned items came before the break.
    for (const auto& [text, hammers] : textsAndHammers) {
        launchWith(text);
        EXPECT_EQ(player().getGoldCoin(), 40) << text;
        EXPECT_EQ(player().getPropCount(BuyItemType::HandHammer), hammers) << text;
        EXPECT_EQ(player().getLives(), 3) << "no lives are regained from a damaged record";
    }
    // The last life change it names, long ago, cannot be trusted: the wait for the next life begins at the load.
    EXPECT_EQ(player().getLifeCountTimerStr(), "15 : 00");
    player().countDownLifeTimer();
    EXPECT_EQ(player().getLives(), 3);
    // 899 seconds, a save and a load, then 1 more make up the 900: the restart must not begin the
    // wait again.
    wait(Context::kSecondsPerLife - 1);
    player().Save();
    restart();
    player().countDownLifeTimer();
    EXPECT_EQ(player().getLives(), 3);
    wait(1);
    player().countDownLifeTimer();
    EXPECT_EQ(player().getLives(), 4);

    launchWith("3 0 0 40 9999");
    EXPECT_EQ(player().getPassedMaxMission(), 0);
}

TEST_F(SaveTest, AnyFlagThatIsNotZeroIsTrue) {
    // Reading 2 or -1 straight into a bool makes a C++ stream fail, which would stop the loading
    // at the flags.
    launchWith("3 11 12 40 25 1 2 -1 13" + kLevelTables + kOwned + kItemTables + " 1 2 1 30 1");
    EXPECT_TRUE(player().getIsAdFreeTipAllowed());
    EXPECT_TRUE(player().getIsFBAccountCollected());
    EXPECT_EQ(player().getPropCount(BuyItemType::HandHammer), 9) << "loading went on past the flags";
    EXPECT_EQ(player().getGuideShow(30), 1);
}

TEST_F(SaveTest, EachChangeIsSavedByItself) {
    // The changes build on one another: 3 of Boom are added, then 1 used, which leaves 2. Grades
    // and types are updated by an index from 0 but asked for by a level from 1, so index 199 is
    // level 200.
    const std::pair<void (*)(), bool (*)()> changesAndChecks[] = {
        {[] { player().addGoldCoin(7); }, [] { return player().getGoldCoin() == 7; }},
        {[] { player().useLife(); }, [] { return player().getLives() == 4; }},
        {[] { player().receiveLifeFromFriends(1); }, [] { return player().getLives() == 5; }},
        {[] { player().setPassedMaxMission(999); }, [] { return player().getPassedMaxMission() == 200; }},
        {[] { player().updateMissionGrades(199, 2); }, [] { return player().getMissionGradeByID(200) == 2; }},
        {[] { player().updateMissionTypes(0, MissionMode::KillBoss); }, [] { return player().isBossMission(1); }},
        {[] { player().addMissionFailCounter(200); }, [] { return player().getMissionFailCounter(200) == 1; }},
        {[] { player().addPropsPurchased(BuyItemType::Boom, 3); },
         [] { return player().getPropCount(BuyItemType::Boom) == 3; }},
        {[] { player().usePropsPurchased(BuyItemType::Boom, 1); },
         [] { return player().getPropCount(BuyItemType::Boom) == 2; }},
        {[] { player().updateGuideShow(4, 1); }, [] { return player().getGuideShow(4) == 1; }},
        {[] { player().setIsSoundEffectOn(false, true); },
         [] { return !player().getIsSoundEffectOn() && !SoundHelper::getInstance().getIsSoundEffectOn(); }},
        {[] { player().updateInviteFriendStateInfo("{}"); },
         [] { return store().getString("inviteFriendInfo") == "{}"; }},
        {[] { player().addIAPBoosterUseCountNum(BuyItemType::ExtraMoves, 2); },
         [] { return store().getInt("Booster_6_UsedCounter") == 2; }},
    };
    int step = 0;
    for (const auto& [change, holds] : changesAndChecks) {
        change();
        // Whatever the change did not store is lost here.
        restart();
        EXPECT_TRUE(holds()) << "change " << step;
        ++step;
    }
}

} // namespace
