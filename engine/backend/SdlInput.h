// Turns SDL's events into the engine's: the mouse is the finger, and Escape the back key.
#pragma once

#include "engine/Engine.h"
#include "engine/backend/Sdl.h"

namespace engine {

void deliverEvent(const SDL_Event& event, SDL_Window& window, Engine& engine);

} // namespace engine
