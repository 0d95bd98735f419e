/*
 * Keeps the tree of nodes and passes running state, transforms and tint down through it. A parent
 * owns its children, which point back with a bare pointer that is cleared on removal or when the
 * parent dies. Joining or leaving a running parent triggers enter or exit for the whole family.
 * Actions and timers are handed to the director's scheduler, and the director also holds removed
 * nodes until it settles.
 */
#include "engine/scene/Node.h"

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {

std::size_t g_liveNodes = 0;
// Only grows, so among siblings of equal z-order the one added later sorts later.
std::uint64_t g_arrivals = 0;

} // namespace

Node::Node() {
    ++g_liveNodes;
}

Node::~Node() {
    --g_liveNodes;
    // A child held elsewhere can outlive its parent and must not keep a dangling pointer.
    for (const auto& child : m_children)
        child->m_parent = nullptr;
}

std::size_t Node::getLiveCount() {
    return g_liveNodes;
}

Transform Node::getTransformToParent() const {
    Transform transform = Transform::place(m_position, m_rotation, m_scale);
    // Moves the origin so that the anchor lands on m_position: at position 200, with scale 2,
    // width 100 and anchor 0.5, the left edge is at 200 - 2 * 50 = 100.
    transform.offset = transform.apply(-m_anchor * m_contentSize.extent());
    return transform;
}

Transform Node::getTransformToWorld() const {
    return m_parent ? m_parent->getTransformToWorld() * getTransformToParent() : getTransformToParent();
}

Vec2 Node::toLocal(Vec2 world) const {
    const auto fromWorld = getTransformToWorld().inverse();
    // There is no inverse when, say, a scale is 0. The result is then the origin, while
    // containsWorldPoint answers false.
    return fromWorld ? fromWorld->apply(world) : Vec2{};
}

bool Node::containsWorldPoint(Vec2 world) const {
    const auto fromWorld = getTransformToWorld().inverse();
    return fromWorld && Rect{{}, m_contentSize}.contains(fromWorld->apply(world));
}

bool Node::isShown() const {
    return m_isRunning && m_isVisible && (!m_parent || m_parent->isShown());
}

void Node::adopt(const Ref<Node>& child, int zOrder) {
    if (!child)
        return;
    Ref<Node> held = child; // `child` may be the old parent's own entry
    Node& node = *held;
    // Done even if this is already the parent, so adding a running child again exits and re-enters
    // it.
    node.removeFromParent();
    node.m_parent = this;
    node.m_zOrder = zOrder;
    node.m_arrival = ++g_arrivals;
    insertChild(std::move(held));
    if (m_isRunning) {
        node.enter();
        node.finishEntering();
    }
}

void Node::insertChild(Ref<Node> child) {
    const auto order = [](const Ref<Node>& node) { return std::pair(node->m_zOrder, node->m_arrival); };
    // Keeps the children sorted by z-order, then arrival. Both drawing and the input search rely
    // on this order.
    const auto place = std::ranges::upper_bound(m_children, order(child), {}, order);
    m_children.insert(place, std::move(child));
}

void Node::removeFromParent() {
    if (!m_parent)
        return;
    // The parent's entry may be the last reference, so this one keeps the node alive through the
    // steps below.
    const auto self = shared_from_this();
    std::erase(m_parent->m_children, self);
    // Cleared before exit, so a handler that removes the node again finds nothing to do.
    m_parent = nullptr;
    exit();
    stopFiniteActionsOfFamily();
    director().holdUntilSettled(self);
}

void Node::removeAllChildren() {
    // Looks up the last child afresh each time, because exit handlers may change the list.
    while (!m_children.empty())
        m_children.back()->removeFromParent();
}

void Node::setZOrder(int zOrder) {
    m_zOrder = zOrder;
    if (m_parent) {
        auto self = shared_from_this();
        // Moves the entry without exiting the node, so its actions go on. The arrival number
        // stays, and with it the rank among equals.
        std::erase(m_parent->m_children, self);
        m_parent->insertChild(std::move(self));
    }
}

Ref<Node> Node::findByName(std::string_view name) const {
    // Searches level by level, so the match nearest this node wins. The node itself is not tested.
    std::vector<const Node*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->m_children) {
            if (child->m_name == name)
                return child;
            if (!child->m_children.empty())
                queue.push_back(child.get());
        }
    }
    return nullptr;
}

void Node::reportMissing(std::string_view name) const {
    log::error("\"{}\" has no widget \"{}\" of the kind asked for", m_name, name);
}

// The three walks below go over a copy of the children, because a handler may add or remove some.

void Node::enter() {
    if (std::exchange(m_isRunning, true))
        return;
    // Skips children that a handler has moved elsewhere, and stops entering them once this node
    // has itself been exited.
    for (const auto& child : std::vector(m_children))
        if (child->m_parent == this && m_isRunning)
            child->enter();
    onEnter();
}

void Node::finishEntering() {
    if (!m_isRunning || std::exchange(m_hasFinishedEntering, true))
        return;
    for (const auto& child : std::vector(m_children))
        child->finishEntering();
    onEnterTransitionDidFinish();
}

void Node::exit() {
    if (!std::exchange(m_isRunning, false))
        return;
    // Lets the node finish entering again the next time it is entered.
    m_hasFinishedEntering = false;
    for (const auto& child : std::vector(m_children))
        child->exit();
    onExit();
}

void Node::run(Action action) {
    m_actions.push_back(std::make_shared<RunningAction>(*this, std::move(action)));
    director().getScheduler().addAction(m_actions.back());
}

void Node::after(float seconds, std::function<void()> callback) {
    run(sequence(delay(seconds), call(std::move(callback))));
}

void Node::stopAllActions() {
    for (const auto& action : std::exchange(m_actions, {}))
        action->stop();
}

void Node::stopFiniteActionsOfFamily() {
    // Endless actions go back on the list and survive removal, ready for when the node is added
    // again.
    for (auto& action : std::exchange(m_actions, {})) {
        if (action->isEndless())
            m_actions.push_back(std::move(action));
        else
            action->stop();
    }
    for (const auto& child : m_children)
        child->stopFiniteActionsOfFamily();
}

Subscription Node::every(float seconds, std::function<void(float)> callback) {
    return director().getScheduler().addTimer(*this, seconds, std::move(callback));
}

void Node::startFrameStep() {
    if (!m_frameStep)
        m_frameStep = director().getScheduler().addFrameStep(*this);
}

void Node::setTouchListener(TouchListener listener) {
    // Makes a new object instead of changing the old one, so a touch already claimed keeps its
    // listener to the end.
    m_touchListener = std::make_shared<const TouchListener>(std::move(listener));
}

void Node::setKeyListener(KeyListener listener) {
    m_keyListener = std::make_shared<const KeyListener>(std::move(listener));
}

void Node::observe(std::string_view notification, std::function<void()> handler) {
    keep(notifications().observe(notification, std::move(handler)));
}

void Node::visit(DrawList& list, const Transform& parentToWorld, Color parentTint) {
    // Opacity multiplies down the tree: 0.5 inside 0.5 shows at 0.25. A hidden or fully faded node
    // hides its whole family.
    if (m_isVisible && m_opacity > 0)
        drawFamily(list, parentToWorld * getTransformToParent(), (parentTint * m_color).faded(m_opacity));
}

void Node::drawFamily(DrawList& list, const Transform& toWorld, Color tint) {
    auto child = m_children.begin();
    // The children are sorted, so one iterator serves both loops: with z-orders -1, 0 and 2, the
    // first is drawn behind this node and the others over it.
    for (; child != m_children.end() && (*child)->m_zOrder < 0; ++child)
        (*child)->visit(list, toWorld, tint);
    draw(list, toWorld, tint);
    for (; child != m_children.end(); ++child)
        (*child)->visit(list, toWorld, tint);
}

} // namespace engine
