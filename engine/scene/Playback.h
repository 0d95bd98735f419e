// One run of an action on one node. Only the actions and the scheduler need this.
#pragma once

#include "engine/scene/Actions.h"

namespace engine {

/// Sums of frame times and of durations round differently; times this close together are the same.
inline constexpr double kTimeTolerance = 1e-5;

class Playback {
public:
    virtual ~Playback() = default;

    /// Moves to a time before the end; an easing may overshoot either end.
    /// `isStopped` turns true when a callback on the way stops the node's actions.
    virtual void seek(double time, const bool& isStopped) = 0;
    /// Moves to the end. False when a stop cut it short.
    virtual bool finish(const bool& isStopped) = 0;
};

} // namespace engine
