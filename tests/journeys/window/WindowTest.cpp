// The program as players get it, in a window on a virtual display. The test follows it by its log.
#include "Classes/Board/rules/Moves.h"
#include "Classes/Play/PlayLayer.h"
#include "Classes/Play/PlayMainHeaderNode.h"
#include "Classes/Player/Context.h"
#include "playtest/game/Visitor.h"
#include "tests/journeys/window/Program.h"
#include "tests/support/DamagedFile.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <sstream>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr std::string_view kTitleIsUp = "The title screen is up";
constexpr std::string_view kMapIsUp = "The map is up";
// `readBoard` takes whatever follows this text on a line as the pieces' codes.
constexpr std::string_view kTurn = "The player's turn: ";
constexpr std::string_view kPanelIsUp = "LevelBegin.ExportJson is up";
constexpr std::string_view kOfferIsUp = "NoMoreMoves.ExportJson is up";
constexpr std::string_view kLostIsUp = "LevelFailed.ExportJson is up";
constexpr std::string_view kWonIsUp = "LevelSuccess.ExportJson is up";
constexpr std::string_view kCannotStart = "Quillbrook cannot start";

/// Where things are on the screen, learnt by walking the same way without a window.
struct Places {
    // A place can be looked up only while its screen is showing, so the walk takes the same order
    // as the first test: title, map, level, tutorial, offer, loss, win. The game runs at
    // `kDesignSize`, which makes its world positions the design points that `mouse::drag` expects.
    Places() {
        const TempFolder folder;
        Game game({.assets = QUILLBROOK_ASSETS, .dataFolder = folder.getPath(), .size = mouse::kDesignSize});
        Visitor me(game);
        const auto placeOf = [&](std::string_view name) { return me.waitFor(name)->getWorldBox().center(); };
        game.launch();
        toMap = placeOf("play");
        me.goToMap();
        levelOne = placeOf("mission1");
        me.openLevel(1);
        start = placeOf("button_play");
        me.pressPlay();
        const Board& board = me.getPlayScreen().getBoard();
        for (const rules::Cell cell : rules::CellRange(board.getRows(), board.getCols()))
            cells[cell] = board.toWorld(board.positionOfItem(cell.row, cell.col));
        // Both places are read before the step is followed, since the step moves on from the swap
        // they belong to.
        for (auto& swap : taughtSwaps) {
            swap = {placeOf("swapone"), placeOf("swaptwo")};
            me.followTutorialStep();
        }
        me.waitForTurn();
        // With no moves left the game makes its offer at once, and closing that leads to the loss
        // panel with its retry button. "close" is looked up again after the win, as it then names
        // another popup's button.
        me.getPlayScreen().getHeader().setLeftMove(0);
        declineOffer = placeOf("close");
        me.dismissWith("close");
        retry = placeOf("button_again");
        me.retry();
        me.winLevel();
        leaveWon = placeOf("close");
        // Level two is looked up after a restart, because the second program also comes to the map
        // from a fresh start with level one won.
        game.restart();
        me.goToMap();
        levelTwo = placeOf("mission2");
    }

    Vec2 toMap, levelOne, levelTwo, start, declineOffer, retry, leaveWon;
    std::array<std::pair<Vec2, Vec2>, 2> taughtSwaps;
    rules::PerCell<Vec2> cells;
};

/// The log gives the pieces' codes row by row, from the bottom.
rules::Grid readBoard(const std::string& line) {
    // The log tells the pieces but not their tiles, so each piece gets the same tile.
    constexpr int kPlainTile = 0x3;
    // The grid has the full `kMaxSide` on both sides, and one code is used up per cell. A 0 takes
    // its place and leaves the cell empty, so "0 5" puts 5 into the second cell. The line must
    // hold `kTurn`, which `playUntilWon` checks first.
    rules::Grid grid(rules::kMaxSide, rules::kMaxSide);
    std::istringstream codes(line.substr(line.find(kTurn) + kTurn.size()));
    for (const rules::Cell cell : grid)
        if (int code = 0; codes >> code && code != 0)
            grid.set(cell, {kPlainTile, typeOfCode(code), code});
    return grid;
}

/// A booster if there is one, else the lowest line.
Move chooseSwap(const rules::Grid& grid) {
    // The outcome is the outer loop, so a booster in the top row still goes before a line in the
    // bottom one. Within one outcome the first swap found is taken.
    for (const auto outcome : {rules::SwapOutcome::FiresBooster, rules::SwapOutcome::MakesLine})
        for (const rules::Cell cell : grid)
            for (const rules::Cell side : rules::kSides)
                if (judgeSwap(grid, cell, cell + side) == outcome)
                    return {cell, cell + side};
    throw Stuck("it is the player's turn, but there is no move");
}

// The refusals fill this by position, so the order of the fields matters. The fields are views:
// the strings behind them must live until `command` has built its text.
struct Launch {
    std::string_view options = "";
    /// Without one, the program finds a folder of its own.
    std::string_view dataFolder = "";
    /// Goes in front of the program, as `env` does.
    std::string_view runner = "";
};

// `change` must be `add` or `remove`, so that just the owner's write bit changes. A plain replace
// would drop the rights to read and enter the folder as well.
void allowWriting(const std::string& folder, std::filesystem::perm_options change) {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_write, change);
}

/// Root may write where permissions forbid it; without its capabilities it may not.
std::string_view boundByPermissions() {
    // Root passes permission checks by its capabilities, and gets them anew at `exec` unless the
    // bounding and the inheritable sets are both empty. Other users need no prefix.
    return geteuid() == 0 ? "setpriv --bounding-set=-all --inh-caps=-all" : "";
}

// Programs started by `command(options)` and the `Game` objects made from `m_folder` share its
// saves, so one run can check what an earlier one left. The earlier one has to end first: a
// running program keeps its profile in use.
class WindowTest : public testing::Test {
protected:
    /// It starts far from its sources and its build.
    static std::string command(const Launch& launch) {
        const std::string dataFolder =
            launch.dataFolder.empty() ? "" : fmt::format("--data-dir '{}'", launch.dataFolder);
        // `exec` puts the program in the shell's place, so a signal reaches the program itself and
        // the exit code is its own. The dummy driver spares it the need for a sound device.
        return fmt::format("cd / && SDL_AUDIODRIVER=dummy exec {} '{}' {} --size {} {}", launch.runner,
                           QUILLBROOK_PROGRAM, dataFolder, mouse::kWindowSize, launch.options);
    }
    std::string command(std::string_view options = "") const {
        return command({.options = options, .dataFolder = m_folder.getPath()});
    }

    struct Refusal {
        std::string command;
        std::string_view reason;
        /// Where there is a display, the player learns the reason from a box, as one who started the game from a
        /// menu has no terminal.
        bool isShownInABox = true;
    };
    static void expectRefusal(const Refusal& refusal) {
        Program program(refusal.command);
        // This also returns when the program ends without a box, so the cases with no display do
        // not wait for one.
        const auto box = program.waitForWindow(kCannotStart);
        EXPECT_EQ(box.has_value(), refusal.isShownInABox) << refusal.command;
        if (box)
            keyboard::press(*box, "Return");
        const auto ending = program.waitForEnd();
        EXPECT_EQ(ending.exitCode, EXIT_FAILURE) << refusal.command;
        // One matcher means exactly one line: a second line fails the test even if the first holds
        // the reason.
        EXPECT_THAT(ending.lines, ElementsAre(HasSubstr(refusal.reason)));
    }

    // A program that the signal simply kills gives the exit code -1 and fails here. It has to
    // catch SIGTERM and leave in good order.
    static void terminate(Program& program) {
        program.signal(SIGTERM);
        EXPECT_EQ(program.waitForEnd().exitCode, EXIT_SUCCESS);
    }

    /// As the game writes it. Gives the file's path.
    std::string makeProfile(std::string_view name) const {
        Program program(command(fmt::format("--verbose --profile {}", name)));
        program.waitFor({kTitleIsUp});
        // The program must have ended before the file is handed on, as callers copy and damage it.
        terminate(program);
        return fmt::format("{}/profiles/{}.db", m_folder.getPath(), name);
    }

    TempFolder m_folder;
};

// Each click waits for the log to name the screen it is meant for, since an earlier one would land
// on the screen before. It leaves the level's panel open, with the start button not yet pressed.
void openLevel(Program& program, const Places& places, Vec2 level) {
    program.waitFor({kTitleIsUp});
    mouse::click(places.toMap);
    program.waitFor({kMapIsUp});
    mouse::click(level);
    program.waitFor({kPanelIsUp});
}

/// From the first turn after the tutorial, trying again after a loss.
void playUntilWon(Program& program, const Places& places) {
    // A loss takes three rounds of the loop: the offer is declined, the loss is answered with
    // retry, and the panel that opens again with start. Then turns follow as before.
    const std::pair<std::string_view, Vec2> answers[] = {
        {kOfferIsUp, places.declineOffer}, {kLostIsUp, places.retry}, {kPanelIsUp, places.start}};
    for (;;) {
        const std::string line = program.waitFor({kTurn, kOfferIsUp, kLostIsUp, kPanelIsUp, kWonIsUp});
        const auto says = [&](std::string_view text) { return line.find(text) != std::string::npos; };
        if (says(kWonIsUp))
            return;
        if (says(kTurn)) {
            const Move move = chooseSwap(readBoard(line));
            mouse::drag(places.cells[move.picked], places.cells[move.target]);
        }
        for (const auto& [popup, button] : answers)
            if (says(popup))
                mouse::click(button);
    }
}

TEST_F(WindowTest, ANewPlayerLearnsWinsAndFindsLevelTwoOpenAfterARestart) {
    const Places places;
    Program first(command("--verbose"));
    openLevel(first, places, places.levelOne);
    mouse::click(places.start);
    for (const auto& [from, to] : places.taughtSwaps) {
        first.waitFor({kTurn});
        mouse::drag(from, to);
    }
    playUntilWon(first, places);
    mouse::click(places.leaveWon);
    // The program is ended only once the log shows that the map has come back to life after the
    // win.
    first.waitFor({"hero move to"});
    terminate(first);

    Program second(command("--verbose"));
    openLevel(second, places, places.levelTwo);
    terminate(second);

    // Read back in this process, the save shows what the log cannot. The grade has only a lower
    // bound, as it depends on how the play went.
    Game game({.assets = QUILLBROOK_ASSETS, .dataFolder = m_folder.getPath()});
    game.launch();
    EXPECT_EQ(Context::getInstance().getPassedMaxMission(), 1);
    EXPECT_GE(Context::getInstance().getMissionGradeByID(1), 1);
    EXPECT_EQ(Context::getInstance().getGuideShow(1), 1);
}

TEST_F(WindowTest, TerminationSavesFirst) {
    // Taken before the program starts, in whole seconds, so an exit within the same second still
    // passes. The folder is new, so the time can only come from this run.
    const std::int64_t before = std::time(nullptr);
    Program program(command("--verbose"));
    program.waitFor({kTitleIsUp});
    terminate(program);

    Game game({.assets = QUILLBROOK_ASSETS, .dataFolder = m_folder.getPath()});
    game.launch();
    EXPECT_GE(Context::getInstance().getLastExitGameTime(), before);
}

TEST_F(WindowTest, WhatCannotRunIsRefusedInOneLineAndABox) {
    constexpr std::streamoff kSchemaFormat = 47; // the last byte of it in SQLite's header; none reads past 4
    const TempFolder readOnly;
    const std::string newer = makeProfile("newer");
    const std::string damaged = readOnly.getPath() + "/profiles/damaged.db";
    std::filesystem::create_directory(readOnly.getPath() + "/profiles");
    // The copy is made before `newer` is damaged, so each file has one kind of damage.
    std::filesystem::copy_file(newer, damaged);
    overwriteAt(newer, kSchemaFormat, "\x05");
    // These 16 bytes cover the whole text by which SQLite knows its files.
    overwriteAt(damaged, 0, "not a database!!");
    allowWriting(readOnly.getPath() + "/profiles", std::filesystem::perm_options::remove);

    // It keeps running through all the refusals, as one of them needs `player.db` to be in use.
    Program first(command("--verbose"));
    first.waitFor({kTitleIsUp});
    const Refusal refusals[] = {
        {command("--profile ../other"), "a profile's name must be"},
        {command(), "player.db is in use by another running game"},
        {command("--profile newer"), "newer.db cannot be read: unsupported file format; it was left as it is"},
        {command({"--profile damaged", readOnly.getPath(), boundByPermissions()}),
         "damaged.db cannot be read: file is not a database; "},
        {command({.runner = "env -u HOME -u XDG_DATA_HOME"}), "there is no folder to save in"},
        {"unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; " + command("--profile other"), "there is no display", false},
        {command({"--profile other", m_folder.getPath(), "env DISPLAY=:none"}), "the display cannot be opened", false},
    };
    for (const Refusal& refusal : refusals)
        expectRefusal(refusal);
    // Without the right to write, the files in the folder could not be deleted afterwards.
    allowWriting(readOnly.getPath() + "/profiles", std::filesystem::perm_options::add);

    // The same profile name was refused above for want of a display. Here it starts while `first`
    // still runs, so only a shared profile is refused, not a second game.
    Program(command("--verbose --profile other")).waitFor({kTitleIsUp});
    terminate(first);
}

} // namespace
