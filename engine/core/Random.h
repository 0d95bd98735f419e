// The one source of random numbers: the system's, or after `seed` a sequence that is the same on every machine.
#pragma once

#include <cstdint>
#include <optional>

namespace engine {

class Random {
public:
    void seed(std::uint64_t seed) { m_state = seed; }
    std::uint32_t next();
    /// One draw, from 0 to `count` - 1; 0 when `count` is not positive.
    int below(int count);

private:
    std::optional<std::uint64_t> m_state;
};

Random& randomSource();

/// Scrambles a number into one that looks random.
std::uint64_t scramble(std::uint64_t value);

} // namespace engine
