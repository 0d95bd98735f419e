// The veil that dims the screen behind a popup. It takes no touches.
#pragma once

#include "engine/scene/Layers.h"

class DialogMaskLayer : public engine::ColorLayer {
public:
    static engine::Ref<DialogMaskLayer> create() { return engine::make<DialogMaskLayer>(); }
    bool init() { return ColorLayer::init(engine::Color::black(160)); }

    void initWithColorValue(engine::Color color) { setFill(color); }
};
