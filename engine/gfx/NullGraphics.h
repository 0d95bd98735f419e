// Graphics that draw nothing. A texture knows only its size, so the game runs the same with no display or GL.
#pragma once

#include "engine/gfx/Graphics.h"

namespace engine {

class NullGraphics : public Graphics {
public:
    Result<std::shared_ptr<const Texture>> createTexture(std::string_view encoded) override;
    Result<std::shared_ptr<const Texture>> renderText(const std::string& text, const TextStyle& style) override;
    Result<std::shared_ptr<const Shader>> compileShader(const std::string& fragmentSource) override;
    void draw(const DrawList&) override {}
};

} // namespace engine
