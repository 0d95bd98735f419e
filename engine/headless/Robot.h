// Works an engine as a person would, but with time stepped by hand: for tests and automatic players.
#pragma once

#include "engine/Engine.h"
#include "engine/scene/Director.h"

namespace engine {

class Robot {
public:
    static constexpr float kFrameTime = 1.f / 60;

    explicit Robot(Engine& engine) : m_engine(engine) {}

    /// One frame. A wall clock that was set moves along.
    void stepFrame(float seconds = kFrameTime);
    /// As many frames as fill this time.
    void step(float seconds);
    /// Steps until the condition holds; false when it still does not after `limit` seconds.
    bool stepUntil(const std::function<bool()>& condition, float limit = 30);

    /// Presses for one frame and releases.
    void tap(Vec2 position);
    /// Taps the middle of a node. Whatever lies over it gets the touch, as it would from a finger.
    void tap(const Node& node) { tap(node.getWorldBox().center()); }
    /// Taps the front-most shown node of that name; false when there is none.
    bool tap(std::string_view name);
    /// Moves the finger over some frames, and releases it.
    void drag(Vec2 from, Vec2 to, int frames = 2);
    void press(Key key);

    /// The shown nodes of a type, and of a name if one is given, front to back. While a modal node is up, only its.
    template <class T = Node>
    std::vector<Ref<T>> findAll(std::string_view name = {}) const {
        std::vector<Ref<T>> found;
        for (const auto& node : shownNodes(name))
            if (auto match = std::dynamic_pointer_cast<T>(node))
                found.push_back(std::move(match));
        return found;
    }
    /// The first of those, or null.
    template <class T = Node>
    Ref<T> find(std::string_view name = {}) const {
        const auto found = findAll<T>(name);
        return found.empty() ? nullptr : found.front();
    }

    Engine& getEngine() const { return m_engine; }

private:
    static std::vector<Ref<Node>> shownNodes(std::string_view name);

    Engine& m_engine;
};

} // namespace engine
