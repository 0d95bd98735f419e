/*
 * Plays a range of levels a number of times each with an automatic player and prints the outcome
 * as CSV. runBot numbers the runs and lays out a record for each in shared memory; the workers
 * then each launch one Table and draw run numbers until none is left. For a run, the Table clears
 * away the last screen, deals the level from its seed, lets a LevelPlayer play it and fills in the
 * record. The tables are printed once the workers have ended.
 */
#include "playtest/bot/Bot.h"

#include "Classes/App/AppDelegate.h"
#include "Classes/Matrix/Matrix.h"
#include "Classes/Play/PlayLayer.h"
#include "Classes/Player/Context.h"
#include "Classes/Units/PlayTimeHelper.h"
#include "engine/core/WallClock.h"
#include "platform/OfflineSocialPlugin.h"
#include "playtest/ErrorWatch.h"
#include "playtest/bot/LevelPlayer.h"
#include "playtest/bot/Workers.h"

#include <ctime>
#include <span>

using namespace engine;

namespace {

// Lives in memory shared between processes, so it must hold plain values only: a string or a
// pointer to a worker's heap would mean nothing to the parent. The memory starts zeroed, so a run
// that nobody reached reads as not played.
struct Run {
    int level;
    std::uint64_t seed;
    bool isPlayed;
    bool isWon;
    bool isStuck;
    int stars;
    int movesUsed;
    int finishPercent;
    double gameSeconds;
    double cpuSeconds;
};

double cpuTime() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// The game, launched once, on which one run follows another.
class Table {
public:
    explicit Table(const BotOptions& options) : m_options(options), m_engine({options.assets}), m_robot(m_engine) {
        provide<SocialPlugin>(std::make_unique<OfflineSocialPlugin>());
        wallClock().set(0);
        m_engine.launch(std::make_unique<AppDelegate>());
        m_robot.step(0.1f);
        m_robot.tap("message_ok"); // the title screen says that there is no store here
        // Read before the first level, as deal() puts this value back before each run.
        m_firstFallTime = PlayTimeHelper::getInstance().getFillDropBaseTime();
    }

    void play(Run& run) {
        const double cpuAtStart = cpuTime();
        const auto clockAtStart = wallClock().milliseconds();
        // A level that does not load leaves isPlayed false, and that alone makes runBot give
        // false.
        if (const auto screen = deal(run))
            playOut(*screen, run);
        run.gameSeconds = static_cast<double>(wallClock().milliseconds() - clockAtStart) / 1000;
        run.cpuSeconds = cpuTime() - cpuAtStart;
    }

private:
    /// Leaves nothing of earlier runs that could reach the board, so that a seed alone replays a run.
    Ref<PlayLayer> deal(const Run& run) {
        director().replaceScene(Scene::create());
        director().settle();
        auto mission = std::make_unique<Mission>();
        if (!mission->LoadMission(run.level))
            return nullptr;
        PlayTimeHelper::getInstance().setFillDropBaseTime(m_firstFallTime);
        // The mission and the dice must be in place before the play screen is created, which comes
        // next.
        prepareRun(std::move(mission), run.seed);
        auto screen = PlayLayer::create(boardFactory());
        director().replaceScene(Scene::create(screen));
        return screen;
    }

    BoardFactory boardFactory() const { return m_options.usesEarlierBoard ? Matrix::createForLevel : BoardFactory(); }

    void playOut(PlayLayer& screen, Run& run) {
        LevelPlayer player(m_robot, screen, m_options.policy, run.seed);
        run.isPlayed = true;
        run.isStuck = !player.playToEnd();
        run.isWon = screen.getOutcome() == PlayOutcome::Won;
        // A win whose result screen does not come counts as stuck too, so a run can be both won
        // and stuck.
        if (run.isWon && !waitForResultScreen())
            run.isStuck = true;
        if (run.isStuck)
            fmt::print(stderr, "\nStuck {}Replay it with: {}\n", player.getTrouble(), replayCommand(run));

        const Mission& mission = *Context::getInstance().getCurrentMission();
        run.stars = run.isWon ? mission.getFinishGrade() : 0;
        run.movesUsed = player.getMovesMade();
        run.finishPercent = mission.isKillBoss() ? mission.getKillBossFinishPercent() : mission.getFinishPercent();
    }

    /// A boss level's stars are settled only then.
    bool waitForResultScreen() {
        // 120 steps of half a second are 60 game seconds. The button is looked for again
        // afterwards, because the loop also ends when the time is up.
        for (int halfSeconds = 0; halfSeconds < 120 && !m_robot.find("button_next"); ++halfSeconds)
            m_robot.step(0.5f);
        return m_robot.find("button_next") != nullptr;
    }

    std::string replayCommand(const Run& run) const {
        // The run's own seed goes in, not the seed of the whole batch. With --seed 1, the third
        // run of level 7 has seed 3 and is replayed by --levels 7-7 --runs 1 --seed 3.
        return fmt::format("playtest bot --levels {0}-{0} --runs 1 --seed {1} --policy {2} --board {3} --assets {4}",
                           run.level, run.seed, m_options.policy == Policy::Greedy ? "greedy" : "random",
                           m_options.usesEarlierBoard ? "earlier" : "live", m_options.assets);
    }

    const BotOptions& m_options;
    Engine m_engine;
    Robot m_robot;
    float m_firstFallTime = 0;
};

void printRuns(std::span<const Run> runs) {
    fmt::print("level,seed,won,stars,moves_used,finish_percent,stuck\n");
    for (const Run& run : runs)
        fmt::print("{},{},{:d},{},{},{},{:d}\n", run.level, run.seed, run.isWon, run.stars, run.movesUsed,
                   run.finishPercent, run.isStuck);
}

template <class Measure>
double sum(std::span<const Run> runs, Measure measure) {
    // The measure may be a member pointer or a function. A bool adds 1 when true, so summing a
    // flag counts the runs that have it.
    double total = 0;
    for (const Run& run : runs)
        total += static_cast<double>(std::invoke(measure, run));
    return total;
}

void printLevels(std::span<const Run> runs, std::size_t runsPerLevel) {
    fmt::print("level,runs,wins,three_stars,stuck,game_seconds\n");
    // Needs the runs grouped by level, with exactly runsPerLevel for each, as runBot lays them
    // out; a shorter last group would reach past the end of the span.
    for (; !runs.empty(); runs = runs.subspan(runsPerLevel)) {
        const auto level = runs.first(runsPerLevel);
        fmt::print("{},{},{},{},{},{:.0f}\n", level.front().level, sum(level, &Run::isPlayed), sum(level, &Run::isWon),
                   sum(level, [](const Run& run) { return run.stars == 3; }), sum(level, &Run::isStuck),
                   sum(level, &Run::gameSeconds));
    }
}

} // namespace

void prepareRun(std::unique_ptr<Mission> level, std::uint64_t seed) {
    // Read now, because the pointer is given away below.
    const int levelId = level->missionId;
    level->setKillBossSelectedConfig("hard");
    Context& context = Context::getInstance();
    context.setCurrentMission(std::move(level));
    context.getCurrentMission()->setPlayerHistory(nullptr);
    context.getCurrentMission()->clearPlayData();
    context.setWillPlayedMission(levelId);
    context.updateGuideShow(levelId, 1);
    for (const BuyItemType booster : {BuyItemType::HandHammer, BuyItemType::BonusRewarder})
        context.updatePropsUnlockShowed(booster, 1);
    // Seeding comes last, so that nothing drawn in the steps above can shift the run's luck.
    // Adding the level gives two levels with the same seed different dice.
    randomSource().seed(scramble(seed) + static_cast<std::uint64_t>(levelId));
}

bool runBot(const BotOptions& options) {
    const int count = (options.lastLevel - options.firstLevel + 1) * options.runs;
    const std::span runs(static_cast<Run*>(mapSharedMemory(sizeof(Run) * count)), count);
    // The runs of a level lie side by side. For levels 5 to 7 with 2 runs each there are 6 tasks,
    // and task 3 is level 5 + 3 / 2 = 6 with the first seed plus 3 % 2 = 1.
    for (int task = 0; task < count; ++task) {
        runs[task].level = options.firstLevel + task / options.runs;
        runs[task].seed = options.seed + task % options.runs;
    }

    const bool workersAreWell = runWorkers(options.jobs, count, [&](const TaskSource& next) {
        // Made before the table, so that errors logged while the game launches count as well.
        const ErrorWatch errors;
        Table table(options);
        for (int task = 0; next(task);) {
            if (task % options.runs == 0)
                fmt::print(stderr, "\rlevel {} ", runs[task].level);
            table.play(runs[task]);
        }
        return errors.getCount() == 0;
    });

    fmt::print(stderr, "\r{:.0f} game seconds for each CPU second\n",
               sum(runs, &Run::gameSeconds) / sum(runs, &Run::cpuSeconds));
    options.showsDetails ? printRuns(runs) : printLevels(runs, options.runs);
    // A crashed worker shows in the first test, a level that could not be loaded in the last.
    return workersAreWell && sum(runs, &Run::isStuck) == 0 && sum(runs, &Run::isPlayed) == count;
}
