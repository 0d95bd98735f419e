/*
 * Gives each test a running engine of its own, in a temporary folder that holds links to the real
 * assets and the player's save. The constructor catches logged errors and calls `start`, which
 * opens the store and puts random numbers, clock and scene into a known state. `restart` goes
 * through `start` again over the same folder, so saves outlive it. The destructor takes a
 * screenshot if asked, shuts the engine down and turns the errors it collected into test failures.
 */
#include "tests/support/EngineTest.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/gfx/Pictures.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Null when the variable is not set. When it is, `start` opens a window even for tests that need
// no pixels.
const char* screenshotFolder() {
    return std::getenv("QUILLBROOK_SCREENSHOTS");
}

std::string makeTempFolder() {
    std::string pattern = fs::temp_directory_path() / "quillbrook-test-XXXXXX";
    // `mkdtemp` writes the name into `pattern` itself, and the result is copied from there.
    return mkdtemp(pattern.data());
}

/// Lays the real assets into `folder` as links, so that a test can put its own among them.
void mirror(const fs::path& assets, const fs::path& folder) {
    // Only the top entries become links, so a folder inside is still the real one.
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(assets))
        fs::create_symlink(entry.path(), folder / entry.path().filename());
}

std::unique_ptr<Window> openWindow(Size size) {
    auto window = Window::open({.size = size, .isOffscreen = true});
    if (!window)
        throw std::runtime_error(window.error());
    return std::move(*window);
}

std::string screenshotName() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = fmt::format("{}.{}.png", test->test_suite_name(), test->name());
    // Names of parameterised tests hold slashes, which would be read as folders: "A/B.C/0.png"
    // becomes "A-B.C-0.png".
    std::ranges::replace(name, '/', '-');
    return name;
}

} // namespace

EngineTest::EngineTest(bool rendersPixels) : m_folder(makeTempFolder()), m_rendersPixels(rendersPixels) {
    // Set before `start`, so that errors while the engine comes up count too.
    log::setSink([this](log::Level level, std::string_view line) {
        if (level == log::Level::Error)
            m_errors.emplace_back(line);
    });
    if (const char* size = std::getenv("QUILLBROOK_SIZE"))
        m_windowSize = parseSize(size).value_or(m_windowSize);
    mirror(QUILLBROOK_ASSETS, m_folder + "/assets");
    start();
}

EngineTest::~EngineTest() {
    if (screenshotFolder()) {
        fs::create_directories(screenshotFolder());
        capture().savePng(fs::path(screenshotFolder()) / screenshotName());
    }
    // The engine goes while the sink is still in place, so errors of its shutdown are caught as
    // well.
    m_engine.reset();
    log::setSink({});
    for (const std::string& error : m_errors)
        ADD_FAILURE() << "logged: " << error;
    fs::remove_all(m_folder);
}

void EngineTest::restart(std::optional<Size> windowSize) {
    // The time is read before the engine goes, and `start` sets it again, so the clock does not
    // jump back.
    m_time = wallClock().seconds();
    m_windowSize = windowSize.value_or(m_windowSize);
    m_engine.reset();
    m_window.reset();
    start();
}

void EngineTest::start() {
    EngineSetup setup{m_folder + "/assets", m_windowSize};
    if (m_rendersPixels || screenshotFolder()) {
        m_window = openWindow(m_windowSize);
        setup = m_window->makeSetup(setup.assetsFolder);
    }
    // The store is put in after the window has had its chance to replace the whole setup.
    setup.store = std::move(*KeyValueStore::open(m_folder + "/profiles/player.db"));
    m_engine = std::make_unique<Engine>(std::move(setup));
    m_robot = std::make_unique<Robot>(*m_engine);

    files().setSearchPaths(
        {"music", "sounds", "w640", "w640/ui", "w640/particle", "w640/animation", "w640/guide", "w640/map"});
    randomSource().seed(1);
    wallClock().set(m_time);
    director().setDesignResolution({640, 1136});
    director().runScene(Scene::create());
    director().settle();
}

void EngineTest::loadSheets() {
    for (const auto& entry : fs::directory_iterator(QUILLBROOK_ASSETS "/w640/ui"))
        if (const std::string sheet = entry.path().stem(); entry.path().extension() == ".plist")
            pictures().loadSheet("ui/" + sheet + ".plist", "ui/" + sheet + ".png");
}

// "music" is the first search path, in the game as here. It is turned from a link into a folder of links, so that
// nothing is written among the real assets.
void EngineTest::writeAsset(const std::string& name, std::string_view content) {
    const fs::path first = m_folder + "/assets/music";
    // Only the first call finds a link; later ones keep what was written before.
    if (fs::is_symlink(first)) {
        fs::remove(first);
        mirror(QUILLBROOK_ASSETS "/music", first);
    }
    const fs::path file = first / name;
    fs::create_directories(file.parent_path());
    // The name may be a link to a real asset, and writing through it would change that asset.
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << content;
}

NullAudio& EngineTest::sounds() {
    return dynamic_cast<NullAudio&>(audio());
}
