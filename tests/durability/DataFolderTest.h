// The real game on a data folder of its own, and child processes for the runs that a test kills, gives a disk of
// their own, or plays beside each other: what the durability tests of the profile and of the network share.
#pragma once

#include "Classes/Player/Context.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "playtest/game/Visitor.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

/// What `mountSmallDisk` ends a child with where the system allows no mount.
inline constexpr int kNoMountsHere = 77;
inline constexpr int kLevelReached = 25;
inline constexpr int kCoinsOwned = 777;

inline Context& player() {
    return Context::getInstance();
}

/// Starts the work in a child process, which ends with it.
inline pid_t startChild(const std::function<void()>& work) {
    std::fflush(nullptr);
    if (const pid_t child = fork(); child != 0)
        return child;
    EXPECT_NO_THROW(work());
    std::fflush(nullptr);
    _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

/// Gives the child's wait status.
inline int waitForChild(pid_t child) {
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

/// Runs the work in a child process, and gives its wait status.
inline int runInChild(const std::function<void()>& work) {
    return waitForChild(startChild(work));
}

/// False when the condition is not met in a time that no healthy run comes near.
inline bool waitUntil(const std::function<bool()>& condition) {
    constexpr auto kPatience = std::chrono::seconds(20);
    constexpr auto kLookAgain = std::chrono::milliseconds(1);
    for (const auto deadline = std::chrono::steady_clock::now() + kPatience; !condition();) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(kLookAgain);
    }
    return true;
}

/// Gives the child's wait status as `waitForChild` does, but kills a child that overstays `waitUntil`'s patience: a
/// game that hangs fails the test, rather than hanging it.
inline int waitForChildOrKill(pid_t child) {
    int status = -1;
    if (!waitUntil([&] { return waitpid(child, &status, WNOHANG) == child; })) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    return status;
}

/// Has this process killed once the files of a folder have been created, written, renamed or removed so many times;
/// with no number it is never killed. Gives the count of those changes so far. A kill at any other moment leaves the
/// same files as one of these does.
inline const std::atomic<int>& dieAfterChanges(const std::filesystem::path& folder, int changes = 0) {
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

/// A small disk that only this process sees. Ends the process where the system allows none.
inline void mountSmallDisk(const std::string& folder) {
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

class DataFolderTest : public testing::Test {
protected:
    DataFolderTest() {
        engine::log::setSink([](engine::log::Level level, std::string_view line) {
            EXPECT_NE(level, engine::log::Level::Error) << line;
        });
    }
    ~DataFolderTest() override {
        m_game.quit();
        engine::log::setSink({});
    }

    /// The title screen asks the store for what it still owes.
    void launchToTitle() {
        m_game.restart();
        m_visitor.waitFor("play");
    }
    /// A box that the launch brings up stands in front of the title screen, so it is read and closed on the way.
    std::vector<std::string> launchReadingBoxes() {
        m_game.restart();
        m_game.robot().stepFrame();
        std::vector<std::string> texts = readBoxes();
        m_visitor.waitFor("play");
        return texts;
    }
    /// A player well on in the game, whose game has ended.
    void saveAPlayerWellOn() {
        launchToTitle();
        player().setPassedMaxMission(kLevelReached);
        player().addGoldCoin(kCoinsOwned);
        m_game.quit();
    }

    /// The title and text of each box shown since the last look; each is closed.
    std::vector<std::pair<std::string, std::string>> readTitledBoxes() {
        std::vector<std::pair<std::string, std::string>> boxes;
        for (engine::Ref<engine::Label> text; (text = m_game.robot().find<engine::Label>("message_text"));) {
            boxes.emplace_back(m_game.robot().find<engine::Label>("message_title")->getText(), text->getText());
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
        EXPECT_THAT(readBoxes(), testing::IsEmpty()) << "the player is told once";
        EXPECT_EQ(player().getGoldCoin(), coins + 2);
        EXPECT_EQ(engine::store().getNotice(), "");
    }

    TempFolder m_folder;
    Game m_game{{QUILLBROOK_ASSETS, m_folder.getPath()}};
    Visitor m_visitor{m_game};
};
