// The clock that times things for the log.
#pragma once

#include "engine/core/WallClock.h"

/// The wall clock in milliseconds, cut to 32 bits: only the difference of two readings means anything.
inline int getCurrentTime() {
    return static_cast<std::int32_t>(engine::wallClock().milliseconds());
}

/// The milliseconds since a reading of getCurrentTime, right even when the clock wrapped in between.
inline int millisecondsSince(int start) {
    return static_cast<int>(static_cast<std::uint32_t>(getCurrentTime()) - static_cast<std::uint32_t>(start));
}
