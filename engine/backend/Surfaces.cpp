#include "engine/backend/Surfaces.h"

#include "engine/core/Files.h"

#include <SDL_image.h>

#include <span>

namespace engine {
namespace {

Result<Surface> asRgba(Surface surface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return Error{SDL_GetError()};
    return surface;
}

} // namespace

Result<Surface> decodePicture(std::string_view encoded) {
    // Left to the first picture of each kind, the decoders' set-up would not be safe among threads.
    [[maybe_unused]] static const int kDecoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return asRgba(Surface(IMG_Load_RW(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), 1)));
}

bool premultiplyAlpha(SDL_Surface& surface) {
    bool isOpaque = true;
    for (Color& pixel : std::span(static_cast<Color*>(surface.pixels), std::size_t(surface.w) * surface.h)) {
        if (pixel.alpha == 255)
            continue;
        isOpaque = false;
        const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.alpha + 127) / 255); };
        pixel = {scaled(pixel.red), scaled(pixel.green), scaled(pixel.blue), pixel.alpha};
    }
    return isOpaque;
}

TextRasterizer::TextRasterizer() {
    TTF_Init(); // a failure shows when the first font is opened
}

TextRasterizer::~TextRasterizer() {
    m_fonts.clear();
    TTF_Quit();
}

Result<Surface> TextRasterizer::render(const std::string& text, const TextStyle& style) {
    auto fill = renderLayer(text, style, 0, style.color);
    if (!fill || style.outline <= 0)
        return fill;
    auto outlined = renderLayer(text, style, style.outline, style.outlineColor);
    if (outlined) {
        SDL_Rect inside{style.outline, style.outline, 0, 0};
        SDL_BlitSurface(fill->get(), nullptr, outlined->get(), &inside);
    }
    return outlined;
}

Result<Surface> TextRasterizer::renderLayer(const std::string& text, const TextStyle& style, int outline, Color color) {
    auto& font = m_fonts[{style.font, style.fontSize, outline}];
    if (!font) {
        const auto path = files().find(style.font);
        if (!path)
            return Error{path.error()};
        font.reset(TTF_OpenFont(path->c_str(), style.fontSize));
        if (!font)
            return Error{SDL_GetError()};
        TTF_SetFontOutline(font.get(), outline);
    }
    auto layer = asRgba(
        Surface(TTF_RenderUTF8_Blended(font.get(), text.c_str(), {color.red, color.green, color.blue, color.alpha})));
    if (layer)
        SDL_SetSurfaceBlendMode(layer->get(), SDL_BLENDMODE_BLEND);
    return layer;
}

} // namespace engine
