// The actions that change one property of a node. Those that combine others are in ActionCombinators.cpp.
#include "engine/scene/Actions.h"

#include "engine/scene/Node.h"
#include "engine/scene/Playback.h"

#include <cmath>

namespace engine {
namespace {

// One run of a timed action. For 2 seconds, seek(0.5) applies a share of 0.25.
template <class Apply>
class Tween : public Playback {
public:
    Tween(float seconds, Apply apply) : m_seconds(seconds), m_apply(std::move(apply)) {}

    void seek(double time, const bool&) override { m_apply(static_cast<float>(time / m_seconds)); }
    // Passes a literal 1, not a quotient that might round to something near it: the functions made
    // by change, travel and blink compare the share with 1 to choose their exact end state.
    bool finish(const bool&) override {
        m_apply(1.f);
        return true;
    }

private:
    float m_seconds;
    Apply m_apply;
};

/// `prepare(node)` runs when the action starts, and gives the function that applies a share of the change.
template <class Prepare>
Action makeTween(float seconds, Prepare prepare) {
    // `prepare` is called anew at each start, so every run captures its own node and starting
    // values, though all runs share this one starter.
    return {seconds, [seconds, prepare = std::move(prepare)](Node& node) {
                return std::make_unique<Tween<decltype(prepare(node))>>(seconds, prepare(node));
            }};
}

/// Takes a property from its value at the start to `target(that value)`, and lands on it exactly.
template <class Value, class Target>
Action change(float seconds, Value (Node::*get)() const, void (Node::*set)(Value), Target target) {
    return makeTween(seconds, [=](Node& node) {
        // Read at the start of the run, not when the action is made, so a step in a sequence sets
        // out from where the step before it left the node.
        const Value from = (node.*get)();
        const Value to = target(from);
        // From 10 to 30, a share of 0.25 sets 15. At 1 the sum could miss `to` by a rounding
        // error, so `to` is set directly. The node is held by reference and must outlive the
        // playback.
        return [&node, set, from, to](float share) { (node.*set)(share == 1 ? to : from + (to - from) * share); };
    });
}

/// Moves along `path(start, share)`, and lands on `end` exactly.
template <class Path>
Action travel(float seconds, Vec2 end, Path path) {
    return makeTween(seconds, [=](Node& node) {
        return [&node, end, path, start = node.getPosition()](float share) {
            node.setPosition(share == 1 ? end : path(start, share));
        };
    });
}

// The effect runs whenever the tween is applied, whatever the share. The inner function refers to
// the effect stored in the starter, which must therefore outlive the playback.
template <class Effect>
Action instant(Effect effect) {
    return makeTween(0, [effect = std::move(effect)](Node& node) { return [&node, &effect](float) { effect(node); }; });
}

} // namespace

// Negative and NaN durations both fail the comparison and become 0, while infinity passes and
// marks an endless action. Copies of an action share one immutable starter.
Action::Action(float seconds, Starter starter)
    : m_duration(seconds > 0 ? seconds : 0), m_starter(std::make_shared<const Starter>(std::move(starter))) {}

bool Action::isEndless() const {
    return std::isinf(m_duration);
}

// A playback may refer to what its starter holds: whoever runs an action keeps the action too.
std::unique_ptr<Playback> Action::start(Node& node) const {
    return (*m_starter)(node);
}

Action moveTo(float seconds, Vec2 position) {
    return change(seconds, &Node::getPosition, &Node::setPosition, [=](Vec2) { return position; });
}

// The offset counts from the position at each start, so runs add up: 10 moved by 5 ends at 15, and
// a second run ends at 20.
Action moveBy(float seconds, Vec2 offset) {
    return change(seconds, &Node::getPosition, &Node::setPosition, [=](Vec2 from) { return from + offset; });
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return travel(seconds, position, [=](Vec2 start, float share) {
        // Progress within the present jump, from 0 up to 1. With 2 jumps, a share of 0.25 gives
        // 0.5, where 4 * 0.5 * 0.5 = 1 adds the full height; a share of 0.5 gives 0, back on the
        // straight line.
        const float hop = std::fmod(share * static_cast<float>(jumps), 1.f);
        return start + (position - start) * share + Vec2{0, height * 4 * hop * (1 - hop)};
    });
}

// A cubic Bézier curve whose control points are positions in the parent's space, not offsets from
// the start. Halfway, the four points weigh 1/8, 3/8, 3/8 and 1/8.
Action bezierTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 position) {
    return travel(seconds, position, [=](Vec2 start, float t) {
        const float u = 1 - t;
        return start * (u * u * u) + firstControl * (3 * u * u * t) + secondControl * (3 * u * t * t) +
               position * (t * t * t);
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, Vec2(scale));
}

Action scaleTo(float seconds, Vec2 scale) {
    return change<Vec2>(seconds, &Node::getScale, &Node::setScale, [=](Vec2) { return scale; });
}

// Multiplies the scale found at the start, so repeated runs compound: 2 by a factor of 1.5 gives
// 3, then 4.5.
Action scaleBy(float seconds, Vec2 factor) {
    return change<Vec2>(seconds, &Node::getScale, &Node::setScale, [=](Vec2 from) { return from * factor; });
}

Action rotateTo(float seconds, float degrees) {
    return change(seconds, &Node::getRotation, &Node::setRotation, [=](float) { return degrees; });
}

// The sum is not wrapped: 350 turned by 20 aims at 370, so the turn goes on forwards instead of
// swinging back to 10.
Action rotateBy(float seconds, float degrees) {
    return change(seconds, &Node::getRotation, &Node::setRotation, [=](float from) { return from + degrees; });
}

Action fadeTo(float seconds, float opacity) {
    return change(seconds, &Node::getOpacity, &Node::setOpacity, [=](float) { return opacity; });
}

// Starts from the present opacity, so a node that is already opaque shows no change.
Action fadeIn(float seconds) {
    return fadeTo(seconds, 1);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action blink(float seconds, int blinks) {
    return makeTween(seconds, [blinks](Node& node) {
        return [&node, blinks, wasVisible = node.isVisible()](float share) {
            // Each blink hides the node for its first half and shows it for the second: with 2
            // blinks, a share of 0.1 hides and 0.3 shows. At 1 the remainder is 0, which would
            // leave the node hidden, so the earlier state is restored instead.
            node.setVisible(share == 1 ? wasVisible : std::fmod(share * static_cast<float>(blinks), 1.f) >= 0.5f);
        };
    });
}

Action tween(float seconds, std::function<void(float)> apply) {
    // Runs call the one function kept in the starter, through a reference, so any state it has is
    // shared between them.
    return makeTween(seconds, [apply = std::move(apply)](Node&) { return std::cref(apply); });
}

Action delay(float seconds) {
    return makeTween(seconds, [](Node&) { return [](float) {}; });
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) {
        if (callback)
            callback();
    });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

// Removal also stops the node's finite actions, including the one holding this step if it is
// finite, so put it last in a sequence.
Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

} // namespace engine
