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

    /// As RGBA bytes. Each character that the style's font lacks comes from its fallback, if that has it.
    Result<Surface> render(const std::string& text, const TextStyle& style);

private:
    /// A stretch of the text that one face draws.
    struct Run {
        const std::string* font;
        TTF_Font* face;
        std::string text;
    };
    /// One layer of a run, and where it goes.
    struct Placed {
        Surface layer;
        SDL_Point at;
    };

    Result<TTF_Font*> openFont(const std::string& name, int size, int outline);
    Result<std::vector<Run>> splitByFace(const std::string& text, const TextStyle& style);
    /// The layers of the runs, the outlines before the fills; `extent` receives the size of the whole.
    Result<std::vector<Placed>> renderRuns(const std::vector<Run>& runs, const TextStyle& style, SDL_Point& extent);
    static Result<Surface> renderLayer(const std::string& text, TTF_Font& font, Color color);

    std::map<std::tuple<std::string, int, int>, SdlPointer<TTF_Font, TTF_CloseFont>> m_fonts;
};

} // namespace engine
