// What the game costs, each figure beside the floor (Floor.cpp) measured in the same run and the most it should be.
// It needs an X display: xvfb-run -s "-screen 0 800x1200x24 -noreset" build/release/bench
#include "Classes/Player/Context.h"
#include "bench/ChildProcess.h"
#include "engine/core/Random.h"
#include "engine/gfx/DrawList.h"
#include "engine/ui/ScrollView.h"
#include "playtest/board/BoardPicture.h"
#include "playtest/game/Progress.h"
#include "playtest/game/Visitor.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

using namespace engine;
using benchmark::State;

namespace {

/// How often a single event is measured. The quickest time counts, since a busy machine only ever adds.
int g_tries = 5;
// Once set it stays set, and it alone decides the exit status; times above their allowance are
// only reported.
bool g_hasTooManyDrawCalls = false;

template <class Work>
double timeOf(Work work) {
    // A steady clock is not disturbed when the system time is changed.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <class Measure>
double leastOf(Measure measure) {
    // Measured once before the loop, so a single try also gives a result. What counts is the
    // number that `measure` returns, so it may do untimed preparation of its own.
    double least = measure();
    for (int tries = 1; tries < g_tries; ++tries)
        least = std::min(least, measure());
    return least;
}

// Constructing one runs the floor program g_tries times. The two times are the least of all the
// runs, the memory is that of the last.
struct Floor {
    double start = INFINITY;
    double frame = INFINITY;
    double megabytes = 0;

    Floor() {
        for (int tries = 0; tries < g_tries; ++tries) {
            // Declared outside the timed part, so that the process is still there for the two
            // readings below and its end is not timed.
            std::optional<ChildProcess> program;
            start = std::min(start, timeOf([&] {
                                 program.emplace(std::vector{programFolder() + "bench_floor"}).waitForLine("shown");
                             }));
            // The line after "shown" has to be the frame time in seconds; std::stod throws if it
            // does not start with a number.
            frame = std::min(frame, std::stod(program->waitForLine()));
            megabytes = peakMegabytes(program->getId());
        }
    }
};

// The measuring is already done, and the loop only hands the result to the library. With 0.05 s
// against a floor of 0.02 s, "floors" is 2.5. The allowance is printed beside it, not compared.
void report(State& state, double seconds, double floor, double mostFloors) {
    for ([[maybe_unused]] const auto iteration : state)
        state.SetIterationTime(seconds);
    state.counters["floor_ms"] = floor * 1000;
    state.counters["floors"] = seconds / floor;
    state.counters["floors_allowed"] = mostFloors;
}

/// The real program, up to its title screen.
class Program {
public:
    explicit Program(const TempFolder& data)
        : m_process({programFolder() + "quillbrook", "--verbose", "--size", "640x1136", "--data-dir", data.getPath()}) {
        m_process.waitForLine("Showing a new scene"); // the splash
        m_process.waitForLine("Showing a new scene");
    }

    pid_t getId() const { return m_process.getId(); }

private:
    ChildProcess m_process;
};

/// The game in a window of this process, on its title screen, with all but the last level passed.
class Session {
public:
    Session() {
        m_game.launch();
        grant({.passedLevels = Mission::getMissionCount() - 1});
    }

    Visitor& visitor() { return m_visitor; }

    /// Steps and shows one frame, even if it is the same as the last.
    double frame() {
        Engine& engine = m_game.robot().getEngine();
        const double seconds = timeOf([&] {
            m_game.robot().stepFrame();
            engine.invalidate();
            m_game.getWindow().present(engine);
        });
        // Keeps the largest number of the session, and is read outside the timed part.
        m_drawCalls = std::max(m_drawCalls, engine.getDrawList().getBatches().size());
        return seconds;
    }

    // Needs at least one frame, or it divides by zero.
    double meanFrame(int frames) {
        double total = 0;
        for (int count = 0; count < frames; ++count)
            total += frame();
        return total / frames;
    }

    /// Taps a button, and gives the time of the frame in which that changes the scene.
    double sceneChangeAfter(std::string_view button) {
        const Vec2 place = m_visitor.waitFor(button)->getWorldBox().center();
        Engine& engine = m_game.robot().getEngine();
        // Held weakly, so that measuring does not keep the old scene alive and its destruction can
        // fall into the timed frames.
        const Weak<Scene> before = director().getRunningScene();
        engine.touch(TouchPhase::Began, place);
        const double release = timeOf([&] { engine.touch(TouchPhase::Ended, place); });
        // The first round checks whether the release itself changed the scene. After that, `last`
        // is the frame that did, and earlier ones are dropped: a release of 2 ms, a change of 30
        // and a first new frame of 40 give 72. There is no limit, so the button must lead to
        // another scene.
        for (double last = 0;; last = frame())
            if (director().getRunningScene() != before.lock())
                return release + last + frame();
    }

    /// A full board with two collect-alls in its middle, and goals that it will not meet.
    void startCollectAllLevel() {
        m_visitor.goToMap();
        m_visitor.openLevel(199);
        // The level is changed after it is opened and before play is pressed.
        Mission& level = *Context::getInstance().getCurrentMission();
        constexpr std::string_view kRow = ". . . . . . . ./";
        // Eight rows: the one with .v, three plain ones, the one with the pair, and three more
        // plain ones.
        drawLevel(level, fmt::format(".v .v .v .v .v .v .v .v/{0}{0}{0}. . . @ @ . . ./{0}{0}{0}", kRow));
        level.addGoal(toCode(UnitColor::Red), 999);
        // A fixed seed gives each session the same board, so that frames of different tries can be
        // compared.
        randomSource().seed(1);
        m_visitor.pressPlay();
        m_visitor.waitForTurn();
        m_visitor.wait(1);
    }

    void reportDrawCalls(State& state, std::size_t most) const {
        state.counters["calls"] = static_cast<double>(m_drawCalls);
        state.counters["calls_allowed"] = static_cast<double>(most);
        g_hasTooManyDrawCalls = g_hasTooManyDrawCalls || m_drawCalls > most;
    }

private:
    // The order matters: the game uses the folder and the visitor uses the game, so each is built
    // after what it needs and destroyed before it.
    TempFolder m_data;
    Game m_game{
        {.assets = QUILLBROOK_ASSETS, .dataFolder = m_data.getPath(), .rendersPixels = true, .isOnScreen = true}};
    Visitor m_visitor{m_game};
    std::size_t m_drawCalls = 0;
};

// The two @ of startCollectAllLevel, in the fourth row from the bottom; drawing and move have to
// change together.
constexpr Move kCollectAllSwap{{3, 3}, {3, 4}};
constexpr int kCollectAllFrames = 300;

// This comes first, while the process's peak is still that of one session.
void peakMemory(State& state) {
    Session session;
    session.startCollectAllLevel();
    session.visitor().swap(kCollectAllSwap);
    session.meanFrame(kCollectAllFrames);
    // The figure here is memory, so the time is given as 0.
    for ([[maybe_unused]] const auto iteration : state)
        state.SetIterationTime(0);
    state.counters["MB_over_floor"] = peakMegabytes(getpid()) - Floor().megabytes;
    state.counters["MB_over_floor_allowed"] = 70;
    state.counters["MB_of_textures"] = static_cast<double>(pictures().getTextureBytes()) / (1 << 20);
}

void launchToTitle(State& state) {
    // Shared by all the tries, so a later launch finds what an earlier one has stored.
    const TempFolder data;
    const auto launch = [&] {
        // Outside the timed part, so that closing the program does not count.
        std::optional<Program> program;
        return timeOf([&] { program.emplace(data); });
    };
    report(state, leastOf(launch), Floor().start, 3);
}

void restingBoardFrame(State& state) {
    Session session;
    session.startCollectAllLevel();
    // The least of several means, each over 60 frames.
    report(state, leastOf([&] { return session.meanFrame(60); }), Floor().frame, 2);
    session.reportDrawCalls(state, 15);
}

void slowestMapFrame(State& state) {
    Session session;
    session.visitor().goToMap();
    const auto view = director().getRunningScene()->get<ScrollView>("ScrollView");
    double slowest = 0;
    // Visits 51 positions. The least at each removes disturbances, and the greatest among those
    // finds the costliest part of the map.
    for (int percent = 0; percent <= 100; percent += 2) {
        view->jumpToPercent(static_cast<float>(percent));
        slowest = std::max(slowest, leastOf([&] { return session.meanFrame(3); }));
    }
    report(state, slowest, Floor().frame, 2);
    session.reportDrawCalls(state, 25);
}

void worstFrameOfTwoCollectAlls(State& state) {
    // Frame by frame, the least over all tries, and only then the worst. If one frame takes 9 and
    // 6 ms and the next 5 and 8, they count as 6 and 5, and the result is 6.
    std::vector<double> frames(kCollectAllFrames, INFINITY);
    for (int tries = 0; tries < g_tries; ++tries) {
        Session session;
        session.startCollectAllLevel();
        session.frame();
        session.visitor().swap(kCollectAllSwap);
        for (double& frame : frames)
            frame = std::min(frame, session.frame());
        session.reportDrawCalls(state, 60);
    }
    report(state, std::ranges::max(frames), Floor().frame, 4);
}

void openingTheMap(State& state) {
    const auto open = [] {
        // Each try has a session of its own; building it is not part of the result, which holds
        // only what sceneChangeAfter timed.
        Session session;
        session.meanFrame(10);
        return session.sceneChangeAfter("play");
    };
    report(state, leastOf(open), Floor().frame, 25);
}

void openingALevel(State& state) {
    const auto open = [] {
        Session session;
        session.visitor().goToMap();
        session.visitor().openLevel(199);
        session.frame();
        return session.sceneChangeAfter("button_play");
    };
    report(state, leastOf(open), Floor().frame, 25);
}

void cpuWhileMinimised(State& state) {
    // The number of tries serves as seconds here: 5 as a rule, 1 with --quick.
    const std::chrono::duration<double> watched(g_tries);
    const TempFolder data;
    const Program program(data);
    // With no window manager to minimise it, the window is unmapped, which is what one would do.
    if (std::system(
            fmt::format("xdotool search --all --pid {} --name Quillbrook windowunmap", program.getId()).c_str()) != 0)
        throw std::runtime_error("the window cannot be hidden");
    // Gives the program time to react to the hidden window before the first reading.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const double before = cpuSeconds(program.getId());
    std::this_thread::sleep_for(watched);
    const double used = cpuSeconds(program.getId()) - before;
    for ([[maybe_unused]] const auto iteration : state)
        state.SetIterationTime(used);
    // 0.04 s of processor time in 5 s is 0.8 percent.
    state.counters["percent"] = 100 * used / watched.count();
    state.counters["percent_allowed"] = 1;
}

} // namespace

int main(int argc, char** argv) {
    // Takes the library's own options out of argv, so --quick is recognised beside them.
    benchmark::Initialize(&argc, argv);
    if (argc == 2 && argv[1] == std::string_view("--quick"))
        g_tries = 1;
    // The 0 keeps a driver that the caller has already chosen.
    setenv("SDL_AUDIODRIVER", "dummy", 0); // so that the sounds are loaded on any machine

    const std::pair<const char*, void (*)(State&)> figures[] = {
        {"peak memory", peakMemory},
        {"launch to title", launchToTitle},
        {"resting board frame", restingBoardFrame},
        {"slowest map frame", slowestMapFrame},
        {"worst frame of two collect-alls", worstFrameOfTwoCollectAlls},
        {"opening the map", openingTheMap},
        {"opening a level", openingALevel},
        {"CPU while minimised", cpuWhileMinimised},
    };
    // One iteration each, because the functions repeat their work themselves, and manual time,
    // because they report what they measured.
    for (const auto& [name, measure] : figures)
        benchmark::RegisterBenchmark(name, measure)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    return g_hasTooManyDrawCalls ? EXIT_FAILURE : EXIT_SUCCESS;
}
