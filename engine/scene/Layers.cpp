/*
 * Sizes layers to the window and fills colour layers with their own colour times the inherited
 * tint.
 */
#include "engine/scene/Layers.h"

#include "engine/gfx/DrawList.h"
#include "engine/scene/Director.h"

namespace engine {

// Read once, so a later change of design resolution does not resize it.
Layer::Layer() {
    setContentSize(windowSize());
}

bool Scene::init(const Ref<Node>& content) {
    addChild(content);
    return true;
}

bool ColorLayer::init(Color fill) {
    m_fill = fill;
    return true;
}

void ColorLayer::draw(DrawList& list, const Transform& toWorld, Color tint) {
    list.fill({{}, getContentSize()}, toWorld, m_fill * tint);
}

} // namespace engine
