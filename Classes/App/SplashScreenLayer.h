// The first screen: a picture to look at during the one long frame in which everything is loaded.
#pragma once

#include "engine/scene/Layers.h"

class SplashScreenLayer : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene() { return engine::Scene::create(engine::make<SplashScreenLayer>()); }
    bool init();

    /// Loads once any time has passed. The window draws once before its first frame, so the picture is up by then.
    void update(float seconds) override;
    /// There is nothing to load besides what `update` does.
    void loadGameResrouces() {}

private:
    float m_elapsed = 0;
    bool m_isLoaddingFinished = false;
};
