// A node whose children show only where a stencil node is opaque or, inverted, only where it is not.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static Ref<ClippingNode> create(Ref<Node> stencil) { return make<ClippingNode>(std::move(stencil)); }
    bool init(Ref<Node> stencil);

    /// A stencil that has a parent cuts where it stands, hidden or not; one without stands in this node's space.
    void setStencil(Ref<Node> stencil) { m_stencil = std::move(stencil); }
    void setInverted(bool inverted) { m_isInverted = inverted; }
    /// The stencil counts as opaque where its alpha is above this.
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }

protected:
    void drawFamily(DrawList& list, const Transform& toWorld, Color tint) override;

private:
    Ref<Node> m_stencil;
    bool m_isInverted = false;
    float m_alphaThreshold = 0.5f;
};

} // namespace engine
