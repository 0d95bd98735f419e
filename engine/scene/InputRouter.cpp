/*
 * Finds the listeners under a root and hands them input. A beginning touch is offered to the
 * candidates in order, and those that accept are stored as claims; later phases go straight to the
 * claims, with no new hit test. Handlers may change the tree or the claims, so loops go over lists
 * copied or taken out beforehand.
 */
#include "engine/scene/InputRouter.h"

#include <utility>

namespace engine {

void InputRouter::touch(const Ref<Node>& root, TouchPhase phase, Vec2 position) {
    if (phase == TouchPhase::Began || phase == TouchPhase::Cancelled || m_touchRoot.lock() != root)
        cancelTouch();
    if (phase == TouchPhase::Began)
        return beginTouch(root, position);

    // A move leaves the claims in place for the next event. An end takes them out first, so a
    // handler that cancels touches cannot reach them twice.
    const auto claims = phase == TouchPhase::Moved ? m_claims : std::exchange(m_claims, {});
    for (const Claim& claim : claims)
        continueTouch(claim, phase, position);
}

void InputRouter::cancelTouch() {
    for (const Claim& claim : std::exchange(m_claims, {}))
        continueTouch(claim, TouchPhase::Cancelled, {});
}

void InputRouter::cancelTouchOfRemovedNodes() {
    for (Claim& claim : std::exchange(m_claims, {})) {
        // A removed node has already been exited and no longer runs, so its claim is cancelled;
        // the others go back in the same order.
        if (const auto node = claim.node.lock(); node && node->isRunning())
            m_claims.push_back(std::move(claim));
        else
            continueTouch(claim, TouchPhase::Cancelled, {});
    }
}

void InputRouter::beginTouch(const Ref<Node>& root, Vec2 position) {
    m_touchRoot = root;
    std::vector<Ref<Node>> nodes;
    collectListeners(*root, position, nodes);
    for (const auto& node : nodes) {
        // Holding the listener keeps it alive if its handler replaces it. An earlier handler may
        // have taken this node off the stage, hence the check that it still runs.
        const auto listener = node->m_touchListener;
        if (!node->isRunning() || !listener->began || !listener->began(position))
            continue;
        m_claims.push_back({node, listener});
        if (listener->swallows)
            break;
    }
}

// An end that finds the node no longer running becomes a cancel, so the handler can still undo
// what it began. A move is simply dropped then, and a destroyed node hears nothing.
void InputRouter::continueTouch(const Claim& claim, TouchPhase phase, Vec2 position) {
    const auto node = claim.node.lock();
    if (!node)
        return;
    const TouchListener& listener = *claim.listener;
    if (phase == TouchPhase::Moved) {
        if (node->isRunning() && listener.moved)
            listener.moved(position);
    } else if (phase == TouchPhase::Ended && node->isRunning()) {
        if (listener.ended)
            listener.ended(position);
    } else if (listener.cancelled) {
        listener.cancelled();
    }
}

void InputRouter::turnWheel(Node& root, Vec2 position, float notches) {
    std::vector<Ref<Node>> nodes;
    collectListeners(root, position, nodes);
    for (const auto& node : nodes)
        if (const auto listener = node->m_touchListener; listener->wheel && listener->wheel(position, notches))
            break;
}

void InputRouter::forEachKeyListener(Node& root, const std::function<void(const KeyListener&)>& visit) {
    std::vector<Ref<Node>> nodes;
    collectListeners(root, std::nullopt, nodes);
    for (const auto& node : nodes)
        if (const auto listener = node->m_keyListener; node->isRunning())
            visit(*listener);
}

// Children go in reverse, since later ones are drawn on top, and the node itself follows them. A
// refused position shuts out only the children. The node's own bounds are not tested here, so a
// touch handler must check the position itself.
void InputRouter::collectListeners(Node& node, std::optional<Vec2> position, std::vector<Ref<Node>>& found) {
    if (!node.isVisible())
        return;
    if (!position || node.admitsTouchToChildren(*position))
        for (auto child = node.m_children.rbegin(); child != node.m_children.rend(); ++child)
            collectListeners(**child, position, found);
    if (position ? node.m_touchListener != nullptr : node.m_keyListener != nullptr)
        found.push_back(node.shared_from_this());
}

} // namespace engine
