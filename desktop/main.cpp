// The game in a window.
#include "desktop/Profile.h"
#include "engine/backend/Window.h"
#include "engine/core/Log.h"

#include <CLI/CLI.hpp>

#include <filesystem>

using namespace engine;

namespace {

/// An installed game has its assets below its prefix; any other uses those of its source tree.
std::string findAssets() {
    const std::string installed = programFolder() + QUILLBROOK_INSTALLED_ASSETS;
    // With an error code to fill, is_directory does not throw; a folder that cannot be examined
    // counts as not installed.
    std::error_code ignored;
    return std::filesystem::is_directory(installed, ignored) ? installed : QUILLBROOK_SOURCE_ASSETS;
}

int fail(const std::string& reason) {
    log::error("{}", reason);
    // Started from a menu, the game has no terminal to tell.
    showDesktopAlert("Quillbrook cannot start", fmt::format("The game cannot start because {}.", reason));
    return EXIT_FAILURE;
}

int play(Profile profile, std::optional<Size> size) {
    if (profile.dataFolder.empty())
        profile.dataFolder = userDataFolder("quillbrook");
    if (profile.dataFolder.empty())
        return fail("there is no folder to save in; name one with --data-dir");
    // Opened before the window, so that a bad name or a profile already in use ends the start
    // without a window appearing.
    auto savedGame = profile.openStore();
    if (!savedGame)
        return fail(savedGame.error());

    // With --profile anna the title reads "Quillbrook - anna", which tells two running games
    // apart.
    const bool isDefaultProfile = profile.name == Profile{}.name;
    const auto window = Window::open({isDefaultProfile ? "Quillbrook" : "Quillbrook - " + profile.name, size});
    if (!window)
        return fail(window.error());

    EngineSetup setup = (*window)->makeSetup(findAssets());
    setup.store = std::move(*savedGame);
    // Declared after the window and therefore destroyed before it, so the window that made the
    // setup outlives the engine.
    Engine engine(std::move(setup));
    if (!profile.launchGame(engine))
        return fail("its first screen could not be set up");
    (*window)->setIcon("icon.png");
    (*window)->run(engine);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    Profile profile;
    std::string size;
    bool isVerbose = false;

    CLI::App app{"Quillbrook, a match-3 puzzle game.", "quillbrook"};
    app.add_option("--profile", profile.name, "Who plays; each profile has its own saved game")
        ->type_name("NAME")
        ->capture_default_str();
    app.add_option("--data-dir", profile.dataFolder, "Where games are saved (default: ~/.local/share/quillbrook)")
        ->type_name("DIR");
    // CLI11 takes an empty text from the check as approval, and other text as the error to show.
    app.add_option("--size", size, "The window's size (default: as tall as the display allows)")
        ->type_name("WxH")
        ->check([](const std::string& text) { return parseSize(text) ? "" : "give a size such as 640x1136"; });
    app.add_flag("--verbose", isVerbose, "Show the log");
    app.set_version_flag("--version", "Quillbrook " QUILLBROOK_VERSION);
    // Returns from main at once after --help, --version or a faulty option, so no window or saved
    // game is opened for them.
    CLI11_PARSE(app, argc, argv);

    log::setVerbose(isVerbose);
    return play(profile, parseSize(size));
}
