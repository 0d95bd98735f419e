/*
 * Fills the panel's box with its background and, when clipping is on, narrows the draw list's clip
 * while the panel and its children are drawn.
 */
#include "engine/ui/Panel.h"

#include "engine/gfx/DrawList.h"

namespace engine {

void Panel::draw(DrawList& list, const Transform& toWorld, Color tint) {
    list.fill({{}, getContentSize()}, toWorld, m_background * tint);
}

void Panel::drawFamily(DrawList& list, const Transform& toWorld, Color tint) {
    if (!m_clips)
        return Widget::drawFamily(list, toWorld, tint);
    const Rect outer = list.getClip();
    const Rect box = toWorld.apply(Rect{{}, getContentSize()});
    if (!box.overlaps(outer))
        return;
    // A nested panel can only narrow the clip, and the outer one is put back for whatever is drawn
    // next.
    list.setClip(box.intersection(outer));
    Widget::drawFamily(list, toWorld, tint);
    list.setClip(outer);
}

} // namespace engine
