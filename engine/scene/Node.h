// The scene graph's building block: a box with a place, children, running actions and input handlers.
//
// A parent owns its children. A callback that a node holds may capture `this`, or a node that this one owns;
// any other node is captured as a Weak, or as a Ref when that closes no circle.
#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Input.h"

#include <string>
#include <string_view>

namespace engine {

template <class T>
using Ref = std::shared_ptr<T>;
template <class T>
using Weak = std::weak_ptr<T>;

/// Two-phase creation: constructs a `T`, then calls its public `bool init(arguments...)`. Null when that fails.
template <class T, class... Args>
Ref<T> make(Args&&... arguments) {
    auto node = std::make_shared<T>();
    return node->init(std::forward<Args>(arguments)...) ? node : nullptr;
}

/// A strong reference to a node that is already held by one: `refTo(*this)`.
template <class T>
Ref<T> refTo(T& node) {
    return std::static_pointer_cast<T>(node.shared_from_this());
}

class DrawList;
class RunningAction;

class Node : public std::enable_shared_from_this<Node> {
public:
    static Ref<Node> create() { return make<Node>(); }
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();
    bool init() { return true; }

    // Place. The anchor, a share of the content size, is the point that stands at the position and that the node
    // scales and turns about. The node's own space, in which its children stand, starts at its lower-left corner.
    Vec2 getPosition() const { return m_position; }
    void setPosition(Vec2 position) { m_position = position; }
    Vec2 getAnchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor) { m_anchor = anchor; }
    Vec2 getScale() const { return m_scale; }
    void setScale(Vec2 scale) { m_scale = scale; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    float getRotation() const { return m_rotation; }
    void setRotation(float degreesClockwise) { m_rotation = degreesClockwise; }
    Size getContentSize() const { return m_contentSize; }
    void setContentSize(Size size) { m_contentSize = size; }

    Transform getTransformToParent() const;
    Transform getTransformToWorld() const;
    Vec2 toWorld(Vec2 local) const { return getTransformToWorld().apply(local); }
    Vec2 toLocal(Vec2 world) const;
    /// The content's box in the parent's space.
    Rect getBoundingBox() const { return getTransformToParent().apply(Rect{{}, m_contentSize}); }
    Rect getWorldBox() const { return getTransformToWorld().apply(Rect{{}, m_contentSize}); }
    Vec2 getWorldPosition() const { return m_parent ? m_parent->toWorld(m_position) : m_position; }
    bool containsWorldPoint(Vec2 world) const;

    // Looks. Children inherit visibility, opacity (0 to 1) and tint.
    bool isVisible() const { return m_isVisible; }
    void setVisible(bool visible) { m_isVisible = visible; }
    /// Running, and visible together with all its ancestors.
    bool isShown() const;
    float getOpacity() const { return m_opacity; }
    void setOpacity(float opacity) { m_opacity = opacity; }
    Color getColor() const { return m_color; }
    void setColor(Color tint) { m_color = tint; }

    // Family. Children are drawn by z-order, then in the order they were added; below 0 is behind the parent.
    /// Takes the child from any other parent. Null is ignored. Gives the child back.
    template <class T>
    Ref<T> addChild(Ref<T> child, int zOrder) {
        adopt(child, zOrder);
        return child;
    }
    template <class T>
    Ref<T> addChild(Ref<T> child) {
        return addChild(child, child ? child->getZOrder() : 0);
    }
    /// Stops the actions of this node and its descendants; endless ones only rest until it is added again.
    /// The node lives at least to the end of the frame. Harmless without a parent.
    void removeFromParent();
    void removeAllChildren();
    Node* getParent() const { return m_parent; }
    const std::vector<Ref<Node>>& getChildren() const { return m_children; }
    int getZOrder() const { return m_zOrder; }
    void setZOrder(int zOrder);
    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    /// The descendant of that name, the nearest first; null when there is none or it is no `T`.
    template <class T = Node>
    Ref<T> find(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(findByName(name));
    }
    /// A descendant that must be there. If it is not, that is logged as an error and a blank stands in.
    template <class T = Node>
    Ref<T> get(std::string_view name) const {
        if (auto found = find<T>(name))
            return found;
        reportMissing(name);
        return std::make_shared<T>();
    }

    // Time. It passes for a node only while it is running: in the running scene, hidden or not.
    bool isRunning() const { return m_isRunning; }
    /// The action starts with the next tick.
    void run(Action action);
    void after(float seconds, std::function<void()> callback);
    /// Called from one of the node's own sequences, it lets the instant steps that directly follow still run.
    void stopAllActions();
    bool hasActions() const { return !m_actions.empty(); }
    /// Calls back with the time since the last call, at most once a frame, while the handle lives.
    Subscription every(float seconds, std::function<void(float)> callback);
    /// Has `update` called every frame, after the actions.
    void startFrameStep();
    void stopFrameStep() { m_frameStep.end(); }
    virtual void update(float /*seconds*/) {}

    // Input. Only shown nodes get any. A node has one listener of each kind; setting it replaces the last.
    void setTouchListener(TouchListener listener);
    void setKeyListener(KeyListener listener);

    /// Lets a subscription last as long as this node.
    void keep(Subscription subscription) { m_subscriptions.push_back(std::move(subscription)); }
    /// Observes a notification for as long as this node lives.
    void observe(std::string_view notification, std::function<void()> handler);

    /// Draws this node and its descendants, if it is visible.
    void visit(DrawList& list, const Transform& parentToWorld, Color parentTint);
    /// How many nodes exist, for finding leaks.
    static std::size_t getLiveCount();

protected:
    // A node hears these when it joins or leaves the running scene, and when a scene is pushed over its own or
    // popped off it. Children hear them before their parent. Overrides need not call the base.
    virtual void onEnter() {}
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExit() {}

    /// Draws this node's own content.
    virtual void draw(DrawList& /*list*/, const Transform& /*toWorld*/, Color /*tint*/) {}
    /// Draws the content and the children in their order.
    virtual void drawFamily(DrawList& list, const Transform& toWorld, Color tint);
    /// False keeps touches at this point from the descendants.
    virtual bool admitsTouchToChildren(Vec2 /*world*/) const { return true; }

private:
    friend class ClippingNode;
    friend class Director;
    friend class InputRouter;
    friend class Scheduler;

    void adopt(const Ref<Node>& child, int zOrder);
    void insertChild(Ref<Node> child);
    Ref<Node> findByName(std::string_view name) const;
    void reportMissing(std::string_view name) const;
    void enter();
    void finishEntering();
    void exit();
    void stopFiniteActionsOfFamily();

    Vec2 m_position{};
    Vec2 m_anchor = kLowerLeft;
    Vec2 m_scale{1, 1};
    float m_rotation = 0;
    Size m_contentSize;
    float m_opacity = 1;
    Color m_color;
    bool m_isVisible = true;
    bool m_isRunning = false;
    bool m_hasFinishedEntering = false;
    int m_zOrder = 0;
    std::uint64_t m_arrival = 0;
    std::string m_name;
    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children;
    std::vector<Ref<RunningAction>> m_actions;
    Ref<const TouchListener> m_touchListener;
    Ref<const KeyListener> m_keyListener;
    Subscription m_frameStep;
    std::vector<Subscription> m_subscriptions;
};

} // namespace engine
