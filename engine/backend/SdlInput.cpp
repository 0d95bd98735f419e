/*
 * Translates SDL events into calls on the engine, except that a quit request goes to the director.
 * Event types are sorted in deliverEvent, and pointer positions pass through toWorld, which undoes
 * the letterboxing of the drawn picture.
 */
#include "engine/backend/SdlInput.h"

#include "engine/backend/GlGraphics.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// Works in window units, as SDL's mouse does, and flips y, which SDL counts from the top. For a
// 640 by 1136 design in a 1280 by 2272 window, (320, 272) becomes (160, 1000). Points in the
// margins fall outside the design area.
Vec2 toWorld(SDL_Window& window, int x, int y) {
    glm::ivec2 extent;
    SDL_GetWindowSize(&window, &extent.x, &extent.y);
    const Rect picture = letterbox(windowSize(), {static_cast<float>(extent.x), static_cast<float>(extent.y)});
    return (Vec2(x, extent.y - y) - picture.origin) / picture.size.extent() * windowSize().extent();
}

Key toKey(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Back;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    default:
        return Key::Other;
    }
}

void deliverButton(const SDL_MouseButtonEvent& click, SDL_Window& window, Engine& engine) {
    if (click.button != SDL_BUTTON_LEFT)
        return;
    const Vec2 position = toWorld(window, click.x, click.y);
    // A release counts even in the margins, so that a touch begun inside the picture still ends.
    if (click.state == SDL_RELEASED)
        engine.touch(TouchPhase::Ended, position);
    else if (Rect{{}, windowSize()}.contains(position))
        engine.touch(TouchPhase::Began, position);
}

void deliverWheel(const SDL_MouseWheelEvent& wheel, SDL_Window& window, Engine& engine) {
    glm::ivec2 pointer;
    SDL_GetMouseState(&pointer.x, &pointer.y);
    // A purely sideways turn has no vertical part and is dropped.
    if (wheel.preciseY != 0)
        engine.turnWheel(toWorld(window, pointer.x, pointer.y), wheel.preciseY);
}

void deliverWindowEvent(const SDL_WindowEvent& change, Engine& engine) {
    switch (change.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return engine.enterBackground();
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return engine.enterForeground();
    default:
        // Other changes, such as a resize or an exposure, can cost the screen its content.
        return engine.invalidate();
    }
}

} // namespace

void deliverEvent(const SDL_Event& event, SDL_Window& window, Engine& engine) {
    switch (event.type) {
    case SDL_QUIT: // SDL sends this for SIGINT and SIGTERM too
        return director().end();
    case SDL_WINDOWEVENT:
        return deliverWindowEvent(event.window, engine);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return deliverButton(event.button, window, engine);
    case SDL_MOUSEMOTION:
        // Sent whether or not a button is down, so a move may come without a Began before it.
        return engine.touch(TouchPhase::Moved, toWorld(window, event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
        return deliverWheel(event.wheel, window, engine);
    case SDL_KEYDOWN:
        return engine.pressKey(toKey(event.key.keysym.sym));
    case SDL_KEYUP:
        return engine.releaseKey(toKey(event.key.keysym.sym));
    case SDL_TEXTINPUT:
        return engine.type(static_cast<const char*>(event.text.text));
    default:
        return;
    }
}

} // namespace engine
