// A widget that holds others, anchored at its lower-left corner. It may have a background and clip its children.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Panel : public Widget {
public:
    static Ref<Panel> create() { return make<Panel>(); }
    Panel() { setAnchor(kLowerLeft); }

    void setBackground(Color color) { m_background = color; }
    void setClipping(bool clips) { m_clips = clips; }

protected:
    void draw(DrawList& list, const Transform& toWorld, Color tint) override;
    void drawFamily(DrawList& list, const Transform& toWorld, Color tint) override;
    bool admitsTouchToChildren(Vec2 world) const override { return !m_clips || containsWorldPoint(world); }

private:
    Color m_background = Color::black(0);
    bool m_clips = false;
};

} // namespace engine
