/*
 * Supplies the default texture loading, which decodes only when called, and the service lookup.
 */
#include "engine/gfx/Graphics.h"

#include "engine/core/Services.h"

namespace engine {

// The returned function holds `this`, so the backend must outlive it.
PendingTexture Graphics::beginTexture(std::string encoded) {
    return [this, encoded = std::move(encoded)] { return createTexture(encoded); };
}

Graphics& graphics() {
    return service<Graphics>();
}

} // namespace engine
