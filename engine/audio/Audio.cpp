/*
 * Looks up the one registered Audio service for its callers.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Services.h"

namespace engine {

Audio& audio() {
    return service<Audio>();
}

} // namespace engine
