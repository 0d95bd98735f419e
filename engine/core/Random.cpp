/*
 * Draws 32-bit numbers from the system until a seed is set, and from then on by moving a counter a
 * fixed stride and scrambling it.
 */
#include "engine/core/Random.h"

#include "engine/core/Services.h"

#include <cstdlib>

namespace engine {

// The seeded sequence is SplitMix64: a counter, scrambled.
std::uint32_t Random::next() {
    constexpr std::uint64_t kStride = 0x9e3779b97f4a7c15;
    return m_state ? static_cast<std::uint32_t>(scramble(*m_state += kStride) >> 32) : arc4random();
}

int Random::below(int count) {
    // A count that is not positive uses up no draw, so a seeded sequence stays where it was.
    return count > 0 ? static_cast<int>(next() % static_cast<std::uint32_t>(count)) : 0;
}

Random& randomSource() {
    return service<Random>();
}

std::uint64_t scramble(std::uint64_t value) {
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
    value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
    return value ^ (value >> 31);
}

} // namespace engine
