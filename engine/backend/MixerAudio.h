// Sound through SDL2_mixer.
#pragma once

#include "engine/audio/Audio.h"

#include <memory>

namespace engine {

/// Null when the machine has no sound device.
std::unique_ptr<Audio> openMixerAudio();

} // namespace engine
