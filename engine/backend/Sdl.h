// Owning pointers to SDL's objects.
#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

// The function is a template argument, so the deleter holds no data and each pointer type knows
// its own release.
template <auto destroy>
struct SdlDeleter {
    template <class T>
    void operator()(T* object) const {
        destroy(object);
    }
};

template <class T, auto destroy>
using SdlPointer = std::unique_ptr<T, SdlDeleter<destroy>>;

using Surface = SdlPointer<SDL_Surface, SDL_FreeSurface>;

} // namespace engine
