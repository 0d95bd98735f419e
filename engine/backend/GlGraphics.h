// Draws with OpenGL ES 2 into the current context.
#pragma once

#include "engine/backend/Surfaces.h"
#include "engine/gfx/DrawList.h"

#include <functional>

namespace engine {

/// The largest rectangle of the content's shape that fits in the middle of the screen, in whole units.
Rect letterbox(Size content, Size screen);

class GlGraphics : public Graphics {
public:
    /// `screenPixels` gives the present size of the area drawn on.
    static Result<std::unique_ptr<GlGraphics>> create(std::function<Size()> screenPixels);

    Result<std::shared_ptr<const Texture>> createTexture(std::string_view encoded) override;
    PendingTexture beginTexture(std::string encoded) override;
    Result<std::shared_ptr<const Texture>> renderText(const std::string& text, const TextStyle& style) override;
    Result<std::shared_ptr<const Shader>> compileShader(const std::string& fragmentSource) override;
    void draw(const DrawList& list) override;

private:
    void drawBatch(const Batch& batch, Size window, const Rect& viewport);
    void useShader(const DrawState& state, Size window) const;
    void drawQuads(const std::vector<Quad>& quads);

    std::function<Size()> m_screenPixels;
    TextRasterizer m_textRasterizer;
    std::shared_ptr<const Shader> m_pictureShader;
    std::shared_ptr<const Shader> m_colorShader;
    std::shared_ptr<const Shader> m_stencilShader;
    std::vector<std::uint16_t> m_indices;
};

} // namespace engine
