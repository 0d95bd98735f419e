/*
 * Draws the stencil node under a new mark, then its own family limited by that mark, and finally
 * restores the outer stencil for whatever is drawn next.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/gfx/DrawList.h"

namespace engine {

bool ClippingNode::init(Ref<Node> stencil) {
    m_stencil = std::move(stencil);
    return true;
}

void ClippingNode::drawFamily(DrawList& list, const Transform& toWorld, Color tint) {
    const Stencil outer = list.getStencil();
    const int mark = list.takeStencilMark();
    if (m_stencil) {
        const Transform stencilToWorld =
            m_stencil->getParent() ? m_stencil->getTransformToWorld() : toWorld * m_stencil->getTransformToParent();
        list.setStencil({Stencil::Use::Write, mark, m_alphaThreshold});
        // Calling drawFamily instead of visit skips the stencil node's own visibility and opacity
        // checks.
        m_stencil->drawFamily(list, stencilToWorld, {});
    }
    list.setStencil({m_isInverted ? Stencil::Use::Outside : Stencil::Use::Inside, mark});
    Node::drawFamily(list, toWorld, tint);
    list.setStencil(outer);
}

} // namespace engine
