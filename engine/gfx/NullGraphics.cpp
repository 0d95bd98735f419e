/*
 * Works out sizes in place of drawing: those of pictures from the header bytes of PNG or JPEG
 * data, those of text from its number of characters. Unrecognised pictures and missing fonts still
 * give errors, so callers meet these failures here too.
 */
#include "engine/gfx/NullGraphics.h"

#include "engine/core/Files.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

// Bytes past the end are left out, so cut-off data gives a smaller value and no read out of range.
// The bytes 1 and 2 give 258.
std::uint32_t readBigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::uint32_t value = 0;
    for (std::size_t at = offset; at < offset + length && at < bytes.size(); ++at)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at]);
    return value;
}

Size readSize(std::string_view bytes, std::size_t widthAt, std::size_t heightAt, std::size_t length) {
    return {static_cast<float>(readBigEndian(bytes, widthAt, length)),
            static_cast<float>(readBigEndian(bytes, heightAt, length))};
}

/// Walks the segments to the one that starts a frame.
Size jpegSize(std::string_view bytes) {
    // Starts behind the two-byte start marker. A segment's length counts itself but not its
    // marker, so a length of 16 at offset 2 leads to offset 20. The added 2 also keeps the walk
    // moving when the length reads as 0.
    for (std::size_t at = 2; at < bytes.size(); at += 2 + readBigEndian(bytes, at + 2, 2))
        if (const auto marker = readBigEndian(bytes, at, 2); marker >= 0xffc0 && marker <= 0xffc2)
            return readSize(bytes, at + 7, at + 5, 2);
    return {};
}

Size pictureSize(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG"))
        return readSize(bytes, 16, 20, 4);
    return bytes.starts_with("\xff\xd8") ? jpegSize(bytes) : Size{};
}

std::shared_ptr<const Texture> blankTexture(Size size) {
    auto texture = std::make_shared<Texture>();
    texture->size = size;
    return texture;
}

} // namespace

Result<std::shared_ptr<const Texture>> NullGraphics::createTexture(std::string_view encoded) {
    const Size size = pictureSize(encoded);
    if (size.width == 0 || size.height == 0)
        return Error{"not a PNG or JPEG picture"};
    return blankTexture(size);
}

Result<std::shared_ptr<const Texture>> NullGraphics::renderText(const std::string& text, const TextStyle& style) {
    constexpr Vec2 kTypicalGlyph{0.6f, 1.4f};
    if (const auto font = files().find(style.font); !font)
        return Error{font.error()};
    // An empty name means no fallback, so only a named font that is missing counts as an error.
    if (const auto fallback = files().find(style.fallbackFont); !fallback && !style.fallbackFont.empty())
        return Error{fallback.error()};
    // Five characters at size 20 give a texture of 60 by 28.
    const Vec2 glyph = kTypicalGlyph * static_cast<float>(style.fontSize);
    return blankTexture({glyph.x * static_cast<float>(decodeUtf8(text).size()), glyph.y});
}

Result<std::shared_ptr<const Shader>> NullGraphics::compileShader(const std::string& /*fragmentSource*/) {
    return std::make_shared<const Shader>();
}

} // namespace engine
