/*
 * Splits a run into sessions of random play, hands them to workers, and judges the whole from what
 * they leave behind. A worker writes a session's tally and flags into an Outcome in shared memory,
 * so the numbers gathered before a failure are kept. Once the workers are done, report() adds up
 * the tallies and runMonkey() prints a command for each failed session.
 */
#include "playtest/monkey/Monkey.h"

#include "playtest/ErrorWatch.h"
#include "playtest/bot/Workers.h"
#include "playtest/monkey/Session.h"

#include <span>

namespace {

constexpr std::int64_t kFramesPerSession = 20'000;

struct Outcome {
    Tally tally;
    // Tells a session that broke off from one that no worker took; the second is not reported as
    // failed.
    bool hasBegun;
    bool hasPassed;
};

void runSession(const MonkeyOptions& options, std::uint64_t seed, Outcome& outcome) {
    outcome.hasBegun = true;
    const ErrorWatch errors;
    try {
        Session(options.assets, seed, outcome.tally).run(std::min(options.frames, kFramesPerSession));
        // Read after the temporary Session is gone, so an error logged while it is torn down
        // counts too. A Stuck skips this line and leaves the flag false.
        outcome.hasPassed = errors.getCount() == 0;
    } catch (const Stuck& trouble) {
        fmt::print(stderr, "seed {}, frame {}: {}\n", seed, outcome.tally.frames, trouble.what());
    }
}

template <class Count>
std::int64_t sum(std::span<const Outcome> outcomes, Count count) {
    std::int64_t total = 0;
    for (const Outcome& outcome : outcomes)
        total += count(outcome.tally);
    return total;
}

/// Gives the number of screens that no session reached.
int report(std::span<const Outcome> outcomes) {
    int missed = 0;
    fmt::print("Screens, and the sessions that reached each:\n");
    for (std::size_t screen = 0; screen < kScreenCount; ++screen) {
        const auto sessions = sum(outcomes, [&](const Tally& tally) { return tally.screens[screen] ? 1 : 0; });
        fmt::print("{:>8}  {}\n", sessions, getScreenName(screen));
        missed += sessions == 0 ? 1 : 0;
    }
    fmt::print("Changes of coins, lives and progress, by cause:\n");
    for (std::size_t cause = 0; cause < kCauseNames.size(); ++cause)
        fmt::print("{:>8}  {}\n", sum(outcomes, [&](const Tally& tally) { return tally.causes[cause]; }),
                   kCauseNames[cause]);
    fmt::print("{} frames in {} sessions; {} of {} screens reached\n",
               sum(outcomes, [](const Tally& tally) { return tally.frames; }), outcomes.size(), kScreenCount - missed,
               kScreenCount);
    return missed;
}

} // namespace

bool runMonkey(const MonkeyOptions& options) {
    // Rounds up, and a session is not shortened to fit: 50'000 frames make 3 sessions of 20'000.
    const auto count = static_cast<std::size_t>((options.frames + kFramesPerSession - 1) / kFramesPerSession);
    const std::span outcomes(static_cast<Outcome*>(mapSharedMemory(count * sizeof(Outcome))), count);
    bool hasPassed = runWorkers(options.jobs, static_cast<int>(count), [&](const TaskSource& takeTask) {
        for (int session = 0; takeTask(session);)
            runSession(options, options.seed + session, outcomes[session]);
        return true;
    });

    const int missed = report(outcomes);
    for (std::size_t session = 0; session < count; ++session) {
        if (outcomes[session].hasBegun && !outcomes[session].hasPassed) {
            // The frames printed never exceed one session's, so the command runs a single session,
            // number 0, whose seed is the one printed.
            fmt::print("FAILED: playtest monkey --seed {} --frames {}\n", options.seed + session,
                       std::min(options.frames, kFramesPerSession));
            hasPassed = false;
        }
    }
    return hasPassed && (missed == 0 || !options.needsEveryScreen);
}
