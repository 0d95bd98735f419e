// One line of text in an outline font, for words that no bitmap font covers, and the field in which one is typed.
#pragma once

#include "engine/gfx/Pictures.h"
#include "engine/ui/Widget.h"

namespace engine {

class Text : public Widget {
public:
    static Ref<Text> create(std::string_view text, const TextStyle& style) { return make<Text>(text, style); }
    bool init(std::string_view text, const TextStyle& style);

    const std::string& getText() const { return m_text; }
    void setText(std::string_view text);
    /// Text that would be larger is shrunk a little, then cut short with an ellipsis.
    void setFitSize(Size size);

protected:
    void draw(DrawList& list, const Transform& toWorld, Color tint) override;
    virtual std::string getShownText() const { return m_text; }
    void render();

private:
    Picture renderLine(const std::string& line) const;

    std::string m_text;
    TextStyle m_style;
    Size m_fitSize;
    Picture m_picture;
};

class TextField : public Text {
public:
    TextField();

    void setPlaceholder(std::string_view text);
    void setMaxLength(std::size_t characters) { m_maxLength = characters; }
    /// A tap gives the field the keyboard, and Enter takes it away.
    bool hasKeyboard() const { return m_hasKeyboard; }
    void setKeyboardTakenHandler(std::function<void()> handler) { m_keyboardTaken = std::move(handler); }

protected:
    std::string getShownText() const override;
    void onTapped() override;

private:
    void type(std::string_view utf8);
    void press(Key key);

    std::string m_placeholder;
    std::size_t m_maxLength = 64;
    bool m_hasKeyboard = false;
    std::function<void()> m_keyboardTaken;
};

} // namespace engine
