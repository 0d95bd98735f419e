/*
 * Feeds touches and keys to an engine and ticks it by hand. Time passes only in stepFrame(), which
 * moves the wall clock before the tick, so the frame already sees the new time.
 */
#include "engine/headless/Robot.h"

#include "engine/core/WallClock.h"

#include <cmath>

namespace engine {
namespace {

// Rounds up, but forgives a hundredth of a frame so that float error adds none: 0.5 s is 30
// frames, 0.51 s is 31.
long framesIn(float seconds) {
    return std::lround(std::ceil(seconds / Robot::kFrameTime - 0.01f));
}

void collectShown(const Ref<Node>& node, std::string_view name, std::vector<Ref<Node>>& found) {
    if (!node || !node->isVisible())
        return;
    // Later children lie in front, and children before their parent, so this order gives front to
    // back. A hidden node hides everything below it.
    for (auto child = node->getChildren().rbegin(); child != node->getChildren().rend(); ++child)
        collectShown(*child, name, found);
    if (name.empty() || node->getName() == name)
        found.push_back(node);
}

} // namespace

void Robot::stepFrame(float seconds) {
    wallClock().advance(seconds);
    m_engine.tick(seconds);
}

void Robot::step(float seconds) {
    for (long frames = framesIn(seconds); frames > 0; --frames)
        stepFrame();
}

bool Robot::stepUntil(const std::function<bool()>& condition, float limit) {
    // The condition is tested before the first frame and again after the last, so a limit of 0
    // still tests it once.
    for (long frames = framesIn(limit); !condition(); --frames) {
        if (frames == 0)
            return false;
        stepFrame();
    }
    return true;
}

void Robot::tap(Vec2 position) {
    m_engine.touch(TouchPhase::Began, position);
    stepFrame();
    m_engine.touch(TouchPhase::Ended, position);
}

bool Robot::tap(std::string_view name) {
    const auto node = find(name);
    if (node)
        tap(*node);
    return node != nullptr;
}

void Robot::drag(Vec2 from, Vec2 to, int frames) {
    m_engine.touch(TouchPhase::Began, from);
    // A drag from 0 to 100 in two frames moves to 50, then 100.
    for (int frame = 1; frame <= frames; ++frame) {
        m_engine.touch(TouchPhase::Moved,
                       from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
        stepFrame();
    }
    m_engine.touch(TouchPhase::Ended, to);
}

void Robot::press(Key key) {
    m_engine.pressKey(key);
    m_engine.releaseKey(key);
}

std::vector<Ref<Node>> Robot::shownNodes(std::string_view name) {
    std::vector<Ref<Node>> found;
    collectShown(director().getInputRoot(), name, found);
    return found;
}

} // namespace engine
