// What is saved survives a kill at any moment, a full disk, a folder that cannot be written and a damaged file. The
// real game runs in child processes. QUILLBROOK_KILLS=500 gives the long form.
#include "Classes/Map/BeforeMissionLayer.h"
#include "Classes/Play/PlayMainFooterNode.h"
#include "Classes/Player/Context.h"
#include "Classes/Services/ParseCloudHelper.h"
#include "Classes/Services/PurchaseHelper.h"
#include "Classes/Shop/Storefront.h"
#include "Classes/Social/FBInviteFriendDialog.h"
#include "Classes/Social/InviteFriendContext.h"
#include "desktop/LocalCloud.h"
#include "desktop/social/SocialNetwork.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/MessageBox.h"
#include "playtest/bot/Workers.h"
#include "playtest/game/Visitor.h"
#include "tests/support/DamagedFile.h"
#include "tests/support/SlowDisk.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace engine;
using testing::_;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Optional;
using testing::Pair;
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
constexpr int kNoMountsHere = 77;
constexpr std::string_view kWarning = "Your progress can't be saved: ";
constexpr std::string_view kDiskFull = "the disk is full";
constexpr std::string_view kReadOnly = "the save folder is read-only";
constexpr std::string_view kAfresh = "The network's file was damaged, so it begins afresh";
constexpr int kLevelReached = 25;
constexpr int kCoinsOwned = 777;
constexpr std::string_view kSavedAfresh =
    "Your saved game was damaged, so it is saved afresh with all of your progress. "
    "The old file is kept as player.db.unreadable.";

Context& player() {
    return Context::getInstance();
}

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

/// Starts the work in a child process, which ends with it.
pid_t startChild(const std::function<void()>& work) {
    std::fflush(nullptr);
    if (const pid_t child = fork(); child != 0)
        return child;
    EXPECT_NO_THROW(work());
    std::fflush(nullptr);
    _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

/// Gives the child's wait status.
int waitForChild(pid_t child) {
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

/// Runs the work in a child process, and gives its wait status.
int runInChild(const std::function<void()>& work) {
    return waitForChild(startChild(work));
}

/// False when the condition is not met in a time that no healthy run comes near.
bool waitUntil(const std::function<bool()>& condition) {
    constexpr auto kPatience = std::chrono::seconds(20);
    constexpr auto kLookAgain = std::chrono::milliseconds(1);
    for (const auto deadline = std::chrono::steady_clock::now() + kPatience; !condition();) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(kLookAgain);
    }
    return true;
}

/// Has this process killed once the files of a folder have been created, written, renamed or removed so many times;
/// with no number it is never killed. Gives the count of those changes so far. A kill at any other moment leaves the
/// same files as one of these does.
const std::atomic<int>& dieAfterChanges(const fs::path& folder, int changes = 0) {
    static std::atomic<int> changesSeen;
    static std::atomic<int> changesToDieAfter;
    changesSeen = 0;
    changesToDieAfter = changes;
    std::signal(SIGIO, [](int) {
        if (++changesSeen == changesToDieAfter)
            std::raise(SIGKILL);
    });
    constexpr int kChanges = DN_CREATE | DN_MODIFY | DN_RENAME | DN_DELETE | DN_MULTISHOT;
    EXPECT_EQ(fcntl(open(folder.c_str(), O_RDONLY), F_NOTIFY, kChanges), 0);
    return changesSeen;
}

/// What a profile's folder holds once its damaged file is set aside: nothing is left over from the writing.
const auto kFreshBesideDamaged = UnorderedElementsAre("player.db", "player.db.lock", "player.db.unreadable");

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

/// A small disk that only this process sees. Ends the process where the system allows none.
void mountSmallDisk(const std::string& folder) {
    const std::string user = fmt::format("0 {} 1", getuid());
    const std::string group = fmt::format("0 {} 1", getgid());
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        _exit(kNoMountsHere);
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << user;
    std::ofstream("/proc/self/gid_map") << group;
    if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=512k") != 0)
        _exit(kNoMountsHere);
}

/// Permissions bind the superuser too after this.
void dropPrivileges() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
    ASSERT_EQ(syscall(SYS_capset, &header, none), 0);
}

/// Members and wall posts enough that the network's file takes a good part of a small disk.
void growNetwork(const std::string& dataFolder, int members, int posts) {
    const std::string filler(400, 'x');
    for (int member = 0; member < members; ++member)
        ASSERT_TRUE(SocialNetwork(dataFolder, fmt::format("member-{}-{}", member, filler)).join());
    SocialNetwork poster(dataFolder, "bo");
    for (int post = 0; post < posts; ++post)
        ASSERT_TRUE(poster.post({"heading", "caption", fmt::format("{} {}", post, filler), filler, "picture", "page"}));
}

/// None when the file has no wall to read.
std::optional<int> countWallPosts(const std::string& path) {
    try {
        return SQLite::Database(path).execAndGet("SELECT count(*) FROM wall_posts").getInt();
    } catch (const SQLite::Exception&) {
        return std::nullopt;
    }
}

class DurabilityTest : public testing::Test {
protected:
    DurabilityTest() {
        log::setSink([](log::Level level, std::string_view line) { EXPECT_NE(level, log::Level::Error) << line; });
    }
    ~DurabilityTest() override {
        m_game.quit();
        log::setSink({});
    }

    /// The title screen asks the store for what it still owes.
    void launchToTitle() {
        m_game.restart();
        m_visitor.waitFor("play");
    }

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

    /// A player well on in the game, whose game has ended.
    void saveAPlayerWellOn() {
        launchToTitle();
        player().setPassedMaxMission(kLevelReached);
        player().addGoldCoin(kCoinsOwned);
        m_game.quit();
    }
    /// The same player, whose file reads whole but takes no write: the first save meets the damage.
    void damageAPlayerWellOn() {
        saveAPlayerWellOn();
        damagePage(m_profile, "sqlite_autoindex_settings_1");
    }
    /// Puts back the profiles folder as it was when kept.
    void restoreProfiles(const fs::path& kept) {
        fs::remove_all(m_profiles);
        fs::copy(kept, m_profiles, fs::copy_options::recursive);
    }
    /// The title and text of each box shown since the last look; each is closed.
    std::vector<std::pair<std::string, std::string>> readTitledBoxes() {
        std::vector<std::pair<std::string, std::string>> boxes;
        for (Ref<Label> text; (text = m_game.robot().find<Label>("message_text"));) {
            boxes.emplace_back(m_game.robot().find<Label>("message_title")->getText(), text->getText());
            m_visitor.dismissWith("message_ok");
        }
        return boxes;
    }
    std::vector<std::string> readBoxes() {
        std::vector<std::string> texts;
        for (auto& [title, text] : readTitledBoxes())
            texts.push_back(std::move(text));
        return texts;
    }
    /// From the title screen, as the player does; the answer comes within the second.
    void connect() {
        m_visitor.tap("facebook_connect");
        m_game.robot().step(1);
    }
    /// Coins earned and saved in this run are there in the next.
    void earnAndRestart() {
        const int coins = player().getGoldCoin();
        player().addGoldCoin(1);
        player().addGoldCoin(1);
        launchToTitle();
        EXPECT_THAT(readBoxes(), IsEmpty()) << "the player is told once";
        EXPECT_EQ(player().getGoldCoin(), coins + 2);
        EXPECT_EQ(store().getNotice(), "");
    }
    /// A box that the launch brings up stands in front of the title screen, so it is read and closed on the way.
    std::vector<std::string> launchReadingBoxes() {
        m_game.restart();
        m_game.robot().stepFrame();
        std::vector<std::string> texts = readBoxes();
        m_visitor.waitFor("play");
        return texts;
    }
    /// A launch after everything was saved: there is nothing to tell.
    void launchWhole(int coins) {
        EXPECT_THAT(launchReadingBoxes(), IsEmpty());
        EXPECT_EQ(store().getNotice(), "");
        EXPECT_EQ(player().getPassedMaxMission(), kLevelReached);
        EXPECT_EQ(player().getGoldCoin(), coins);
        m_game.quit();
    }

    TempFolder m_folder;
    fs::path m_profiles = m_folder.getPath() + "/profiles";
    fs::path m_profile = m_profiles / "player.db";
    Game m_game{{QUILLBROOK_ASSETS, m_folder.getPath()}};
    Visitor m_visitor{m_game};
    Books& m_books = *static_cast<Books*>(mapSharedMemory(sizeof(Books)));
    std::vector<std::string> m_warnings;
};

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

TEST_F(DurabilityTest, AProfileThatReadsButCannotBeWrittenIsWrittenAfresh) {
    damageAPlayerWellOn();
    launchToTitle();
    EXPECT_EQ(player().getPassedMaxMission(), kLevelReached);
    EXPECT_THAT(readBoxes(), IsEmpty()) << "the damage shows only at the first save";
    player().addGoldCoin(1);
    EXPECT_THAT(readBoxes(), ElementsAre(kSavedAfresh));
    earnAndRestart();
    EXPECT_EQ(player().getPassedMaxMission(), kLevelReached);
    EXPECT_EQ(player().getGoldCoin(), kCoinsOwned + 3);
    m_game.quit();
    EXPECT_TRUE(fs::exists(m_profile.string() + ".unreadable"));
}

/// Until the fresh file is whole the damaged one stays in its place, so a kill at any step of that save loses nothing,
/// and the player hears once that the file was written afresh: at that save or, when the kill fell before the telling,
/// at the next launch.
TEST_F(DurabilityTest, AKillWhileADamagedProfileIsWrittenAfreshLosesNothing) {
    constexpr int kHandfulOfSteps = 5;
    /// In memory that outlives the child.
    struct Heard {
        int changes = 0;
        int savedAfresh = 0;
        int otherNotices = 0;
    };
    Heard& heard = *static_cast<Heard*>(mapSharedMemory(sizeof(Heard)));
    damageAPlayerWellOn();
    const fs::path damaged = m_folder.getPath() + "/damaged";
    fs::copy(m_profiles, damaged, fs::copy_options::recursive);
    // The save changes only a best score, so that what the next launch shows can only be what was there before.
    const auto saveOnceInChild = [&](int changesToDieAfter) {
        restoreProfiles(damaged);
        heard = {};
        return runInChild([&] {
            launchToTitle();
            store().setNoticeHandler([&heard](std::string_view notice) {
                ++(notice == kSavedAfresh ? heard.savedAfresh : heard.otherNotices);
                showMessageBox(notice, "Alert");
            });
            const std::atomic<int>& changes = dieAfterChanges(m_profiles, changesToDieAfter);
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
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the save made fewer changes than counted";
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

/// A disk too full for the fresh file leaves the damaged one in its place, and the player is told only that the disk
/// is full; once there is room, the next save writes the fresh file.
TEST_F(DurabilityTest, ADamagedProfileStaysWhileTheDiskIsTooFullToWriteItAfresh) {
    const int status = runInChild([this] {
        mountSmallDisk(m_folder.getPath());
        damageAPlayerWellOn();
        const fs::path damaged = m_folder.getPath() + "/damaged";
        fs::copy(m_profiles, damaged, fs::copy_options::recursive);
        // The fresh file takes three pages at the least, so with less room it fails partway, wherever that is.
        constexpr std::uintmax_t kPage = 4096;
        const fs::path filler = m_folder.getPath() + "/filler";
        for (const std::uintmax_t room : {0 * kPage, kPage, 2 * kPage}) {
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

TEST_F(DurabilityTest, ADamagedNetworkBeginsAfreshAndThePlayersOwnProgressStays) {
    saveAPlayerWellOn();
    launchToTitle();
    connect();
    ASSERT_TRUE(socialPlugin().isSessionActive());
    m_game.quit();
    damagePage(m_folder.getPath() + "/network.db", "members");

    launchToTitle();
    connect();
    EXPECT_THAT(readBoxes(), ElementsAre(HasSubstr("The old file is kept as network.db.unreadable.")));
    EXPECT_TRUE(socialPlugin().isSessionActive());
    EXPECT_EQ(player().getPassedMaxMission(), kLevelReached);
    EXPECT_EQ(player().getGoldCoin(), kCoinsOwned);
    earnAndRestart();
    m_visitor.goToMap();
    m_game.robot().step(1);
    EXPECT_THAT(readBoxes(), IsEmpty());
    EXPECT_THAT(SocialNetwork(m_folder.getPath(), "bo").getStrangers(), Optional(ElementsAre("player")));
}

/// While there is no room to begin afresh, the damaged file stays as it is and the login fails as on any other
/// trouble; the player is told of the fresh start once, when it happens.
TEST_F(DurabilityTest, ADamagedNetworkOnAFullDiskWaitsForRoomToBeginAfresh) {
    constexpr std::uintmax_t kPage = 4096;
    constexpr int kMembers = 50;
    constexpr int kPosts = 50;
    const std::string network = m_folder.getPath() + "/network.db";
    const int status = runInChild([&] {
        mountSmallDisk(m_folder.getPath());
        saveAPlayerWellOn();
        growNetwork(m_folder.getPath(), kMembers, kPosts);
        damagePage(network, "members");
        const std::string damaged = bytesOf(network);
        const std::uintmax_t size = damaged.size();
        const fs::path filler = m_folder.getPath() + "/filler";
        // From none to room for the copy but not for the journal of replacing the file too.
        for (const std::uintmax_t room :
             {std::uintmax_t{0}, kPage, 3 * kPage, size / 2, size - 2 * kPage, size + 2 * kPage}) {
            SCOPED_TRACE(fmt::format("{} bytes of room for a file of {}", room, size));
            std::ofstream(filler) << std::string(fs::space(m_folder.getPath()).available - room, 'x');
            launchToTitle();
            connect();
            const auto boxes = readTitledBoxes();
            EXPECT_THAT(boxes, Contains(Pair("Login failed", _)));
            EXPECT_THAT(boxes, Not(Contains(Pair(_, HasSubstr(kAfresh)))));
            EXPECT_FALSE(socialPlugin().isSessionActive());
            m_game.quit();
            fs::remove(filler);
            EXPECT_THAT(countWallPosts(network), Optional(kPosts)) << "the damaged file is still the network's";
            EXPECT_FALSE(fs::exists(network + ".unreadable-2"));
        }

        launchToTitle();
        connect();
        EXPECT_THAT(readTitledBoxes(),
                    ElementsAre(Pair("Alert", AllOf(HasSubstr(kAfresh),
                                                    HasSubstr("The old file is kept as network.db.unreadable.")))));
        EXPECT_TRUE(socialPlugin().isSessionActive());
        EXPECT_TRUE(bytesOf(network + ".unreadable") == damaged) << "the copy is the file as it was found";
        EXPECT_THAT(countWallPosts(network), Optional(0));
        for (int launch = 0; launch < 2; ++launch) {
            launchToTitle();
            m_game.robot().step(1);
            EXPECT_THAT(readBoxes(), IsEmpty()) << "the player is told once";
            EXPECT_TRUE(socialPlugin().isSessionActive());
        }
        m_game.quit();
        EXPECT_THAT(SocialNetwork(m_folder.getPath(), "cy").getStrangers(), Optional(Contains("player")));
    });
    if (WEXITSTATUS(status) == kNoMountsHere)
        GTEST_SKIP() << "this system lets no process mount a disk of its own";
    EXPECT_EQ(status, 0);
}

/// Three games on three profiles share the network. The player's finds it damaged and begins it afresh while Bo's and
/// Cy's, whose connections were opened before, go on writing. Each file keeps its own journal, so neither the copy
/// of the damaged file nor the fresh one takes another's writes.
TEST_F(DurabilityTest, GamesThatHadTheNetworkOpenWriteIntoTheFreshOneAndLeaveTheCopyAlone) {
    constexpr auto kSyncTime = std::chrono::milliseconds(5);
    constexpr int kRounds = 8;
    const std::string folder = m_folder.getPath();
    const std::string network = folder + "/network.db";
    const std::string aside = network + ".unreadable";
    const std::vector<std::string> others{"bo", "cy"};
    // Their records make the cloud's tables, which the damaged file then has.
    for (const std::string& name : others) {
        ASSERT_TRUE(SocialNetwork(folder, name).join());
        ASSERT_TRUE(LocalCloud(folder, name).save(name, {1, "{}"}));
    }
    damagePage(network, "members");
    // Kept in memory that the children share.
    struct Progress {
        std::atomic_int connected;
        std::atomic_int networkSyncsOfCy;
        std::atomic_bool isCyDone;
    };
    auto& progress = *new (mapSharedMemory(sizeof(Progress))) Progress{};
    // Round r gives a score to level r only, so the record in the end shows whether every save got in.
    const auto scoreOf = [](int round) { return 100 + round; };
    const auto scoresUpTo = [&](int round) {
        std::vector<int> scores(round, 0);
        scores.back() = scoreOf(round);
        return toJsonObject(ParseCloudHelper::makeGameMap(scores));
    };

    const auto playAlongside = [&](const std::string& name, const SlowDisk::Listener& heard,
                                   const std::function<void()>& beforeCommit) {
        const SlowDisk disk(kSyncTime, heard);
        SocialNetwork social(folder, name);
        LocalCloud cloud(folder, name);
        // Reads that the damage does not reach; the connections stay open.
        ASSERT_TRUE(social.getFriends());
        ASSERT_TRUE(cloud.load(name));
        ++progress.connected;
        ASSERT_TRUE(waitUntil([&] { return fs::exists(aside); }));
        for (int round = 1; round <= kRounds; ++round) {
            beforeCommit();
            EXPECT_TRUE(social.post({"heading", "caption", fmt::format("{} {}", name, round), "", "", ""}))
                << name << "'s post " << round;
            beforeCommit();
            EXPECT_TRUE(cloud.save(name, {round, scoresUpTo(round)})) << name << "'s save " << round;
        }
    };
    std::vector<pid_t> players;
    // Cy commits on and on. Bo comes in while Cy syncs the database file: the last step of a commit, when its
    // journal is complete.
    players.push_back(startChild([&] {
        playAlongside(
            "cy",
            [&](std::string_view path) {
                if (path.ends_with("/network.db"))
                    ++progress.networkSyncsOfCy;
            },
            [] {});
        progress.isCyDone = true;
    }));
    players.push_back(startChild([&] {
        playAlongside("bo", {}, [&] {
            const int seen = progress.networkSyncsOfCy;
            EXPECT_TRUE(waitUntil([&] { return progress.networkSyncsOfCy != seen || progress.isCyDone; }));
        });
    }));
    EXPECT_TRUE(waitUntil([&] { return progress.connected == 2; }));
    const std::string damaged = bytesOf(network);
    const pid_t finder = startChild([&] {
        const SlowDisk disk(kSyncTime);
        launchToTitle();
        connect();
        EXPECT_THAT(readBoxes(), ElementsAre(HasSubstr(kAfresh)));
        EXPECT_TRUE(socialPlugin().isSessionActive());
    });
    EXPECT_EQ(waitForChild(finder), 0);
    EXPECT_TRUE(bytesOf(aside) == damaged) << "the copy is the file as it was found";
    for (const pid_t player : players)
        EXPECT_EQ(waitForChild(player), 0);
    EXPECT_TRUE(bytesOf(aside) == damaged) << "nothing wrote into the copy since";
    EXPECT_FALSE(fs::exists(aside + "-2"));

    SQLite::Database fresh(network);
    EXPECT_EQ(fresh.execAndGet("PRAGMA integrity_check").getString(), "ok");
    EXPECT_EQ(fresh.execAndGet("SELECT count(*) FROM members WHERE name = 'player'").getInt(), 1);
    for (const std::string& name : others) {
        std::vector<std::string> posts;
        SQLite::Statement rows(fresh, "SELECT message FROM wall_posts WHERE author = ? ORDER BY rowid");
        rows.bind(1, name);
        while (rows.executeStep())
            posts.push_back(rows.getColumn(0).getString());
        std::vector<std::string> written;
        for (int round = 1; round <= kRounds; ++round)
            written.push_back(fmt::format("{} {}", name, round));
        EXPECT_EQ(posts, written);

        const auto record = LocalCloud(folder, name).load(name);
        ASSERT_TRUE(record && *record) << name;
        std::vector<int> scores;
        ParseCloudHelper::convertJsonStrToVec((*record)->gameJson, scores);
        std::vector<int> saved;
        for (int round = 1; round <= kRounds; ++round)
            saved.push_back(scoreOf(round));
        EXPECT_EQ((*record)->passedMax, kRounds);
        EXPECT_EQ(scores, saved) << name << "'s cloud record";
    }
}

} // namespace
