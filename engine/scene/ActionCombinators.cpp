// The actions that are made of other actions.
#include "engine/scene/Actions.h"
#include "engine/scene/Playback.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Serves as the length of a looping action, and as a time beyond the end of any finite step.
constexpr float kEndless = std::numeric_limits<float>::infinity();

/// Runs steps one after another; `loops` starts over after the last.
class Sequence : public Playback {
public:
    // The steps are kept by reference, so the start function that holds them must outlive this
    // playback.
    Sequence(Node& node, const std::vector<Action>& steps, bool loops) : m_node(node), m_steps(steps), m_loops(loops) {}

    void seek(double time, const bool& isStopped) override { advance(time, isStopped); }
    bool finish(const bool& isStopped) override { return advance(kEndless, isStopped); }

private:
    // Ends each step that the time has passed, then seeks within the one it falls in. With steps
    // of 1 s and 2 s, a time of 1.5 ends the first and seeks the second to 0.5. The result is true
    // only once the last step has ended.
    bool advance(double time, const bool& isStopped) {
        while (m_index < m_steps.size()) {
            const Action& step = m_steps[m_index];
            // The flag is a reference, so a stop made by one step is seen before the next. Steps
            // that take no time still run after a stop; the first that takes time ends the run.
            if (isStopped && step.getDuration() > 0)
                return false;
            // Started only when its turn comes, so that a step finds the node as the earlier steps
            // left it.
            if (!m_current)
                m_current = step.start(m_node);
            // The tolerance lets a step end when rounding leaves the time a hair short.
            if (time + kTimeTolerance < m_stepStart + step.getDuration()) {
                m_current->seek(time - m_stepStart, isStopped);
                return false;
            }
            if (!m_current->finish(isStopped))
                return false;
            m_current.reset();
            // This keeps growing over the rounds of a loop, so time left over from one round
            // carries into the next.
            m_stepStart += step.getDuration();
            if (++m_index == m_steps.size() && m_loops)
                m_index = 0;
        }
        return true;
    }

    Node& m_node;
    const std::vector<Action>& m_steps;
    bool m_loops;
    std::size_t m_index = 0;
    double m_stepStart = 0;
    std::unique_ptr<Playback> m_current;
};

// Starts all its branches at once, when it is made. Shorter branches end during seek(), the
// longest in finish().
class Together : public Playback {
public:
    Together(Node& node, const std::vector<Action>& branches, float duration)
        : m_branches(branches), m_duration(duration) {
        for (const Action& branch : branches)
            m_running.push_back(branch.start(node));
    }

    void seek(double time, const bool& isStopped) override {
        for (std::size_t index = 0; index < m_running.size() && !isStopped; ++index) {
            // The longest branches end only with finish(), so that an easing can carry them past their end.
            const float duration = m_branches[index].getDuration();
            // With branches of 1 s and 3 s, a time of 1.2 finishes the first and seeks the second
            // to 1.2.
            if (duration < m_duration && time + kTimeTolerance >= duration)
                finishBranch(index, isStopped);
            else if (m_running[index])
                m_running[index]->seek(time, isStopped);
        }
    }

    bool finish(const bool& isStopped) override {
        // After a stop the remaining branches are skipped, unless the whole takes no time; then
        // they all still get their turn. A branch that does not finish ends the loop.
        for (std::size_t index = 0; index < m_running.size(); ++index)
            if ((!isStopped || m_duration == 0) && !finishBranch(index, isStopped))
                return false;
        return true;
    }

private:
    bool finishBranch(std::size_t index, const bool& isStopped) {
        // Moving the branch out first makes sure it is finished only once. An empty slot counts as
        // done.
        const auto branch = std::move(m_running[index]);
        return !branch || branch->finish(isStopped);
    }

    const std::vector<Action>& m_branches;
    float m_duration;
    std::vector<std::unique_ptr<Playback>> m_running;
};

class Eased : public Playback {
public:
    Eased(Node& node, const Action& inner, Ease curve)
        : m_inner(inner.start(node)), m_duration(inner.getDuration()), m_curve(curve) {}

    void seek(double time, const bool& isStopped) override {
        // The curve bends the share of time that has passed. If it maps 0.25 to 0.1, then 0.5 s of
        // a 2 s action becomes 0.2 s. A curve may also lead beyond the inner action's end.
        m_inner->seek(applyEase(m_curve, static_cast<float>(time / m_duration)) * m_duration, isStopped);
    }
    // Ends the inner action directly, whatever the curve gives at its end.
    bool finish(const bool& isStopped) override { return m_inner->finish(isStopped); }

private:
    std::unique_ptr<Playback> m_inner;
    float m_duration;
    Ease m_curve;
};

// The duration is passed in because a loop's is endless, not the sum of its steps.
Action makeSequence(float duration, std::vector<Action> steps, bool loops) {
    return {duration,
            [steps = std::move(steps), loops](Node& node) { return std::make_unique<Sequence>(node, steps, loops); }};
}

} // namespace

Action sequence(std::vector<Action> steps) {
    // Summed as a double, so that many short steps lose less to rounding.
    double duration = 0;
    for (const Action& step : steps)
        duration += step.getDuration();
    return makeSequence(static_cast<float>(duration), std::move(steps), false);
}

Action together(std::vector<Action> branches) {
    float duration = 0;
    for (const Action& branch : branches)
        duration = std::max(duration, branch.getDuration());
    return {duration, [branches = std::move(branches), duration](Node& node) {
                return std::make_unique<Together>(node, branches, duration);
            }};
}

Action repeat(const Action& action, int times) {
    // Zero or a negative count gives an empty sequence, which takes no time and is done at once.
    return sequence(std::vector(static_cast<std::size_t>(std::max(times, 0)), action));
}

Action forever(Action action) {
    // A round must take some time, or a frame would never get to its end.
    constexpr float kShortestRound = 1.f / 60;
    // Must be worked out before the action is moved away. An action of 0.01 s gets a delay of
    // about 0.0067 s, and one longer than the shortest round gets none.
    const float padding = kShortestRound - action.getDuration();
    std::vector<Action> round{std::move(action)};
    if (padding > 0)
        round.push_back(delay(padding));
    return makeSequence(kEndless, std::move(round), true);
}

Action eased(Ease curve, Action action) {
    // Read first, as the capture below moves the action away.
    const float duration = action.getDuration();
    return {duration,
            [curve, action = std::move(action)](Node& node) { return std::make_unique<Eased>(node, action, curve); }};
}

} // namespace engine
