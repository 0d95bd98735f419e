// Timed actions: values that describe a change to a node over time. They compose and copy freely, and one action
// may run on any number of nodes.
//
//     node->run(sequence(moveTo(0.28f, target), call(done)));
//
// Durations are seconds; one that is zero or negative makes an instant step. Angles are degrees, clockwise.
#pragma once

#include "engine/core/Easing.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Node;
class Playback;

class Action {
public:
    using Starter = std::function<std::unique_ptr<Playback>(Node&)>;

    Action(float seconds, Starter starter);

    float getDuration() const { return m_duration; }
    bool isEndless() const;
    /// Begins one run of the action from the node's present state.
    std::unique_ptr<Playback> start(Node& node) const;

private:
    float m_duration;
    std::shared_ptr<const Starter> m_starter;
};

Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action jumpTo(float seconds, Vec2 position, float height, int jumps);
Action bezierTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 position);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, Vec2 scale);
Action scaleBy(float seconds, Vec2 factor);
/// Turns through every degree between the present angle and this one: from 0, 720 is two full turns.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
/// Opacity runs from 0 to 1.
Action fadeTo(float seconds, float opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
/// Ends as visible as the node was at the start.
Action blink(float seconds, int blinks);
/// Calls `apply` each tick with the share of the time that has passed, and last with 1.
Action tween(float seconds, std::function<void(float share)> apply);

Action delay(float seconds);
Action call(std::function<void()> callback);
Action show();
Action hide();
Action removeSelf();

Action sequence(std::vector<Action> steps);
/// All at the same time; it ends with the longest.
Action together(std::vector<Action> branches);
Action repeat(const Action& action, int times);
Action forever(Action action);
Action eased(Ease curve, Action action);

template <class... More>
Action sequence(Action first, Action second, More... more) {
    return sequence({std::move(first), std::move(second), std::move(more)...});
}

template <class... More>
Action together(Action first, Action second, More... more) {
    return together({std::move(first), std::move(second), std::move(more)...});
}

} // namespace engine
