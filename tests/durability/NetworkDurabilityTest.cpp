// The network's file that every profile on the computer shares survives damage, a full disk and games that write it
// at the same time: the games run in child processes, some of them on a slow disk, so that their steps interleave.
#include "Classes/Services/ParseCloudHelper.h"
#include "desktop/LocalCloud.h"
#include "desktop/social/SocialNetwork.h"
#include "engine/core/StoreFiles.h"
#include "playtest/bot/Workers.h"
#include "tests/durability/DataFolderTest.h"
#include "tests/support/DamagedFile.h"
#include "tests/support/SlowDisk.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ranges>

using namespace engine;
using testing::_;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Optional;
using testing::Pair;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kAfresh = "The network's file was damaged, so it begins afresh";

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

/// Puts the bytes in the network file's place, and removes what games kept beside it.
void putNetwork(const std::string& dataFolder, const std::string& bytes) {
    for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder))
        if (entry.path().filename().string().starts_with("network.db"))
            fs::remove(entry.path());
    std::ofstream(dataFolder + "/network.db", std::ios::binary) << bytes;
}

class NetworkDurabilityTest : public DataFolderTest {
protected:
    /// From the title screen, to a damaged network: it begins afresh, the player hears of it in one box, and the game
    /// is connected to the fresh one.
    void connectToAfreshNetwork() {
        launchToTitle();
        connect();
        EXPECT_THAT(readTitledBoxes(),
                    ElementsAre(Pair("Alert", AllOf(HasSubstr(kAfresh),
                                                    HasSubstr("The old file is kept as network.db.unreadable.")))));
        EXPECT_TRUE(socialPlugin().isSessionActive());
    }
    /// The same, where the network cannot begin afresh yet: the login fails as on any other trouble.
    void connectAndFail() {
        launchToTitle();
        connect();
        const auto boxes = readTitledBoxes();
        EXPECT_THAT(boxes, Contains(Pair("Login failed", _)));
        EXPECT_THAT(boxes, Not(Contains(Pair(_, HasSubstr(kAfresh)))));
        EXPECT_FALSE(socialPlugin().isSessionActive());
    }
};

TEST_F(NetworkDurabilityTest, ADamagedNetworkBeginsAfreshAndThePlayersOwnProgressStays) {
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
TEST_F(NetworkDurabilityTest, ADamagedNetworkOnAFullDiskWaitsForRoomToBeginAfresh) {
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
            connectAndFail();
            m_game.quit();
            fs::remove(filler);
            EXPECT_THAT(countWallPosts(network), Optional(kPosts)) << "the damaged file is still the network's";
            EXPECT_FALSE(fs::exists(network + ".unreadable-2"));
        }

        connectToAfreshNetwork();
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
TEST_F(NetworkDurabilityTest, GamesThatHadTheNetworkOpenWriteIntoTheFreshOneAndLeaveTheCopyAlone) {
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

/// Games that find the damage at the same moment take turns, and each looks again at its turn: the file is replaced
/// once and kept aside once, and only the game that replaced it tells its player. How many find it depends on how the
/// games' steps fall, so there are a few rounds.
TEST_F(NetworkDurabilityTest, GamesThatFindTheDamageTogetherReplaceItOnce) {
    constexpr auto kSyncTime = std::chrono::milliseconds(3);
    constexpr int kRounds = 3;
    const std::vector<std::string> players{"ann", "bo", "cy"};
    const std::string network = m_folder.getPath() + "/network.db";
    struct Together {
        std::atomic_int atTitle;
        std::atomic_int told;
    };
    auto& together = *new (mapSharedMemory(sizeof(Together))) Together{};

    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        for (const std::string& file : {network, network + ".unreadable"})
            fs::remove(file);
        growNetwork(m_folder.getPath(), 20, 0);
        damagePage(network, "members");
        const std::string damaged = bytesOf(network);
        together.atTitle = 0;
        together.told = 0;
        std::vector<pid_t> games;
        for (const std::string& name : players)
            games.push_back(startChild([&, name] {
                const SlowDisk disk(kSyncTime);
                m_game.launch(name);
                m_visitor.waitFor("play");
                ++together.atTitle;
                ASSERT_TRUE(waitUntil([&] { return together.atTitle == int(players.size()); }));
                connect();
                for (const std::string& text : readBoxes())
                    together.told += text.starts_with(kAfresh) ? 1 : 0;
                EXPECT_TRUE(socialPlugin().isSessionActive()) << name;
            }));
        for (const pid_t game : games)
            EXPECT_EQ(waitForChild(game), 0);
        EXPECT_EQ(together.told, 1);
        EXPECT_TRUE(bytesOf(network + ".unreadable") == damaged) << "the copy is the file as it was found";
        EXPECT_FALSE(fs::exists(network + ".unreadable-2"));
        EXPECT_THAT(SocialNetwork(m_folder.getPath(), "dee").getStrangers(), Optional(ElementsAreArray(players)));
    }
}

/// A kill at any step of replacing the damaged file leaves a network that the next game can use, and the damaged file
/// kept aside once and whole: SQLite's journal undoes a replacement cut short, and a copy is named only once whole.
TEST_F(NetworkDurabilityTest, AKillAtAnyStepOfReplacingTheNetworkKeepsOneWholeCopy) {
    const std::string folder = m_folder.getPath();
    const std::string network = folder + "/network.db";
    growNetwork(folder, 5, 5);
    damagePage(network, "members");
    const std::string damaged = bytesOf(network);
    int& changesOfReplacing = *static_cast<int*>(mapSharedMemory(sizeof(int)));
    const auto joinInChild = [&](int changesToDieAfter) {
        putNetwork(folder, damaged);
        return runInChild([&] {
            // Only a game that lives to the end of its join shows the box.
            if (changesToDieAfter == 0)
                m_game.launch("cy");
            const std::atomic<int>& changes = dieAfterChanges(folder, changesToDieAfter);
            EXPECT_TRUE(SocialNetwork(folder, "cy").join());
            changesOfReplacing = changes;
        });
    };
    ASSERT_EQ(joinInChild(0), 0);
    const int steps = changesOfReplacing;
    ASSERT_GT(steps, 10) << "the copy and the journal of replacing the file each take several";

    for (int step = 1; step <= steps; ++step) {
        SCOPED_TRACE(fmt::format("killed after change {} of {}", step, steps));
        const int status = joinInChild(step);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the join made fewer changes than counted";
        m_game.launch("dee");
        EXPECT_TRUE(SocialNetwork(folder, "dee").join()) << "the next game uses the network";
        EXPECT_THAT(readBoxes(), testing::AnyOf(IsEmpty(), ElementsAre(HasSubstr(kAfresh))));
        m_game.quit();
        std::vector<std::string> copies;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().starts_with("network.db.unreadable"))
                copies.push_back(entry.path().filename().string());
        EXPECT_THAT(copies, ElementsAre("network.db.unreadable"));
        EXPECT_TRUE(bytesOf(network + ".unreadable") == damaged) << "the copy is the file as it was found";
        EXPECT_EQ(SQLite::Database(network).execAndGet("PRAGMA integrity_check").getString(), "ok");
    }
}

/// Damage that keeps SQLite from taking the file's lock at all, a file cut short or a header whose page size its pages
/// do not have, is met as a file that is no database is: the network begins afresh, and the damaged file is kept.
TEST_F(NetworkDurabilityTest, ANetworkTooDamagedToLockBeginsAfreshToo) {
    constexpr int kPage = 4096;
    constexpr std::uintmax_t kFirstPages = 10 * kPage;
    constexpr std::uintmax_t kFirstPage = 1000;
    const std::string folder = m_folder.getPath();
    const std::string network = folder + "/network.db";
    growNetwork(folder, 50, 50);
    ASSERT_EQ(SQLite::Database(network).execAndGet("PRAGMA page_size").getInt(), kPage);
    const std::string sound = bytesOf(network);
    ASSERT_GT(sound.size() / 2, kFirstPages) << "half of the file is more than its first pages";
    const std::vector<std::pair<std::string, std::function<void()>>> damages{
        {"cut to half", [&] { truncateTo(network, sound.size() / 2); }},
        {"cut to its first pages", [&] { truncateTo(network, kFirstPages); }},
        {"cut within its first page", [&] { truncateTo(network, kFirstPage); }},
        {"a page size that its pages do not have", [&] { writePageSize(network, 16 * kPage); }},
    };
    for (const auto& [damage, apply] : damages) {
        SCOPED_TRACE(damage);
        putNetwork(folder, sound);
        apply();
        const std::string damaged = bytesOf(network);
        connectToAfreshNetwork();
        m_game.quit();
        EXPECT_TRUE(bytesOf(network + ".unreadable") == damaged) << "the copy is the file as it was found";
        EXPECT_FALSE(fs::exists(network + ".unreadable-2"));
        EXPECT_THAT(countWallPosts(network), Optional(0)) << "the fresh network is in the file's place";
        EXPECT_THAT(SocialNetwork(folder, "dee").getStrangers(), Optional(ElementsAre("player")));
    }
}

/// A game that meets the damage while the turn at replacing it is held, as by a game stopped halfway through, waits no
/// longer than for a file that another game writes: that login fails as on any other trouble, and the next one, once
/// the turn is free, replaces the file.
TEST_F(NetworkDurabilityTest, AGameWaitsForItsTurnAtTheDamageNoLongerThanForTheFile) {
    const std::string network = m_folder.getPath() + "/network.db";
    ASSERT_TRUE(SocialNetwork(m_folder.getPath(), "bo").join());
    damagePage(network, "members");
    {
        const FileLock heldElsewhere(network + ".lock");
        ASSERT_TRUE(heldElsewhere.acquire());
        const pid_t game = startChild([&] { connectAndFail(); });
        EXPECT_EQ(waitForChildOrKill(game), 0) << "the game is through before the turn is let go";
    }
    EXPECT_FALSE(fs::exists(network + ".unreadable"));

    connectToAfreshNetwork();
}

/// Four games sit connected on the map, where each looks at the network every two seconds of play, when it begins
/// afresh under them: by the damage that one game's cloud save finds, or that their looks find. Each is a member of
/// the fresh file again by its next look, with no click, and once all are, the looks write nothing.
TEST_F(NetworkDurabilityTest, ConnectedGamesJoinTheNetworkAgainWhenItBeginsAfresh) {
    constexpr int kSecondsBetweenLooks = 2;
    // The look under way when the file begins afresh may have begun before.
    constexpr int kSecondsToTheNextWholeLook = 2 * kSecondsBetweenLooks + 1;
    constexpr int kGames = 4;
    // Play still runs many times faster than on a screen, but not so fast that the games' looks crowd the file as no
    // players' could.
    constexpr auto kSecondOfPlay = std::chrono::milliseconds(20);
    const std::vector<std::string> players{"ann", "bo", "cy", "dee"};
    const std::string folder = m_folder.getPath();
    const std::string network = folder + "/network.db";
    struct Case {
        const char* finder;
        const char* damagedTableOrIndex;
        /// What the first game does once the file is damaged; the looks of all find the damage themselves.
        std::function<void()> meetDamage;
    };
    const Case cases[] = {
        {"a cloud save", "cloud_saves", [] { ParseCloudHelper::getInstance().saveGameLevelData(); }},
        {"the looks for requests", "requests_by_receiver", {}},
    };
    struct OnTheMap {
        std::atomic_int arrived;
        std::atomic_bool isDamaged;
        std::atomic_bool isOver;
        std::array<std::atomic_int, kGames> secondsPlayed;
        std::atomic_int troublesWithTheFile;
    };
    auto& onTheMap = *new (mapSharedMemory(sizeof(OnTheMap))) OnTheMap{};
    const auto letEveryGamePlay = [&](int seconds) {
        std::array<int, kGames> until{};
        for (int game = 0; game < kGames; ++game)
            until[game] = onTheMap.secondsPlayed[game] + seconds;
        return waitUntil([&] {
            return std::ranges::all_of(std::views::iota(0, kGames),
                                       [&](int game) { return onTheMap.secondsPlayed[game] >= until[game]; });
        });
    };

    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("the damage found by {}", test.finder));
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().starts_with("network.db"))
                fs::remove(entry.path());
        onTheMap.arrived = 0;
        onTheMap.isDamaged = false;
        onTheMap.isOver = false;
        onTheMap.troublesWithTheFile = 0;
        std::vector<pid_t> games;
        for (int game = 0; game < kGames; ++game)
            games.push_back(startChild([&, game] {
                log::setSink([&](log::Level level, std::string_view line) {
                    EXPECT_NE(level, log::Level::Error) << line;
                    if (line.find(network) != std::string_view::npos)
                        ++onTheMap.troublesWithTheFile;
                });
                m_game.launch(players[game]);
                m_visitor.waitFor("play");
                connect();
                m_visitor.waitUntil([&] { return m_visitor.isOnMap(); }, "the map");
                ++onTheMap.arrived;
                bool hasMetDamage = false;
                EXPECT_TRUE(waitUntil([&] {
                    if (game == 0 && test.meetDamage && onTheMap.isDamaged && !std::exchange(hasMetDamage, true))
                        test.meetDamage();
                    m_game.robot().step(1);
                    std::this_thread::sleep_for(kSecondOfPlay);
                    ++onTheMap.secondsPlayed[game];
                    return onTheMap.isOver.load();
                })) << players[game]
                    << " plays until the test ends";
            }));
        ASSERT_TRUE(waitUntil([&] { return onTheMap.arrived == kGames; }));
        damagePage(network, test.damagedTableOrIndex);
        markChanged(network);
        onTheMap.isDamaged = true;
        EXPECT_TRUE(waitUntil([&] { return fs::exists(network + ".unreadable"); }));

        EXPECT_TRUE(letEveryGamePlay(kSecondsToTheNextWholeLook));
        EXPECT_THAT(SocialNetwork(folder, "eve").getStrangers(), Optional(ElementsAreArray(players)));
        // A look that wrote, even one that changed nothing, would wait in vain for this lock, and the game would log
        // it.
        SQLite::Database writer(network, SQLite::OPEN_READWRITE);
        writer.exec("BEGIN IMMEDIATE");
        const int troubles = onTheMap.troublesWithTheFile;
        EXPECT_TRUE(letEveryGamePlay(kSecondsToTheNextWholeLook));
        EXPECT_EQ(onTheMap.troublesWithTheFile, troubles) << "the looks write nothing once everyone is a member";
        writer.exec("ROLLBACK");
        onTheMap.isOver = true;
        for (const pid_t game : games)
            EXPECT_EQ(waitForChild(game), 0);
    }
}

} // namespace
