// The engine as a front door sees it: given its backends, it runs an application frame by frame.
// There is one at a time, and all services end with it.
#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Device.h"
#include "engine/core/KeyValueStore.h"
#include "engine/gfx/Graphics.h"
#include "engine/scene/Input.h"

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    /// Starts the first scene. False ends the program.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

struct EngineSetup {
    std::string assetsFolder;
    /// The size of the screen area; only its shape matters.
    Size frame{640, 1136};
    Language language = Language::English;
    /// Any of these that is left out is replaced by its null or in-memory form.
    std::unique_ptr<Graphics> graphics{};
    std::unique_ptr<Audio> audio{};
    std::unique_ptr<KeyValueStore> store{};
};

class Engine {
public:
    explicit Engine(EngineSetup setup);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    bool launch(std::unique_ptr<Application> application);
    /// Each does nothing when the application is there already.
    void enterBackground();
    void enterForeground();

    /// One frame: posted callbacks, actions, animations and frame steps, then any change of scene.
    void tick(float seconds);
    /// Draws the scene unless it looks as it last did, and tells whether it drew.
    bool render();
    /// Makes the next render draw, because the screen lost its content.
    void invalidate() { m_isScreenCurrent = false; }
    /// The frame last rendered.
    const DrawList& getDrawList() const { return *m_lastFrame; }

    /// Positions are in design points, from the window's lower-left corner.
    void touch(TouchPhase phase, Vec2 position);
    void turnWheel(Vec2 position, float notches);
    void pressKey(Key key);
    void releaseKey(Key key);
    void type(std::string_view utf8);

private:
    std::unique_ptr<Application> m_application;
    std::unique_ptr<DrawList> m_frame;
    std::unique_ptr<DrawList> m_lastFrame;
    bool m_isScreenCurrent = false;
    bool m_isInBackground = false;
};

} // namespace engine
