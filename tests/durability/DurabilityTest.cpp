// What a profile saves survives a kill at any moment, a full disk, a folder that cannot be written and a damaged file.
// The real game runs in child processes. QUILLBROOK_KILLS=500 gives the long form.
#include "Classes/Map/BeforeMissionLayer.h"
#include "Classes/Play/PlayMainFooterNode.h"
#include "Classes/Services/PurchaseHelper.h"
#include "Classes/Shop/Storefront.h"
#include "Classes/Social/FBInviteFriendDialog.h"
#include "Classes/Social/InviteFriendContext.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/MessageBox.h"
#include "playtest/bot/Workers.h"
#include "tests/durability/DataFolderTest.h"
#include "tests/support/DamagedFile.h"
#include "tests/support/LinksFail.h"

#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/syscall.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
namespace fs = std::filesystem;

namespace {

constexpr BuyItemType kHammer = BuyItemType::HandHammer;

/// A booster that its level gives for nothing the first time, and the units that make the gift.
struct UnlockGift {
    BuyItemType type;
    int units;
};
/// One from the pre-level panel, one from the play screen's footer.
constexpr UnlockGift kPanelGift{BuyItemType::RowBooster, 1};
constexpr UnlockGift kFooterGift{BuyItemType::BonusRewarder, 2};
constexpr std::string_view kWarning = "Your progress can't be saved: ";
constexpr std::string_view kDiskFull = "the disk is full";
constexpr std::string_view kReadOnly = "the save folder is read-only";
constexpr std::string_view kSavedAfresh =
    "Your saved game was damaged, so it is saved afresh with all of your progress. "
    "The old file is kept as player.db.unreadable.";

/// A count that the game is to keep. A kill may fall between the start of a change and its end.
struct Account {
    int begun = 0;
    int done = 0;

    void change(int amount, const std::function<void()>& act) {
        begun += amount;
        act();
        done = begun;
    }
    /// The last state or the last but one; from here on, that is the truth.
    void settle(int found, std::string_view what) {
        EXPECT_TRUE(found == begun || found == done) << what << ": " << found << ", not " << done << " or " << begun;
        begun = done = found;
    }
};

/// Kept in memory that outlives the child.
struct Books {
    Account coinsPaidFor;
    Account bestScore;
};

/// The coins from the store: in the purse or spent on hammers.
int countCoinsDelivered() {
    int coins = player().getGoldCoin() +
                player().getPropCount(kHammer) / g_buyItemUnitArray[kHammer] * g_buyItemGoldCostArray[kHammer];
    for (std::size_t tier = 0; tier < kInviteTiers.size(); ++tier)
        coins -= InviteFriendContext::getInstance().isUsed(tier) ? kInviteTiers[tier].coins : 0;
    return coins;
}

int countCoinsOwed() {
    const std::string owed = store().getString("testStore.undelivered");
    int coins = 0;
    for (const std::string_view productId : split(owed, ','))
        coins += g_buyCoinNumArray[toIndex(findCoinPack(productId))];
    return coins;
}

/// What a profile's folder holds once its damaged file is set aside: nothing is left over from the writing.
const auto kFreshBesideDamaged = UnorderedElementsAre("player.db", "player.db.lock", "player.db.unreadable");

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

/// Permissions bind the superuser too after this.
void dropPrivileges() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
    ASSERT_EQ(syscall(SYS_capset, &header, none), 0);
}

class DurabilityTest : public DataFolderTest {
protected:
    void buyCoins() {
        PurchaseHelper::getInstance().buyItemUseCash(BuyCoinType::Gold10);
        m_visitor.waitFor("message_accept");
        m_books.coinsPaidFor.change(10, [this] { m_game.robot().tap("message_accept"); });
        m_game.robot().stepFrame();
    }
    void buyHammers() {
        Storefront shop(*director().getRunningScene(),
                        [](BuyItemType type) { player().addPropsPurchased(type, g_buyItemUnitArray[type]); });
        shop.showBuyItemPanel(kHammer);
        m_visitor.tap("buynow");
        heedWarning();
        m_visitor.dismissWith("close");
    }
    void claimReward() {
        auto& invites = InviteFriendContext::getInstance();
        invites.updateInviteNum(kInviteTiers.back().friendsNeeded, false);
        const auto dialog = openDialog(*director().getRunningScene(), FBInviteFriendDialog::create(), 1);
        for (std::size_t tier = 0; tier < kInviteTiers.size(); ++tier) {
            if (invites.canClaim(tier)) {
                m_visitor.tap(fmt::format("use{}_btn", tier + 1));
                break;
            }
        }
        dialog->removeFromParent();
    }
    /// Only a young profile gets them.
    void openGiftLevels() {
        Mission level;
        level.missionId = g_buyItemUnlockLevelArray[kPanelGift.type];
        BeforeMissionLayer::create([] {})->initMissionData(&level);
        PlayMainFooterNode::create(g_buyItemUnlockLevelArray[kFooterGift.type], {});
    }
    void saveScore() {
        m_books.bestScore.change(1, [this] { player().updateMissionHighScores(0, m_books.bestScore.begun); });
    }
    void playRound() {
        openGiftLevels();
        buyCoins();
        heedWarning();
        claimReward();
        heedWarning();
        buyHammers();
        saveScore();
        heedWarning();
    }
    /// The first save of a run that fails says why, in a box that is in the way until it is closed.
    void heedWarning() {
        const auto text = m_game.robot().find<Label>("message_text");
        if (text && text->getText().starts_with(kWarning)) {
            m_warnings.push_back(text->getText());
            m_visitor.dismissWith("message_ok");
        }
    }

    void checkBooks() {
        m_game.restart();
        EXPECT_EQ(store().getNotice(), "");
        EXPECT_EQ(player().getIsAdFreeTipAllowed(), countCoinsDelivered() == 0) << "the first purchase ends the ads";
        m_books.coinsPaidFor.settle(countCoinsDelivered() + countCoinsOwed(), "coins paid for");
        m_books.bestScore.settle(player().getMissionHighScoreByID(1), "best score");
        for (const UnlockGift& gift : {kPanelGift, kFooterGift})
            EXPECT_EQ(player().getPropCount(gift.type), player().isPropGived(gift.type) ? gift.units : 0)
                << "the gift of booster " << toIndex(gift.type) << " is paid once, and marked as paid";
        m_game.quit();
    }

    /// The game must start and play on while its saves fail, and must keep its books if a few get through. The
    /// player is told once in a run, though every save fails.
    void playWhileSavesFail(std::string_view reason) {
        const Books saved = m_books;
        m_warnings.clear();
        launchToTitle();
        EXPECT_EQ(player().getMissionHighScoreByID(1), saved.bestScore.done);
        EXPECT_EQ(countCoinsDelivered(), saved.coinsPaidFor.done);
        playRound();
        playRound();
        EXPECT_THAT(m_warnings, ElementsAre(fmt::format("{}{}.", kWarning, reason)));
        m_game.quit();
        m_books.bestScore.done = saved.bestScore.done;
        m_books.coinsPaidFor.done = saved.coinsPaidFor.done;
    }
    void playWhileSavesWork() {
        m_warnings.clear();
        launchToTitle();
        playRound();
        EXPECT_THAT(m_warnings, IsEmpty());
        checkBooks();
    }

    /// The same player, whose file reads whole but takes no write: the first save meets the damage.
    void damageAPlayerWellOn() {
        saveAPlayerWellOn();
        damagePage(m_profile, "sqlite_autoindex_settings_1");
    }
    /// Gives the game's small settings, two settings of other keys and the record a leaf of the table each, in that
    /// order, as a profile that has long been played may have them.
    void spreadOverLeaves() {
        constexpr int kFillers = 2;
        constexpr std::size_t kFillerSize = 4000; // too large to share a leaf, too small to need more than one
        SQLite::Database profile(m_profile, SQLite::OPEN_READWRITE);
        for (int filler = 0; filler < kFillers; ++filler)
            profile.exec(
                fmt::format("INSERT INTO settings VALUES ('filler{}', '{}')", filler, std::string(kFillerSize, 'f')));
        profile.exec(fmt::format("INSERT OR REPLACE INTO settings SELECT key, value FROM settings WHERE key = '{}'",
                                 Context::kRecordKey));
    }
    /// Puts back the profiles folder as it was when kept.
    void restoreProfiles(const fs::path& kept) {
        fs::remove_all(m_profiles);
        fs::copy(kept, m_profiles, fs::copy_options::recursive);
    }
    /// A launch after everything was saved: there is nothing to tell.
    void launchWhole(int coins) {
        EXPECT_THAT(launchReadingBoxes(), IsEmpty());
        EXPECT_EQ(store().getNotice(), "");
        EXPECT_EQ(player().getPassedMaxMission(), kLevelReached);
        EXPECT_EQ(player().getGoldCoin(), coins);
        m_game.quit();
    }

    fs::path m_profiles = m_folder.getPath() + "/profiles";
    fs::path m_profile = m_profiles / "player.db";
    Books& m_books = *static_cast<Books*>(mapSharedMemory(sizeof(Books)));
    std::vector<std::string> m_warnings;
};

/// The same on a disk that makes hard links and on one that has none, where each link this process makes fails.
class DurabilityOnEveryDiskTest : public DurabilityTest, public testing::WithParamInterface<bool> {
protected:
    const LinksFail m_linksFail{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(, DurabilityOnEveryDiskTest, testing::Bool(),
                         [](const auto& linksFail) { return linksFail.param ? "WithoutLinks" : "WithLinks"; });

TEST_F(DurabilityTest, KillsWhileSavingAndBuyingLoseNothingAndDoubleNothing) {
    // Profiles are young, because only they have ads to end and rewards to claim.
    constexpr int kKillsPerProfile = 2;
    constexpr int kChangesInARound = 80;
    const char* wanted = std::getenv("QUILLBROOK_KILLS");
    const int kills = wanted ? std::atoi(wanted) : 10;
    int killsInMidWrite = 0;
    Random dice;
    dice.seed(1);

    for (int kill = 1; kill <= kills && !HasFailure(); ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        fs::create_directories(m_profiles);
        const int changes = 1 + dice.below(kChangesInARound);
        const int status = runInChild([&] {
            dieAfterChanges(m_profiles, changes);
            for (launchToTitle(); !HasFailure();)
                playRound();
        });
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        killsInMidWrite += fs::exists(m_profiles / "player.db-journal") ? 1 : 0;
        checkBooks();

        if (kill % kKillsPerProfile == 0) {
            launchToTitle();
            EXPECT_EQ(countCoinsDelivered(), m_books.coinsPaidFor.done);
            m_game.quit();
            fs::remove_all(m_profiles);
            m_books = {};
        }
    }
    if (!HasFailure())
        fmt::print("{} kills, {} of them inside a transaction\n", kills, killsInMidWrite);
}

TEST_F(DurabilityTest, AFullOrReadOnlyDiskLosesNothingAlreadySaved) {
    const int status = runInChild([this] {
        mountSmallDisk(m_folder.getPath());
        playWhileSavesWork();
        // With a little room left, a save fails halfway.
        constexpr std::uintmax_t kPage = 4096;
        const fs::path filler = m_folder.getPath() + "/filler";
        for (const std::uintmax_t room : {0 * kPage, kPage, 2 * kPage, 3 * kPage}) {
            const std::string bytes(fs::space(m_profiles).available - room, 'x');
            std::ofstream(filler) << bytes;
            playWhileSavesFail(kDiskFull);
            checkBooks();
            fs::remove(filler);
        }
        playWhileSavesWork();

        ASSERT_EQ(mount(nullptr, m_folder.getPath().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
        playWhileSavesFail(kReadOnly);
        checkBooks();
    });
    if (WEXITSTATUS(status) == kNoMountsHere)
        GTEST_SKIP() << "this system lets no process mount a disk of its own";
    EXPECT_EQ(status, 0);
}

TEST_F(DurabilityTest, AFolderThatMayNotBeWrittenLosesNothingAlreadySaved) {
    const auto allowWriting = [this](fs::perm_options change) {
        for (const fs::path& folder : {m_profiles, m_profiles.parent_path()})
            fs::permissions(folder, fs::perms::owner_write, change);
    };
    playWhileSavesWork();
    allowWriting(fs::perm_options::remove);
    EXPECT_EQ(runInChild([this] {
                  dropPrivileges();
                  playWhileSavesFail(kReadOnly);
              }),
              0);
    allowWriting(fs::perm_options::add);
    checkBooks();
    EXPECT_EQ(m_books.bestScore.done, 1) << "the folder was not read-only after all";
    playWhileSavesWork();
}

/// The record is the value of "data". What the load takes from a damaged one is what it took before: the fields in
/// front of the damage.
TEST_F(DurabilityTest, ARecordThatDoesNotReadWholeIsCopiedAsideBeforeTheNextSave) {
    saveAPlayerWellOn();
    const auto unsealed = [this] {
        return ContextSaveBlob::unseal(SQLite::Database(m_profile)
                                           .execAndGet("SELECT value FROM settings WHERE key = "
                                                       "'data'")
                                           .getString());
    };
    const std::string record = unsealed();
    const std::string damagedCount =
        ContextSaveBlob::seal(record.substr(0, record.find(" 200 ")) + " x" + record.substr(record.find(" 200 ") + 4));
    const struct {
        std::string_view damage;
        std::string expression;
        int level;
        int coins;
    } cases[] = {
        {"one character", "substr(value, 1, length(value) / 2) || '!' || substr(value, length(value) / 2 + 2)", 0, 0},
        {"a number that is not one", fmt::format("'{}'", damagedCount), kLevelReached, kCoinsOwned},
        {"a value that is not text", "zeroblob(40)", 0, 0},
        {"an empty value", "''", 0, 0},
    };
    const std::string whole = bytesOf(m_profile);
    for (const auto& wrong : cases) {
        SCOPED_TRACE(wrong.damage);
        std::ofstream(m_profile, std::ios::binary) << whole;
        rewriteSetting(m_profile, "data", wrong.expression);
        const std::string damaged = bytesOf(m_profile);

        m_game.restart();
        m_game.robot().stepFrame();
        EXPECT_THAT(readBoxes(), ElementsAre("Your saved game was damaged, so what could be read of it is kept. A copy "
                                             "of the old file is kept as player.db.damaged."));
        m_visitor.waitFor("play");
        EXPECT_EQ(player().getPassedMaxMission(), wrong.level);
        EXPECT_EQ(player().getGoldCoin(), wrong.coins);
        EXPECT_TRUE(bytesOf(m_profile.string() + ".damaged") == damaged) << "the copy is the file as it was found";
        earnAndRestart();
        m_game.quit();
        EXPECT_FALSE(fs::exists(m_profile.string() + ".damaged-2"));
        fs::remove(m_profile.string() + ".damaged");
    }
}

/// A record stored as bytes that read whole is no damage; a file without one is a new game.
TEST_F(DurabilityTest, OnlyARecordThatDoesNotReadWholeIsDamage) {
    saveAPlayerWellOn();
    const auto launchWithoutDamage = [this](int level) {
        launchToTitle();
        EXPECT_EQ(player().getPassedMaxMission(), level);
        EXPECT_THAT(readBoxes(), IsEmpty());
        EXPECT_EQ(store().getNotice(), "");
        m_game.quit();
        EXPECT_FALSE(fs::exists(m_profile.string() + ".damaged"));
    };
    rewriteSetting(m_profile, "data", "CAST(value AS BLOB)");
    launchWithoutDamage(kLevelReached);
    SQLite::Database(m_profile, SQLite::OPEN_READWRITE).exec("DELETE FROM settings WHERE key = 'data'");
    launchWithoutDamage(0);
}

/// A journal that a crash left beside it just after SQLite made it, empty or with a header of zeros, holds nothing to
/// play back, and is no reason to keep the damaged file.
TEST_F(DurabilityTest, AProfileThatReadsButCannotBeWrittenIsWrittenAfresh) {
    constexpr std::size_t kJournalHeader = 512;
    const struct {
        std::string_view beside;
        std::optional<std::string> journal;
    } cases[] = {
        {"no journal", std::nullopt},
        {"an empty journal", ""},
        {"a journal whose header is zero", std::string(kJournalHeader, '\0')},
    };
    damageAPlayerWellOn();
    const fs::path damaged = m_folder.getPath() + "/damaged";
    fs::copy(m_profiles, damaged, fs::copy_options::recursive);
    for (const auto& beside : cases) {
        SCOPED_TRACE(beside.beside);
        restoreProfiles(damaged);
        if (beside.journal)
            std::ofstream(m_profile.string() + "-journal", std::ios::binary) << *beside.journal;
        launchToTitle();
        EXPECT_EQ(player().getPassedMaxMission(), kLevelReached);
        EXPECT_THAT(readBoxes(), IsEmpty()) << "the damage shows only at the first save";
        player().addGoldCoin(1);
        EXPECT_THAT(readBoxes(), ElementsAre(kSavedAfresh));
        earnAndRestart();
        EXPECT_EQ(player().getPassedMaxMission(), kLevelReached);
        EXPECT_EQ(player().getGoldCoin(), kCoinsOwned + 3);
        m_game.quit();
        EXPECT_THAT(namesIn(m_profiles), kFreshBesideDamaged);
    }
}

/// With settings beside it, a profile spans several leaves of its table, and the record, written last at every save,
/// is on the last. Damage to another leaf loses only the settings on it, and the fresh file is written at that launch.
TEST_F(DurabilityTest, ADamagedProfileKeepsItsProgressWhereTheRecordStillReads) {
    saveAPlayerWellOn();
    spreadOverLeaves();
    const struct {
        std::string_view damage;
        std::string_view keyOnLeaf;
        std::string_view told;
        int level;
        int coins;
    } cases[] = {
        {"a leaf of the game's small settings", "isSoundEffectOn", kSavedAfresh, kLevelReached, kCoinsOwned},
        {"a leaf of other settings", "filler1", kSavedAfresh, kLevelReached, kCoinsOwned},
        {"the record's leaf", Context::kRecordKey,
         "Your saved game could not be read, so a new one begins. The old file is kept as player.db.unreadable.", 0, 0},
    };
    const std::string whole = bytesOf(m_profile);
    for (const auto& wrong : cases) {
        SCOPED_TRACE(wrong.damage);
        std::ofstream(m_profile, std::ios::binary) << whole;
        fs::remove(m_profile.string() + ".unreadable");
        overwritePage(m_profile, leafHolding(m_profile, wrong.keyOnLeaf));
        const std::string damaged = bytesOf(m_profile);

        // What still reads is written afresh at the first save; a lost record is set aside at the launch.
        std::vector<std::string> told = launchReadingBoxes();
        EXPECT_EQ(player().getPassedMaxMission(), wrong.level);
        EXPECT_EQ(player().getGoldCoin(), wrong.coins);
        player().addGoldCoin(1);
        const std::vector<std::string> atTheSave = readBoxes();
        told.insert(told.end(), atTheSave.begin(), atTheSave.end());
        EXPECT_THAT(told, ElementsAre(wrong.told)) << "the player is told once";
        earnAndRestart();
        EXPECT_EQ(player().getPassedMaxMission(), wrong.level);
        m_game.quit();
        EXPECT_TRUE(bytesOf(m_profile.string() + ".unreadable") == damaged) << "the damaged file is kept as found";
    }
}

/// Until the fresh file is whole the damaged one stays in its place, so a kill at any step of writing it afresh loses
/// nothing, and the player hears once that the file was written afresh: when it was or, when the kill fell before the
/// telling, at the next launch. The first save meets damage to the index; the launch meets damage to a leaf of the
/// table, and writes afresh what still reads.
TEST_P(DurabilityOnEveryDiskTest, AKillWhileADamagedProfileIsWrittenAfreshLosesNothing) {
    constexpr int kHandfulOfSteps = 5;
    /// In memory that outlives the child.
    struct Heard {
        int changes = 0;
        int savedAfresh = 0;
        int otherNotices = 0;
    };
    Heard& heard = *static_cast<Heard*>(mapSharedMemory(sizeof(Heard)));
    const auto hearOf = [&heard](std::string_view notice) {
        if (!notice.empty())
            ++(notice == kSavedAfresh ? heard.savedAfresh : heard.otherNotices);
    };
    const std::pair<std::string_view, std::function<void()>> damages[] = {
        {"the first save", [this] { damagePage(m_profile, "sqlite_autoindex_settings_1"); }},
        {"the launch",
         [this] {
             spreadOverLeaves();
             overwritePage(m_profile, leafHolding(m_profile, "isSoundEffectOn"));
         }},
    };
    saveAPlayerWellOn();
    const fs::path whole = m_folder.getPath() + "/whole";
    fs::copy(m_profiles, whole, fs::copy_options::recursive);
    for (const auto& [foundAt, damage] : damages) {
        SCOPED_TRACE(fmt::format("the damage found at {}", foundAt));
        restoreProfiles(whole);
        damage();
        const fs::path damaged = m_folder.getPath() + "/damaged";
        fs::remove_all(damaged);
        fs::copy(m_profiles, damaged, fs::copy_options::recursive);
        // The save changes only a best score, so that what the next launch shows can only be what was there before.
        const auto saveOnceInChild = [&](int changesToDieAfter) {
            restoreProfiles(damaged);
            heard = {};
            return runInChild([&] {
                const std::atomic<int>& changes = dieAfterChanges(m_profiles, changesToDieAfter);
                std::ranges::for_each(launchReadingBoxes(), hearOf);
                store().setNoticeHandler([&hearOf](std::string_view notice) {
                    hearOf(notice);
                    showMessageBox(notice, "Alert");
                });
                saveScore();
                heard.changes = changes;
            });
        };
        ASSERT_EQ(saveOnceInChild(0), 0);
        const int steps = heard.changes;
        ASSERT_GT(steps, kHandfulOfSteps) << "each durable step of the save is a change in the folder";

        for (int step = 1; step <= steps; ++step) {
            SCOPED_TRACE(fmt::format("killed after change {} of {}", step, steps));
            const int status = saveOnceInChild(step);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
                << "the save made fewer changes than counted";
            std::vector<std::string> told(heard.savedAfresh, std::string(kSavedAfresh));
            told.insert(told.end(), heard.otherNotices, "another notice");
            const auto hear = [&told](const std::vector<std::string>& boxes) {
                told.insert(told.end(), boxes.begin(), boxes.end());
            };

            hear(launchReadingBoxes());
            EXPECT_EQ(player().getPassedMaxMission(), kLevelReached);
            EXPECT_EQ(player().getGoldCoin(), kCoinsOwned);
            player().addGoldCoin(1);
            hear(readBoxes());
            EXPECT_THAT(told, ElementsAre(kSavedAfresh)) << "the player is told once";
            launchWhole(kCoinsOwned + 1);
            EXPECT_THAT(namesIn(m_profiles), kFreshBesideDamaged);
        }
    }
}

/// A disk too full for the fresh file leaves the damaged one in its place, and the player is told only that the disk
/// is full; once there is room, the next save writes the fresh file.
TEST_P(DurabilityOnEveryDiskTest, ADamagedProfileStaysWhileTheDiskIsTooFullToWriteItAfresh) {
    const int status = runInChild([this] {
        mountSmallDisk(m_folder.getPath());
        damageAPlayerWellOn();
        const fs::path damaged = m_folder.getPath() + "/damaged";
        fs::copy(m_profiles, damaged, fs::copy_options::recursive);
        // The fresh file takes three pages at the least, so with less room it fails partway, wherever that is. Where
        // links fail the damaged file's copy takes its room too, so with room for the fresh file only the copy fails.
        constexpr std::uintmax_t kPage = 4096;
        const std::uintmax_t copy = GetParam() ? fs::file_size(m_profile) : 0;
        const fs::path filler = m_folder.getPath() + "/filler";
        for (std::uintmax_t room = 0; room < 3 * kPage + copy; room += kPage) {
            SCOPED_TRACE(fmt::format("{} bytes of room", room));
            restoreProfiles(damaged);
            launchToTitle();
            std::ofstream(filler) << std::string(fs::space(m_profiles).available - room, 'x');
            saveScore();
            EXPECT_THAT(readBoxes(), ElementsAre(fmt::format("{}{}.", kWarning, kDiskFull)));

            EXPECT_THAT(launchReadingBoxes(), IsEmpty());
            EXPECT_EQ(player().getPassedMaxMission(), kLevelReached);
            EXPECT_EQ(player().getGoldCoin(), kCoinsOwned);
            fs::remove(filler);
            player().addGoldCoin(1);
            EXPECT_THAT(readBoxes(), ElementsAre(kSavedAfresh));
            m_game.quit();
            launchWhole(kCoinsOwned + 1);
            EXPECT_THAT(namesIn(m_profiles), kFreshBesideDamaged);
        }
    });
    if (WEXITSTATUS(status) == kNoMountsHere)
        GTEST_SKIP() << "this system lets no process mount a disk of its own";
    EXPECT_EQ(status, 0);
}

} // namespace
