/*
 * Defines the key constants from the build's macros, so that code using them needs the header
 * alone and not the macros.
 */
#include "Classes/Player/BuildKeys.h"

const std::uint32_t BuildKeys::kScramblerGlobal = QUILLBROOK_GLOBAL_KEY;
const std::uint32_t BuildKeys::kScramblerDevice = QUILLBROOK_DEVICE_KEY;
const std::array<std::uint32_t, 4> BuildKeys::kTextureParts{QUILLBROOK_TEXTURE_KEY_0, QUILLBROOK_TEXTURE_KEY_1,
                                                            QUILLBROOK_TEXTURE_KEY_2, QUILLBROOK_TEXTURE_KEY_3};
