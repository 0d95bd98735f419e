#include "engine/backend/Surfaces.h"

#include "engine/core/Files.h"
#include "engine/core/Text.h"

#include <SDL_image.h>

#include <algorithm>
#include <iterator>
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

/// Marks that sit on the letter before them, and characters that have no width of their own.
constexpr std::pair<char32_t, char32_t> kJoiners[] = {
    {0x0300, 0x036f}, {0x0483, 0x0489}, {0x1ab0, 0x1aff}, {0x1dc0, 0x1dff},
    {0x200b, 0x200f}, {0x20d0, 0x20ff}, {0xfe00, 0xfe0f}, {0xfe20, 0xfe2f},
};

bool isJoiner(char32_t character) {
    return std::ranges::any_of(
        kJoiners, [character](auto range) { return range.first <= character && character <= range.second; });
}

/// Such as a run of direction marks alone, which a face refuses to draw.
bool drawsNothing(TTF_Font& face, const std::string& text) {
    int width = 0;
    return TTF_SizeUTF8(&face, text.c_str(), &width, nullptr) != 0 || width == 0;
}

/// Such as the direction marks and the other invisible characters. A face draws nothing for some that it lacks, such as
/// the direction isolates, though their metrics are those of the box that it shows for the rest.
bool hasNoWidth(TTF_Font& face, char32_t character) {
    if (!TTF_GlyphIsProvided32(&face, character))
        return drawsNothing(face, encodeUtf8(std::u32string_view(&character, 1)));
    int left = 0;
    int right = 0;
    int advance = 0;
    return TTF_GlyphMetrics32(&face, character, &left, &right, nullptr, nullptr, &advance) == 0 && advance == 0 &&
           right <= left;
}

Color* rowOf(const SDL_Surface& surface, int y) {
    return reinterpret_cast<Color*>(static_cast<std::uint8_t*>(surface.pixels) + std::ptrdiff_t(y) * surface.pitch);
}

/// Lays one RGBA surface over another at that point, both with their alpha not multiplied in.
void blendOver(const SDL_Surface& layer, SDL_Surface& canvas, SDL_Point at) {
    const int width = std::min(layer.w, canvas.w - at.x);
    for (int y = 0; y < std::min(layer.h, canvas.h - at.y); ++y) {
        const Color* top = rowOf(layer, y);
        Color* under = rowOf(canvas, at.y + y) + at.x;
        for (int x = 0; x < width; ++x) {
            const int cover = top[x].alpha;
            const int kept = under[x].alpha * (255 - cover) / 255;
            const int alpha = cover + kept;
            if (alpha == 0)
                continue;
            const auto mix = [&](int upper, int lower) {
                return static_cast<std::uint8_t>((upper * cover + lower * kept + alpha / 2) / alpha);
            };
            under[x] = {mix(top[x].red, under[x].red), mix(top[x].green, under[x].green),
                        mix(top[x].blue, under[x].blue), static_cast<std::uint8_t>(alpha)};
        }
    }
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
    const auto runs = splitByFace(text, style);
    if (!runs)
        return Error{runs.error()};
    SDL_Point extent{};
    auto placed = renderRuns(*runs, style, extent);
    if (!placed)
        return Error{placed.error()};
    Surface canvas(SDL_CreateRGBSurfaceWithFormat(0, extent.x, extent.y, 32, SDL_PIXELFORMAT_RGBA32));
    if (!canvas)
        return Error{SDL_GetError()};
    for (const Placed& part : *placed)
        blendOver(*part.layer, *canvas, part.at);
    return canvas;
}

Result<TTF_Font*> TextRasterizer::openFont(const std::string& name, int size, int outline) {
    auto& font = m_fonts[{name, size, outline}];
    if (!font) {
        const auto path = files().find(name);
        if (!path)
            return Error{path.error()};
        font.reset(TTF_OpenFont(path->c_str(), size));
        if (!font)
            return Error{SDL_GetError()};
        TTF_SetFontOutline(font.get(), outline);
    }
    return font.get();
}

Result<std::vector<TextRasterizer::Run>> TextRasterizer::splitByFace(const std::string& text, const TextStyle& style) {
    const auto main = openFont(style.font, style.fontSize, 0);
    if (!main)
        return Error{main.error()};
    TTF_Font* fallback = nullptr;
    if (!style.fallbackFont.empty()) {
        const auto opened = openFont(style.fallbackFont, style.fontSize, 0);
        if (!opened)
            return Error{opened.error()};
        fallback = *opened;
    }
    std::vector<Run> runs;
    for (const char32_t character : decodeUtf8(text)) {
        // A face reads its text up to the first NUL, which would hide the letters after it.
        if (character == U'\0')
            continue;
        // What neither face has, the main face shows as its box.
        const bool isMissing =
            fallback && !TTF_GlyphIsProvided32(*main, character) && TTF_GlyphIsProvided32(fallback, character);
        TTF_Font* face = isMissing ? fallback : *main;
        // A run of a mark alone, or of a character of no width, would have no width, which cannot be drawn.
        if (runs.empty() || (runs.back().face != face && !isJoiner(character) && !hasNoWidth(*face, character)))
            runs.push_back({isMissing ? &style.fallbackFont : &style.font, face, {}});
        runs.back().text += encodeUtf8(std::u32string_view(&character, 1));
    }
    if (runs.empty())
        runs.push_back({&style.font, *main, text});
    return runs;
}

// The runs that show something stand on one baseline, as low as the tallest of their faces needs: a run that shows
// nothing must not move the others. Each outline is as much wider and taller than its fill as two outline widths.
Result<std::vector<TextRasterizer::Placed>> TextRasterizer::renderRuns(const std::vector<Run>& runs,
                                                                       const TextStyle& style, SDL_Point& extent) {
    std::vector<const Run*> shown;
    for (const Run& run : runs)
        if (!drawsNothing(*run.face, run.text))
            shown.push_back(&run);
    int baseline = 0;
    for (const Run* run : shown)
        baseline = std::max(baseline, TTF_FontAscent(run->face));
    const int outline = std::max(style.outline, 0);
    std::vector<Placed> outlines;
    std::vector<Placed> fills;
    int height = 0;
    int x = 0;
    for (const Run* run : shown) {
        auto fill = renderLayer(run->text, *run->face, style.color);
        if (!fill)
            return Error{fill.error()};
        const SDL_Point at{x, baseline - TTF_FontAscent(run->face)};
        if (outline > 0) {
            const auto outlineFont = openFont(*run->font, style.fontSize, outline);
            if (!outlineFont)
                return Error{outlineFont.error()};
            auto outlined = renderLayer(run->text, **outlineFont, style.outlineColor);
            if (!outlined)
                return Error{outlined.error()};
            outlines.push_back({std::move(*outlined), at});
        }
        x += (*fill)->w;
        height = std::max(height, at.y + (*fill)->h);
        fills.push_back({std::move(*fill), {at.x + outline, at.y + outline}});
    }
    extent = {x + 2 * outline, height + 2 * outline};
    std::ranges::move(fills, std::back_inserter(outlines));
    return outlines;
}

Result<Surface> TextRasterizer::renderLayer(const std::string& text, TTF_Font& font, Color color) {
    return asRgba(
        Surface(TTF_RenderUTF8_Blended(&font, text.c_str(), {color.red, color.green, color.blue, color.alpha})));
}

} // namespace engine
