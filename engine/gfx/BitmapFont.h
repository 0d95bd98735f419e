// A font whose glyphs are parts of one picture, read from the text .fnt format, and the setting of text in it.
#pragma once

#include "engine/gfx/Pictures.h"

#include <vector>

namespace engine {

enum class Alignment { Left, Center, Right };

struct SetText {
    struct Glyph {
        Rect source;   ///< on the font's page
        Vec2 position; ///< of its lower-left corner, from that of the text
    };

    Size size;
    std::vector<Glyph> glyphs;
};

class BitmapFont {
public:
    static Result<BitmapFont> parse(std::string_view text);
    /// Reads the font and its page, which lies relative to the font's file.
    static std::shared_ptr<const BitmapFont> load(std::string_view file);

    /// A character that the font lacks is left out. A `wrapWidth` of 0 breaks lines only at "\n".
    SetText typeset(std::string_view utf8, Alignment alignment, float wrapWidth) const;
    const Picture& getPage() const { return m_page; }

private:
    struct Character {
        Rect source;
        Vec2 offset{};
        float advance = 0;
    };

    float advance(char32_t previous, char32_t next) const;
    float measure(std::u32string_view line) const;
    std::vector<std::u32string> breakLines(std::string_view utf8, float wrapWidth) const;

    float m_lineHeight = 0;
    std::string m_pageFile;
    mutable Picture m_page;
    std::map<char32_t, Character> m_characters;
    std::map<std::pair<char32_t, char32_t>, float> m_kerning;
};

} // namespace engine
