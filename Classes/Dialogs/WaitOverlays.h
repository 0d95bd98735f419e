// Two overlays that cover the screen while the player has to wait. They swallow every touch, and a tap removes them,
// so that an answer that never comes locks nobody in.
#pragma once

#include "engine/scene/Layers.h"

class WaitOverlay : public engine::Layer {
protected:
    void initOverlay(std::string_view nameInLog);
};

/// A spinner, while the social network works.
class LoadingLayer : public WaitOverlay {
public:
    static engine::Ref<LoadingLayer> create() { return engine::make<LoadingLayer>(); }
    bool init();
};

/// A still banner, while the map is built.
class LoaddingLayerNew : public WaitOverlay {
public:
    static engine::Ref<LoaddingLayerNew> create() { return engine::make<LoaddingLayerNew>(); }
    bool init();
};

/// A screen's wait for a login or logout that it asked for: the spinner is up from `begin` to `end`.
class SocialWait {
public:
    void begin(engine::Node& screen);
    /// Tells whether there was a wait to end. There still is after the player has tapped the spinner away.
    bool end();

private:
    engine::Ref<LoadingLayer> m_overlay;
};
