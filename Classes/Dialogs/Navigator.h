// The way from one screen to another. The application provides it, so that no screen has to know the next.
#pragma once

#include "engine/core/Services.h"

class Navigator {
public:
    virtual ~Navigator() = default;

    /// These two take the place of the running screen.
    virtual void showTitle() = 0;
    virtual void showMap() = 0;
    /// Plays the current level over the map.
    virtual void pushPlay() = 0;
    /// Returns to the map that waits underneath.
    virtual void popPlay() = 0;
};

inline Navigator& navigator() {
    return engine::service<Navigator>();
}
