// Gives the running nodes their time, once a frame: first actions, then timers, then frame steps, each in the order
// in which they were started.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Playback.h"

namespace engine {

/// An action on a node, which owns this.
class RunningAction {
public:
    RunningAction(Node& node, Action action) : m_node(node), m_action(std::move(action)) {}

    Node& getNode() const { return m_node; }
    bool isEndless() const { return m_action.isEndless(); }
    void stop() { m_isStopped = true; }
    /// True when the action has reached its end.
    bool advance(float seconds);

private:
    Node& m_node;
    Action m_action;
    std::unique_ptr<Playback> m_playback;
    double m_time = 0;
    bool m_isStopped = false;
};

class Scheduler {
public:
    void addAction(const Ref<RunningAction>& action) { m_actions.push_back(action); }
    Subscription addTimer(Node& node, float interval, std::function<void(float)> callback);
    Subscription addFrameStep(Node& node);

    void tick(float seconds);

private:
    struct Timer {
        Weak<Node> node;
        float interval = 0;
        std::function<void(float)> callback;
        float waited = 0;
    };

    static Subscription add(std::vector<Weak<Timer>>& timers, Timer timer);
    static void tickTimers(std::vector<Weak<Timer>>& timers, float seconds);
    void tickActions(float seconds);

    std::vector<Weak<RunningAction>> m_actions;
    std::vector<Weak<Timer>> m_timers;
    std::vector<Weak<Timer>> m_frameSteps;
};

} // namespace engine
