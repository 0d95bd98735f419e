/*
 * Chooses the picture for the button's state, dimmed before pressed before normal, and hands a
 * shrunk transform or a darkened tint on to Image::drawFamily.
 */
#include "engine/ui/Button.h"

namespace engine {
namespace {

constexpr float kPressedScale = 0.93f;
constexpr Color kDimTint{125, 125, 135};

} // namespace

void Button::draw(DrawList& list, const Transform& toWorld, Color tint) {
    if (!isBright() && m_dimPicture.texture)
        drawPicture(list, m_dimPicture, toWorld, tint);
    else if (isPressed() && m_pressedPicture.texture)
        drawPicture(list, m_pressedPicture, toWorld, tint);
    else
        Image::draw(list, toWorld, tint);
}

void Button::drawFamily(DrawList& list, const Transform& toWorld, Color tint) {
    const float scale = isPressed() && hasTouchHandler() ? kPressedScale : 1;
    // Scaling alone would pull towards the origin, so the offset keeps the centre still: a width
    // of 100 at 0.93 spans 3.5 to 96.5.
    const Transform shrink = Transform::place(getContentSize().center() * (1 - scale), 0, Vec2(scale));
    Image::drawFamily(list, toWorld * shrink, isBright() || m_dimPicture.texture ? tint : tint * kDimTint);
}

} // namespace engine
