/*
 * Keeps the stack of scenes and drives each frame. Scene requests only edit m_scenes; settle later
 * compares its top with m_runningScene and makes the switch, so a scene is not exited in the
 * middle of its own request. A tick runs posted callbacks, frame callbacks and the scheduler,
 * settling before and after the scheduler. Modal nodes hang from a root of their own, drawn after
 * the running scene.
 */
#include "engine/scene/Director.h"

#include "engine/core/Services.h"
#include "engine/core/WeakList.h"
#include "engine/gfx/DrawList.h"
#include "engine/scene/InputRouter.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// A screen of a shape beyond these, as shares of the design's height, gets bars at its sides or ends.
constexpr float kShortestWindow = 0.75f;
constexpr float kTallestWindow = 1.25f;

} // namespace

Director::Director(Size frame)
    : m_frame(frame), m_windowSize(frame), m_scheduler(std::make_unique<Scheduler>()),
      m_input(std::make_unique<InputRouter>()), m_modals(Node::create()) {
    // No scene holds this root, so it is entered by hand; otherwise nodes added to it would not be
    // entered.
    m_modals->enter();
}

Director::~Director() = default;

void Director::setDesignResolution(Size design) {
    // A 600 by 800 design on a 300 by 600 frame gives 1200, which is clamped to 800 * 1.25 = 1000.
    const float height = design.width * m_frame.height / m_frame.width;
    m_windowSize = {design.width,
                    std::round(std::clamp(height, design.height * kShortestWindow, design.height * kTallestWindow))};
}

void Director::replaceScene(Ref<Scene> scene) {
    if (!m_scenes.empty())
        m_scenes.pop_back();
    pushScene(std::move(scene));
}

void Director::pushScene(Ref<Scene> scene) {
    m_scenes.push_back(std::move(scene));
}

void Director::popScene() {
    if (!m_scenes.empty())
        m_scenes.pop_back();
    if (m_scenes.empty())
        end();
}

Ref<Node> Director::getInputRoot() const {
    return m_modals->getChildren().empty() ? m_runningScene : m_modals->getChildren().back();
}

Subscription Director::everyFrame(std::function<void(float)> callback) {
    // The returned handle owns the callback and the list only watches it, so dropping the handle
    // is enough to end the calls.
    auto owned = std::make_shared<std::function<void(float)>>(std::move(callback));
    m_frameCallbacks.push_back(owned);
    return Subscription(std::move(owned));
}

void Director::tick(float seconds) {
    if (!m_isAnimating)
        return;
    // Taking the list out first means that a callback posted from one of these waits for the next
    // frame.
    for (const auto& callback : std::exchange(m_posted, {}))
        callback();
    forEachAlive(m_frameCallbacks, [seconds](const auto& callback) { callback(seconds); });
    dropExpired(m_frameCallbacks);
    settle();
    m_scheduler->tick(seconds);
    settle();
}

void Director::draw(DrawList& list) {
    list.begin(m_windowSize);
    if (m_runningScene)
        m_runningScene->visit(list, {}, {});
    m_modals->visit(list, {}, {});
}

void Director::settle() {
    // Entering a scene may ask for another change, and a node's destructor may remove further nodes.
    while (m_runningScene != (m_scenes.empty() ? nullptr : m_scenes.back()))
        enterTopScene();
    // Touches are cancelled while the removed nodes still exist. The list is emptied as a separate
    // object, so nodes that destructors add to m_removed are handled in the next round.
    while (!m_removed.empty()) {
        m_input->cancelTouchOfRemovedNodes();
        std::exchange(m_removed, {}).clear();
    }
}

void Director::enterTopScene() {
    m_input->cancelTouch();
    if (const auto leaving = std::exchange(m_runningScene, nullptr)) {
        leaving->exit();
        // A scene still on the stack was only covered by another and may return, so its actions
        // are kept.
        if (std::ranges::find(m_scenes, leaving) == m_scenes.end())
            leaving->stopFiniteActionsOfFamily();
    }
    if (m_scenes.empty())
        return;
    m_runningScene = m_scenes.back();
    m_runningScene->enter();
    m_runningScene->finishEntering();
}

void Director::clear() {
    m_posted.clear();
    m_modals->removeAllChildren();
    // Scenes lower in the stack do not pass through enterTopScene on the way out, so their actions
    // are stopped here. The settle below then exits the running one.
    for (const auto& scene : std::exchange(m_scenes, {}))
        scene->stopFiniteActionsOfFamily();
    settle();
}

Director& director() {
    return service<Director>();
}

Size windowSize() {
    return director().getWindowSize();
}

} // namespace engine
