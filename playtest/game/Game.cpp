/*
 * Starts and ends the game for one profile at a time, on a clock and a seed that carry over from
 * launch to launch. launch() ends any running game, then builds the window if wanted, the engine
 * and the robot.
 */
#include "playtest/game/Game.h"

#include "engine/core/Random.h"
#include "engine/core/WallClock.h"

#include <filesystem>

using namespace engine;

namespace {

template <class T>
T valueOf(Result<T> result) {
    if (!result)
        throw Stuck(result.error());
    return std::move(*result);
}

} // namespace

Game::Game(GameOptions options) : m_options(std::move(options)), m_profile{m_options.dataFolder} {}

Game::~Game() {
    quit();
}

void Game::launch(const std::string& profile) {
    m_profile.name = profile;
    quit();
    EngineSetup setup{m_options.assets, m_options.size};
    if (m_options.rendersPixels) {
        m_window = valueOf(Window::open({.size = m_options.size, .isOffscreen = !m_options.isOnScreen}));
        setup = m_window->makeSetup(m_options.assets);
    }
    // Set after the window's setup, which replaces the whole struct.
    setup.store = valueOf(m_profile.openStore());
    m_engine = std::make_unique<Engine>(std::move(setup));
    m_robot = std::make_unique<Robot>(*m_engine);
    wallClock().set(m_time);
    // With seed 1, the launches get 1, 2, 3 and so on.
    randomSource().seed(m_options.seed + m_launches++);
    if (!m_profile.launchGame(*m_engine))
        throw Stuck("the game could not start");
}

void Game::quit() {
    if (!isRunning())
        return;
    m_engine->enterBackground();
    // Kept so that the next launch resumes at this time.
    m_time = wallClock().seconds();
    // The robot works on the engine, so it goes first.
    m_robot.reset();
    m_engine.reset();
    m_window.reset();
}

void Game::passTime(std::int64_t seconds) {
    if (isRunning())
        wallClock().advance(static_cast<double>(seconds));
    else
        m_time += seconds;
}

void Game::savePicture(const std::string& path) const {
    if (!m_window->capture(*m_engine).savePng(path))
        throw Stuck("cannot write " + path);
}

TempFolder::TempFolder() : m_path(std::filesystem::temp_directory_path() / "quillbrook-XXXXXX") {
    if (!mkdtemp(m_path.data()))
        throw Stuck("cannot make " + m_path);
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}
