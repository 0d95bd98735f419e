/*
 * Keeps an engine with the game's assets alive over many fuzzing runs and puts each input through
 * a target under the same starting conditions.
 */
#include "Classes/Dialogs/Navigator.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/gfx/Pictures.h"
#include "platform/OfflineSocialPlugin.h"
#include "tests/fuzz/FuzzTargets.h"
#include "tests/support/FakeNavigator.h"

#include <filesystem>

using namespace engine;

namespace {

constexpr std::int64_t kNow = 1'800'000'000;
/// The caches keep every name that an input makes up, so the engine is renewed now and then.
constexpr int kRunsPerEngine = 2000;

} // namespace

FuzzBench::FuzzBench() {
    log::setSink([](log::Level, std::string_view) {});
    start();
}

FuzzBench::~FuzzBench() {
    // The engine goes first, so that whatever it logs on its way out is still swallowed.
    m_engine.reset();
    log::setSink({});
}

void FuzzBench::run(const FuzzTarget& target, std::string_view input) {
    if (++m_runs % kRunsPerEngine == 0)
        start();
    // The seed and the clock are set back for each run, since targets draw numbers and move the
    // clock, and an input has to behave the same when it is repeated.
    randomSource().seed(1);
    wallClock().set(kNow);
    director().replaceScene(Scene::create());
    // Carries out the change of scene at once, so that the target stages its nodes in the new
    // scene.
    director().settle();
    Robot robot(*m_engine);
    target.run(robot, input);
}

void FuzzBench::start() {
    // Ends the old engine, if there is one, before the new one is built. All that follows has to
    // be set up again.
    m_engine.emplace(EngineSetup{QUILLBROOK_ASSETS});
    files().setSearchPaths(
        {"w640", "w640/ui", "w640/particle", "w640/animation", "w640/guide", "w640/map", "sounds", "music"});
    // Seeds may be made before any run, and those of the save depend on the clock.
    wallClock().set(kNow);
    director().setDesignResolution({640, 1136});
    provide<Navigator>(std::make_unique<FakeNavigator>());
    provide<SocialPlugin>(std::make_unique<OfflineSocialPlugin>());
    for (const auto& entry : std::filesystem::directory_iterator(QUILLBROOK_ASSETS "/w640/ui"))
        if (const std::string sheet = entry.path().stem(); entry.path().extension() == ".plist")
            pictures().loadSheet("ui/" + sheet + ".plist", "ui/" + sheet + ".png");
}
