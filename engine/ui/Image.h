// A widget that shows a picture, and the two that add a second one: the check box and the bar.
#pragma once

#include "engine/gfx/Pictures.h"
#include "engine/ui/Widget.h"

namespace engine {

class Image : public Widget {
public:
    static Ref<Image> create(std::string_view picture) { return make<Image>(picture); }
    bool init(std::string_view picture);

    /// The widget takes the picture's size, unless it was given one with stretchTo.
    void setPicture(std::string_view name);
    void setPicture(Picture picture);
    const std::string& getPictureName() const { return m_pictureName; }
    /// Shows every picture at this size; of a nine-slice only the middle stretches.
    void stretchTo(Size size);

protected:
    void draw(DrawList& list, const Transform& toWorld, Color tint) override;
    void drawPicture(DrawList& list, const Picture& picture, const Transform& toWorld, Color tint) const;

private:
    Picture m_picture;
    std::string m_pictureName;
    bool m_isStretched = false;
};

/// A tap toggles it before its handler hears Ended.
class CheckBox : public Image {
public:
    CheckBox() { setTouchEnabled(true); }

    void setTickPicture(std::string_view name) { m_tick = pictures().find(name); }
    bool isSelected() const { return m_isSelected; }
    void setSelected(bool selected) { m_isSelected = selected; }

protected:
    void draw(DrawList& list, const Transform& toWorld, Color tint) override;
    void onTapped() override { m_isSelected = !m_isSelected; }

private:
    Picture m_tick;
    bool m_isSelected = false;
};

/// A bar that fills from the left.
class Slider : public Image {
public:
    void setFillPicture(std::string_view name) { m_fill = pictures().find(name); }
    int getPercent() const { return m_percent; }
    /// Kept between 0 and 100.
    void setPercent(int percent);

protected:
    void draw(DrawList& list, const Transform& toWorld, Color tint) override;

private:
    Picture m_fill;
    int m_percent = 0;
};

} // namespace engine
