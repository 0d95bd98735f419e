// Runs the scenes: keeps their stack, steps the one on top, and knows the size of the world they stand in.
#pragma once

#include "engine/scene/Layers.h"

namespace engine {

class InputRouter;
class Scheduler;

class Director {
public:
    /// `frame` is the size of the screen area, in any unit.
    explicit Director(Size frame);
    ~Director();

    /// The design's width always fills the screen; the window's height follows from the screen's shape.
    void setDesignResolution(Size design);
    Size getWindowSize() const { return m_windowSize; }
    const std::string& getViewName() const { return m_viewName; }
    void setViewName(std::string name) { m_viewName = std::move(name); }
    float getAnimationInterval() const { return m_animationInterval; }
    void setAnimationInterval(float seconds) { m_animationInterval = seconds; }

    // A change of scene takes effect when the frame ends or the input event has been handled.
    void runScene(Ref<Scene> scene) { replaceScene(std::move(scene)); }
    void replaceScene(Ref<Scene> scene);
    void pushScene(Ref<Scene> scene);
    /// Popping the last scene ends the program.
    void popScene();
    const Ref<Scene>& getRunningScene() const { return m_runningScene; }

    /// Puts a node over every scene. Until it is removed from its parent, the newest such node gets all input.
    void showModal(const Ref<Node>& node) { m_modals->addChild(node); }
    /// The node that gets input: the newest modal node, or else the running scene.
    Ref<Node> getInputRoot() const;

    /// Calls back at the start of the next frame.
    void post(std::function<void()> callback) { m_posted.push_back(std::move(callback)); }
    /// Calls back at the start of every frame, whichever scene runs, while the handle lives.
    Subscription everyFrame(std::function<void(float seconds)> callback);

    /// While the animation is stopped no frame runs.
    void stopAnimation() { m_isAnimating = false; }
    void startAnimation() { m_isAnimating = true; }
    bool isAnimating() const { return m_isAnimating; }
    /// Asks the program to end.
    void end() { m_hasEnded = true; }
    bool hasEnded() const { return m_hasEnded; }

    // The rest is for the Engine and the scene graph.
    void tick(float seconds);
    void draw(DrawList& list);
    /// Carries out scene changes and lets go of removed nodes.
    void settle();
    /// Ends every scene, while the services that their nodes use still exist.
    void clear();
    void holdUntilSettled(Ref<Node> node) { m_removed.push_back(std::move(node)); }
    Scheduler& getScheduler() { return *m_scheduler; }
    InputRouter& getInput() { return *m_input; }

private:
    void enterTopScene();

    Size m_frame;
    Size m_windowSize;
    std::string m_viewName;
    float m_animationInterval = 1.f / 60;
    bool m_isAnimating = true;
    bool m_hasEnded = false;
    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<InputRouter> m_input;
    std::vector<Ref<Scene>> m_scenes;
    Ref<Scene> m_runningScene;
    Ref<Node> m_modals;
    std::vector<Ref<Node>> m_removed;
    std::vector<std::function<void()>> m_posted;
    std::vector<std::weak_ptr<std::function<void(float)>>> m_frameCallbacks;
};

Director& director();
/// The size of the window in design points.
Size windowSize();

} // namespace engine
