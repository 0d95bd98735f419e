// Hands touches, the wheel and keys to the shown nodes: front to back, children before their parent.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class InputRouter {
public:
    /// `root` is the node that gets input now. A touch that began under another root is cancelled.
    void touch(const Ref<Node>& root, TouchPhase phase, Vec2 position);
    void cancelTouch();
    /// Cancels it for the nodes that have left the scene, while the owners that their handlers call still live.
    void cancelTouchOfRemovedNodes();

    static void turnWheel(Node& root, Vec2 position, float notches);
    static void forEachKeyListener(Node& root, const std::function<void(const KeyListener&)>& visit);

private:
    struct Claim {
        Weak<Node> node;
        Ref<const TouchListener> listener;
    };

    /// With a position, only the nodes that a touch there may reach.
    static void collectListeners(Node& node, std::optional<Vec2> position, std::vector<Ref<Node>>& found);
    void beginTouch(const Ref<Node>& root, Vec2 position);
    static void continueTouch(const Claim& claim, TouchPhase phase, Vec2 position);

    Weak<Node> m_touchRoot;
    std::vector<Claim> m_claims;
};

} // namespace engine
