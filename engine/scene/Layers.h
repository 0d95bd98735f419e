// Nodes as large as the window: the scene at the root, a plain layer, and a layer of one colour.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Ref<Layer> create() { return make<Layer>(); }
    Layer();
};

class Scene : public Layer {
public:
    static Ref<Scene> create(const Ref<Node>& content = nullptr) { return make<Scene>(content); }
    bool init(const Ref<Node>& content);
};

class ColorLayer : public Layer {
public:
    static Ref<ColorLayer> create(Color fill) { return make<ColorLayer>(fill); }
    bool init(Color fill);

    Color getFill() const { return m_fill; }
    void setFill(Color fill) { m_fill = fill; }

protected:
    void draw(DrawList& list, const Transform& toWorld, Color tint) override;

private:
    Color m_fill;
};

} // namespace engine
