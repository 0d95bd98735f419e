// The one source of the time of day.
#pragma once

#include <cstdint>
#include <optional>

namespace engine {

class WallClock {
public:
    /// Since the epoch.
    std::int64_t seconds() const;
    std::int64_t milliseconds() const;

    /// Leaves the system's clock: from now on only `set` and `advance` change the time.
    void set(std::int64_t secondsSinceEpoch);
    /// Moves a clock that was set, forwards or back.
    void advance(double elapsedSeconds);

private:
    std::optional<double> m_setTime;
};

WallClock& wallClock();

} // namespace engine
