// An image that takes touches and shows when it is pressed or dimmed.
#pragma once

#include "engine/ui/Image.h"

namespace engine {

class Button : public Image {
public:
    static Ref<Button> create(std::string_view picture) { return make<Button>(picture); }
    Button() { setTouchEnabled(true); }

    /// Without these the normal picture is shrunk when pressed, and darkened when not bright.
    void setPressedPicture(std::string_view name) { m_pressedPicture = pictures().find(name); }
    void setDimPicture(std::string_view name) { m_dimPicture = pictures().find(name); }

protected:
    void draw(DrawList& list, const Transform& toWorld, Color tint) override;
    void drawFamily(DrawList& list, const Transform& toWorld, Color tint) override;

private:
    Picture m_pressedPicture;
    Picture m_dimPicture;
};

} // namespace engine
