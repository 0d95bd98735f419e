/*
 * Derives both readings from one millisecond value, which comes from the set time if there is one
 * and otherwise from the system's clock.
 */
#include "engine/core/WallClock.h"

#include "engine/core/Services.h"

#include <chrono>
#include <cmath>

namespace engine {

std::int64_t WallClock::seconds() const {
    return milliseconds() / 1000;
}

std::int64_t WallClock::milliseconds() const {
    using namespace std::chrono;
    if (m_setTime)
        return std::llround(*m_setTime * 1000);
    return duration_cast<std::chrono::milliseconds>(system_clock::now().time_since_epoch()).count();
}

void WallClock::set(std::int64_t secondsSinceEpoch) {
    // Held as a double so that steps shorter than a second add up: 10 advanced by 0.25 reads as
    // 10250 milliseconds.
    m_setTime = static_cast<double>(secondsSinceEpoch);
}

void WallClock::advance(double elapsedSeconds) {
    if (m_setTime)
        *m_setTime += elapsedSeconds;
}

WallClock& wallClock() {
    return service<WallClock>();
}

} // namespace engine
