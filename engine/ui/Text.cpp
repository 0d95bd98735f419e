/*
 * Renders one line of text into a picture and draws it scaled to the widget's box. Whatever
 * changes the shown words or the fit size goes through render, which asks getShownText what to
 * show, shortens it if needed and sets the content size. TextField overrides getShownText to add a
 * cursor or a placeholder, so a change of its keyboard state needs a render too.
 */
#include "engine/ui/Text.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/gfx/DrawList.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// Text is cut short rather than shrunk further than this.
constexpr float kSmallestScale = 0.75f;
/// More than any line can show, and few enough for any texture.
constexpr std::size_t kMostCharacters = 100;

} // namespace

bool Text::init(std::string_view text, const TextStyle& style) {
    // The style comes first, since setText renders with it at once.
    m_style = style;
    setText(text);
    return true;
}

void Text::setText(std::string_view text) {
    m_text = text;
    render();
}

void Text::setFitSize(Size size) {
    m_fitSize = size;
    render();
}

void Text::render() {
    std::u32string characters = decodeUtf8(getShownText()).substr(0, kMostCharacters);
    m_picture = renderLine(encodeUtf8(characters));
    // Cuts in proportion to the lack of room: 40 characters at a scale of 0.5 become 40 * 0.5 /
    // 0.75 = 26, plus the ellipsis. Each round drops at least one character and keeps at least
    // one, so the loop ends. Only the width counts here; the height just shrinks the picture
    // below.
    for (float room = 0;
         characters.size() > 1 && (room = scaleToFit(m_picture.size(), {m_fitSize.width, 0})) < kSmallestScale;) {
        const auto fitting = static_cast<std::size_t>(static_cast<float>(characters.size()) * room / kSmallestScale);
        characters.resize(std::clamp<std::size_t>(fitting, 1, characters.size() - 1));
        m_picture = renderLine(encodeUtf8(characters + U'…'));
    }
    const float scale = scaleToFit(m_picture.size(), m_fitSize);
    setContentSize({m_picture.size().width * scale, m_picture.size().height * scale});
}

Picture Text::renderLine(const std::string& line) const {
    if (line.empty() || m_style.font.empty())
        return {};
    const auto texture = graphics().renderText(line, m_style);
    if (!texture)
        log::error("{}: {}", m_style.font, texture.error());
    return texture ? Picture::whole(*texture) : Picture{};
}

void Text::draw(DrawList& list, const Transform& toWorld, Color tint) {
    list.add(m_picture, {{}, getContentSize()}, toWorld, tint);
}

TextField::TextField() {
    setTouchEnabled(true);
    setKeyListener(
        {.pressed = [this](Key key) { press(key); }, .typed = [this](std::string_view utf8) { type(utf8); }});
}

void TextField::setPlaceholder(std::string_view text) {
    m_placeholder = text;
    render();
}

std::string TextField::getShownText() const {
    if (m_hasKeyboard)
        return getText() + '|';
    return getText().empty() ? m_placeholder : getText();
}

void TextField::onTapped() {
    // The handler hears only the tap that takes the keyboard, not later taps while the field has
    // it.
    if (!std::exchange(m_hasKeyboard, true) && m_keyboardTaken)
        m_keyboardTaken();
    render();
}

void TextField::type(std::string_view utf8) {
    // Cut after decoding, so the limit counts characters, not bytes, and never splits one.
    if (m_hasKeyboard)
        setText(encodeUtf8((decodeUtf8(getText()) + decodeUtf8(utf8)).substr(0, m_maxLength)));
}

void TextField::press(Key key) {
    if (!m_hasKeyboard)
        return;
    std::u32string characters = decodeUtf8(getText());
    if (key == Key::Backspace && !characters.empty())
        characters.pop_back();
    // Must be settled before setText renders, or the cursor would stay after Enter.
    m_hasKeyboard = key != Key::Enter;
    setText(encodeUtf8(characters));
}

} // namespace engine
