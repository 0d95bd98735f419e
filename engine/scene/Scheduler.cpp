/*
 * Moves actions, timers and frame steps on by one frame's time. The lists hold only weak pointers:
 * a node owns its actions and a Subscription owns its timer, so letting go of the owner ends the
 * entry, and each pass closes by dropping what has expired. Time stands still for whatever belongs
 * to a node that is not running.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/WeakList.h"

#include <utility>

namespace engine {

bool RunningAction::advance(float seconds) {
    if (!m_playback)
        m_playback = m_action.start(m_node);
    m_time += seconds;
    if (m_time + kTimeTolerance < m_action.getDuration()) {
        m_playback->seek(m_time, m_isStopped);
        return false;
    }
    // The result is ignored: an action that a stop cut short is over as well.
    m_playback->finish(m_isStopped);
    return true;
}

Subscription Scheduler::addTimer(Node& node, float interval, std::function<void(float)> callback) {
    return add(m_timers, {node.shared_from_this(), interval, std::move(callback)});
}

Subscription Scheduler::addFrameStep(Node& node) {
    return add(m_frameSteps, {node.shared_from_this(), 0, [&node](float seconds) { node.update(seconds); }});
}

Subscription Scheduler::add(std::vector<Weak<Timer>>& timers, Timer timer) {
    auto owned = std::make_shared<Timer>(std::move(timer));
    timers.push_back(owned);
    return Subscription(std::move(owned));
}

void Scheduler::tick(float seconds) {
    tickActions(seconds);
    tickTimers(m_timers, seconds);
    tickTimers(m_frameSteps, seconds);
}

// A running node that is removed lives to the end of the frame, so a callback cannot pull it from under us.
void Scheduler::tickActions(float seconds) {
    forEachAlive(m_actions, [seconds](RunningAction& action) {
        Node& node = action.getNode();
        if (node.isRunning() && action.advance(seconds))
            std::erase_if(node.m_actions, [&](const auto& owned) { return owned.get() == &action; });
    });
    dropExpired(m_actions);
}

void Scheduler::tickTimers(std::vector<Weak<Timer>>& timers, float seconds) {
    forEachAlive(timers, [seconds](Timer& timer) {
        const auto node = timer.node.lock();
        // Waiting builds up only while the node runs. With interval 0.5 and frames of 0.2, the
        // third frame calls back with 0.6 and the count restarts at 0.
        if (node && node->isRunning() && (timer.waited += seconds) + kTimeTolerance >= timer.interval)
            timer.callback(std::exchange(timer.waited, 0.f));
    });
    dropExpired(timers);
}

} // namespace engine
