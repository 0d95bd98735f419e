/*
 * Draws widgets made of one base picture, over which the check box lays a tick and the slider a
 * fill. The content size follows the base picture until stretchTo fixes it, and later pictures are
 * then drawn at that size. The second pictures do not change the content size.
 */
#include "engine/ui/Image.h"

#include "engine/gfx/DrawList.h"

#include <algorithm>

namespace engine {

bool Image::init(std::string_view picture) {
    setPicture(picture);
    return true;
}

void Image::setPicture(std::string_view name) {
    // The name may view m_pictureName, which the overload below empties, so it is copied before
    // that call.
    std::string kept(name);
    setPicture(pictures().find(name));
    m_pictureName = std::move(kept);
}

void Image::setPicture(Picture picture) {
    m_picture = std::move(picture);
    m_pictureName.clear();
    if (!m_isStretched)
        setContentSize(m_picture.size());
}

void Image::stretchTo(Size size) {
    m_isStretched = true;
    setContentSize(size);
}

void Image::draw(DrawList& list, const Transform& toWorld, Color tint) {
    drawPicture(list, m_picture, toWorld, tint);
}

void Image::drawPicture(DrawList& list, const Picture& picture, const Transform& toWorld, Color tint) const {
    // Unstretched, a picture of another size keeps it and stays centred: 40 wide in a widget of 50
    // starts at 5.
    const Size size = m_isStretched ? getContentSize() : picture.size();
    list.addStretched(picture, Rect::around(getContentSize().center(), size), toWorld, tint);
}

void CheckBox::draw(DrawList& list, const Transform& toWorld, Color tint) {
    Image::draw(list, toWorld, tint);
    if (m_isSelected)
        list.add(m_tick, Rect::around(getContentSize().center(), m_tick.size()), toWorld, tint);
}

void Slider::setPercent(int percent) {
    m_percent = std::clamp(percent, 0, 100);
}

// A nine-slice fill keeps its rounded end; any other is cut off.
void Slider::draw(DrawList& list, const Transform& toWorld, Color tint) {
    Image::draw(list, toWorld, tint);
    const float share = static_cast<float>(m_percent) / 100;
    const Rect filled{{}, {getContentSize().width * share, getContentSize().height}};
    // At 25 percent of a bar 200 wide, a plain fill puts the first quarter of its picture into 50,
    // so its scale stays the same as the bar fills.
    if (m_fill.insets != Insets{})
        list.addStretched(m_fill, filled, toWorld, tint);
    else
        list.add(m_fill.part({{}, {m_fill.size().width * share, m_fill.size().height}}), filled, toWorld, tint);
}

} // namespace engine
