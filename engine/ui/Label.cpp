/*
 * Turns text into placed glyphs when the text, font or a limit changes, so drawing only walks the
 * stored result. The setters end in typeset, which applies the wrap width first and then finds the
 * one scale that brings the result inside the fit size. That scale goes into both the content size
 * and the drawing, so the two agree.
 */
#include "engine/ui/Label.h"

#include "engine/gfx/DrawList.h"

#include <glm/common.hpp>

#include <algorithm>

namespace engine {

float scaleToFit(Size content, Size limit) {
    // Content of 300 by 40 in a limit of 150 by 30 gives 0.5 and 0.75, and the smaller wins so
    // that both sides fit.
    const auto shrink = [](float length, float most) { return most > 0 && length > most ? most / length : 1.f; };
    return std::min(shrink(content.width, limit.width), shrink(content.height, limit.height));
}

bool Label::init(std::string_view text, std::string_view font) {
    m_text = text;
    setFont(font);
    return true;
}

void Label::setText(std::string_view text) {
    if (text == m_text)
        return;
    m_text = text;
    typeset();
}

void Label::setFont(std::string_view file) {
    m_fontFile = file;
    m_font = BitmapFont::load(m_fontFile);
    typeset();
}

void Label::setAlignment(Alignment alignment) {
    m_alignment = alignment;
    typeset();
}

void Label::setWrapWidth(float width) {
    m_wrapWidth = width;
    typeset();
}

void Label::setFitSize(Size size) {
    m_fitSize = size;
    typeset();
}

void Label::typeset() {
    if (!m_font)
        return;
    m_setText = m_font->typeset(m_text, m_alignment, m_wrapWidth);
    m_fitScale = scaleToFit(m_setText.size, m_fitSize);
    setContentSize({m_setText.size.width * m_fitScale, m_setText.size.height * m_fitScale});
}

void Label::draw(DrawList& list, const Transform& toWorld, Color tint) {
    Transform textToWorld = toWorld * Transform::place({}, 0, Vec2(m_fitScale));
    // Only text whose x axis is unscaled and unrotated is snapped, for example from an offset of
    // 10.6 to 10.
    if (textToWorld.xAxis == Vec2{1, 0})
        textToWorld.offset = glm::floor(textToWorld.offset); // between pixels, glyphs would blur
    for (const SetText::Glyph& glyph : m_setText.glyphs)
        list.add(m_font->getPage().part(glyph.source), {glyph.position, glyph.source.size}, textToWorld, tint);
}

} // namespace engine
