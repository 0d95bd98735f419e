// Text in a bitmap font. The content size is that of the text.
#pragma once

#include "engine/gfx/BitmapFont.h"
#include "engine/ui/Widget.h"

namespace engine {

class Label : public Widget {
public:
    static Ref<Label> create(std::string_view text, std::string_view font) { return make<Label>(text, font); }
    bool init(std::string_view text, std::string_view font);

    const std::string& getText() const { return m_text; }
    /// UTF-8 with "\n" between lines. Setting the same text again costs nothing.
    void setText(std::string_view text);
    const std::string& getFont() const { return m_fontFile; }
    void setFont(std::string_view file);
    void setAlignment(Alignment alignment);
    /// Breaks lines at spaces so that none is wider.
    void setWrapWidth(float width);
    /// Shrinks text that would be larger than this.
    void setFitSize(Size size);

protected:
    void draw(DrawList& list, const Transform& toWorld, Color tint) override;

private:
    void typeset();

    std::string m_text;
    std::string m_fontFile;
    std::shared_ptr<const BitmapFont> m_font;
    Alignment m_alignment = Alignment::Center;
    float m_wrapWidth = 0;
    Size m_fitSize;
    SetText m_setText;
    float m_fitScale = 1;
};

/// The factor, at most 1, that brings `content` inside `limit`. A side of 0 sets no limit.
float scaleToFit(Size content, Size limit);

} // namespace engine
