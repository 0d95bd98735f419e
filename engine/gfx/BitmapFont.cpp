/*
 * Reads a text font description into glyph and kerning tables, and turns strings into placed glyph
 * rectangles. `parse` fills the tables from tagged lines, and `load` adds the picture page that
 * the description names. `typeset` breaks the text into lines, measures them all to find the
 * block's size, and only then places glyphs, since alignment needs the widest line. Wrapping,
 * measuring and placing all step by `advance`, so they agree on widths.
 */
#include "engine/gfx/BitmapFont.h"

#include "engine/core/AssetCache.h"
#include "engine/core/Text.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace engine {
namespace {

/// One line of a font file: a tag, then key=value fields.
class FontLine {
public:
    explicit FontLine(std::string_view line) : m_line(line) {}

    bool is(std::string_view tag) const { return m_line.substr(0, m_line.find(' ')) == tag; }

    std::string_view text(std::string_view key) const {
        // The search starts at 1 so that there is a character before each hit to check. A hit
        // counts only as a whole key: `x` passes over `xoffset=`, and `id` passes over the middle
        // of `width=`.
        for (auto at = m_line.find(key, 1); at != std::string_view::npos; at = m_line.find(key, at + 1)) {
            const std::string_view rest = m_line.substr(at + key.size());
            if (m_line[at - 1] != ' ' || !rest.starts_with('='))
                continue;
            // Quoted values may hold spaces; others end at a space or carriage return. With no end
            // found, the huge count makes `substr` take the rest of the line.
            return rest.starts_with("=\"") ? rest.substr(2, rest.find('"', 2) - 2)
                                           : rest.substr(1, rest.find_first_of(" \r") - 1);
        }
        return {};
    }

    float number(std::string_view key) const { return static_cast<float>(parseInteger(text(key)).value_or(0)); }
    char32_t character(std::string_view key) const {
        return static_cast<char32_t>(parseInteger(text(key)).value_or(0));
    }

private:
    std::string_view m_line;
};

float indent(Alignment alignment, float spareWidth) {
    constexpr std::array kShares{0.f, 0.5f, 1.f};
    // Rounded down to keep the indent whole: half of a spare 5 is 2.5, which gives 2.
    return std::floor(spareWidth * kShares.at(static_cast<std::size_t>(alignment)));
}

} // namespace

Result<BitmapFont> BitmapFont::parse(std::string_view text) {
    BitmapFont font;
    for (const std::string_view content : split(text, '\n')) {
        const FontLine line(content);
        if (line.is("common"))
            font.m_lineHeight = line.number("lineHeight");
        else if (line.is("page"))
            font.m_pageFile = line.text("file");
        else if (line.is("kerning"))
            font.m_kerning[{line.character("first"), line.character("second")}] = line.number("amount");
        else if (line.is("char"))
            font.m_characters[line.character("id")] = {
                {{line.number("x"), line.number("y")}, {line.number("width"), line.number("height")}},
                {line.number("xoffset"), line.number("yoffset")},
                line.number("xadvance")};
    }
    if (font.m_lineHeight <= 0 || font.m_pageFile.empty())
        return Error{"a font needs a line height and a page"};
    return font;
}

std::shared_ptr<const BitmapFont> BitmapFont::load(std::string_view file) {
    auto font = loadAsset<BitmapFont>(file);
    if (!font->m_page.texture && !font->m_pageFile.empty()) {
        // The page is named relative to the font's folder: `fonts/a.fnt` with page `../b.png`
        // gives `b.png`.
        const auto page = std::filesystem::path(file).replace_filename(font->m_pageFile).lexically_normal();
        font->m_page = pictures().find(page.string());
    }
    return font;
}

SetText BitmapFont::typeset(std::string_view utf8, Alignment alignment, float wrapWidth) const {
    const auto lines = breakLines(utf8, wrapWidth);
    SetText set;
    // Text without lines still has the height of one.
    set.size.height = m_lineHeight * static_cast<float>(std::max<std::size_t>(lines.size(), 1));
    for (const auto& line : lines)
        set.size.width = std::max(set.size.width, measure(line));

    // Heights count upwards from the bottom of the block, while a glyph's offset counts down from
    // the top of its line: with top 20, offset 3 and glyph height 10, its lower edge is at 7.
    float top = set.size.height;
    for (const auto& line : lines) {
        float x = indent(alignment, set.size.width - measure(line));
        for (std::size_t index = 0; index < line.size(); ++index) {
            if (const auto found = m_characters.find(line[index]); found != m_characters.end()) {
                const Character& glyph = found->second;
                set.glyphs.push_back(
                    {glyph.source, {x + glyph.offset.x, top - glyph.offset.y - glyph.source.size.height}});
            }
            // At the last character, `line[index + 1]` is the string's terminating null, which
            // `operator[]` allows. `measure` has only a view, without that guarantee, and so
            // passes the null itself.
            x += advance(line[index], line[index + 1]);
        }
        top -= m_lineHeight;
    }
    return set;
}

float BitmapFont::advance(char32_t previous, char32_t next) const {
    const auto character = m_characters.find(previous);
    // A character that the font lacks takes no room, in keeping with `typeset`, which places no
    // glyph for it.
    if (character == m_characters.end())
        return 0;
    const auto kerning = m_kerning.find({previous, next});
    return character->second.advance + (kerning != m_kerning.end() ? kerning->second : 0);
}

float BitmapFont::measure(std::u32string_view line) const {
    float width = 0;
    for (std::size_t index = 0; index < line.size(); ++index)
        width += advance(line[index], index + 1 < line.size() ? line[index + 1] : U'\0');
    return width;
}

// Spaces at the ends of a line are dropped, so that centred lines are truly centred.
std::vector<std::u32string> BitmapFont::breakLines(std::string_view utf8, float wrapWidth) const {
    std::vector<std::u32string> lines;
    for (const std::string_view paragraph : split(utf8, '\n')) {
        // Added before any word is seen, so that an empty paragraph keeps its line.
        lines.emplace_back();
        for (const std::string_view bytes : split(paragraph, ' ')) {
            const std::u32string word = decodeUtf8(bytes);
            // Leading spaces arrive as empty words and leave the line empty, so the first real
            // word gets no space before it.
            std::u32string longer = lines.back().empty() ? word : lines.back() + U' ' + word;
            // A word wider than `wrapWidth` is not split but overflows its line; a width of 0 or
            // less turns wrapping off.
            if (wrapWidth > 0 && !lines.back().empty() && measure(longer) > wrapWidth)
                lines.push_back(word);
            else
                lines.back() = std::move(longer);
        }
    }
    return lines;
}

} // namespace engine
