// The keys that a build is configured with (cmake/Keys.cmake). They deter casual editing and are no secret.
#pragma once

#include <array>
#include <cstdint>

namespace BuildKeys {

extern const std::uint32_t kScramblerGlobal;
/// A record saved under one device key does not load under another.
extern const std::uint32_t kScramblerDevice;
extern const std::array<std::uint32_t, 4> kTextureParts;

} // namespace BuildKeys
