// Pixels in main memory, on their way to a texture: decoded picture files and rendered text.
#pragma once

#include "engine/backend/Sdl.h"
#include "engine/gfx/Graphics.h"

#include <SDL_ttf.h>

#include <map>

namespace engine {

/// As RGBA bytes. Any thread may call this.
Result<Surface> decodePicture(std::string_view encoded);

/// Multiplies the colours of an RGBA surface by their alpha, and tells whether every pixel is opaque.
bool premultiplyAlpha(SDL_Surface& surface);

class TextRasterizer {
public:
    TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;
    ~TextRasterizer();

    /// As RGBA bytes.
    Result<Surface> render(const std::string& text, const TextStyle& style);

private:
    Result<Surface> renderLayer(const std::string& text, const TextStyle& style, int outline, Color color);

    std::map<std::tuple<std::string, int, int>, SdlPointer<TTF_Font, TTF_CloseFont>> m_fonts;
};

} // namespace engine
