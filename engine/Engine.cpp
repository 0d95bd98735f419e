/*
 * Joins the services, the application and the drawing of frames into one object that a window can
 * drive. The constructor registers the services, launch starts the application on top of them, and
 * the destructor ends the services last. Input goes to the node that the director names as input
 * root. Each render fills a draw list, which reaches the graphics only if the screen does not show
 * the same already.
 */
#include "engine/Engine.h"

#include "engine/audio/NullAudio.h"
#include "engine/core/Files.h"
#include "engine/core/Services.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/NullGraphics.h"
#include "engine/scene/Director.h"
#include "engine/scene/InputRouter.h"

#include <utility>

namespace engine {
namespace {

/// Hands an input event to the node that takes input, if there is one and the program is awake.
template <class Deliver>
void deliverInput(Deliver deliver) {
    if (const auto root = director().getInputRoot(); root && director().isAnimating())
        deliver(root);
    director().settle();
}

// The member pointer selects which of a listener's callbacks is called; a listener that left that
// one empty is passed over.
template <class Handler, class Argument>
void deliverKeyEvent(Handler KeyListener::*handler, Argument argument) {
    deliverInput([&](const Ref<Node>& root) {
        InputRouter::forEachKeyListener(*root, [&](const KeyListener& listener) {
            if (listener.*handler)
                (listener.*handler)(argument);
        });
    });
}

} // namespace

Engine::Engine(EngineSetup setup) : m_frame(std::make_unique<DrawList>()), m_lastFrame(std::make_unique<DrawList>()) {
    provide<Files>(std::make_unique<Files>(std::move(setup.assetsFolder)));
    // Parts that the setup leaves out get a substitute, so the engine also runs without graphics,
    // sound or a saved game.
    provide<Graphics>(setup.graphics ? std::move(setup.graphics) : std::make_unique<NullGraphics>());
    provide<Audio>(setup.audio ? std::move(setup.audio) : std::make_unique<NullAudio>());
    provide<KeyValueStore>(setup.store ? std::move(setup.store) : KeyValueStore::inMemory());
    provide<Director>(std::make_unique<Director>(setup.frame));
    device().language = setup.language;
}

Engine::~Engine() {
    // Scenes, application and draw lists go before the services, which they may still use while
    // they are destroyed.
    director().clear();
    m_application.reset();
    m_frame.reset();
    m_lastFrame.reset();
    endServices();
}

bool Engine::launch(std::unique_ptr<Application> application) {
    m_application = std::move(application);
    const bool isLaunched = m_application->applicationDidFinishLaunching();
    director().settle();
    return isLaunched;
}

void Engine::enterBackground() {
    // A repeated call ends here, so the application hears of each move to the background once.
    if (std::exchange(m_isInBackground, true))
        return;
    director().getInput().cancelTouch();
    if (m_application)
        m_application->applicationDidEnterBackground();
}

void Engine::enterForeground() {
    // Without an earlier enterBackground the application is not told anything.
    if (std::exchange(m_isInBackground, false) && m_application)
        m_application->applicationWillEnterForeground();
    invalidate();
}

void Engine::tick(float seconds) {
    director().tick(seconds);
}

bool Engine::render() {
    director().draw(*m_frame);
    // The flag is false until a frame has been drawn, so the first one is shown even if it equals
    // the empty list.
    if (m_isScreenCurrent && *m_frame == *m_lastFrame)
        return false;
    // After the swap m_lastFrame holds the new frame, ready for the next comparison, and the older
    // list is reused for the next drawing.
    std::swap(m_frame, m_lastFrame);
    graphics().draw(*m_lastFrame);
    m_isScreenCurrent = true;
    return true;
}

void Engine::touch(TouchPhase phase, Vec2 position) {
    deliverInput([&](const Ref<Node>& root) { director().getInput().touch(root, phase, position); });
}

void Engine::turnWheel(Vec2 position, float notches) {
    deliverInput([&](const Ref<Node>& root) { InputRouter::turnWheel(*root, position, notches); });
}

void Engine::pressKey(Key key) {
    deliverKeyEvent(&KeyListener::pressed, key);
}

void Engine::releaseKey(Key key) {
    deliverKeyEvent(&KeyListener::released, key);
}

void Engine::type(std::string_view utf8) {
    deliverKeyEvent(&KeyListener::typed, utf8);
}

} // namespace engine
