// What the engine asks of a drawing backend.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Result.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class DrawList;

/// A backend's picture in memory; it is freed with its last reference.
struct Texture {
    virtual ~Texture() = default;
    Size size;
};

/// A backend's compiled fragment shader.
struct Shader {
    virtual ~Shader() = default;
};

/// A texture on its way. Calling it, once, waits for the rest of the work.
using PendingTexture = std::function<Result<std::shared_ptr<const Texture>>()>;

struct TextStyle {
    std::string font;
    int fontSize = 24;
    int outline = 0;
    Color color;
    Color outlineColor = Color::black();
    /// Draws the characters that `font` lacks; none when empty.
    std::string fallbackFont = {};
};

class Graphics {
public:
    virtual ~Graphics() = default;

    /// From the bytes of a PNG or JPEG file.
    virtual Result<std::shared_ptr<const Texture>> createTexture(std::string_view encoded) = 0;
    /// The same, but a backend may decode the picture on another core meanwhile.
    virtual PendingTexture beginTexture(std::string encoded);
    /// One line of UTF-8 in an outline font.
    virtual Result<std::shared_ptr<const Texture>> renderText(const std::string& text, const TextStyle& style) = 0;
    /// GLSL ES 1.0 that may use `varying vec4 v_color`, `varying vec2 v_texCoord` and `uniform sampler2D u_texture`.
    /// Colours have their alpha multiplied in.
    virtual Result<std::shared_ptr<const Shader>> compileShader(const std::string& fragmentSource) = 0;

    virtual void draw(const DrawList& list) = 0;
};

Graphics& graphics();

} // namespace engine
