#include "engine/gfx/Graphics.h"

#include "engine/core/Services.h"

namespace engine {

Graphics& graphics() {
    return service<Graphics>();
}

} // namespace engine
