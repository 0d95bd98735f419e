// The first screen: a picture to look at during the one long frame in which everything is loaded.
#pragma once

#include "engine/scene/Layers.h"

class SplashScreenLayer : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene() { return engine::Scene::create(engine::make<SplashScreenLayer>()); }
    bool init();

    /// Loads once any time has passed. A front door's first frame has no length, so the picture is drawn first.
    void update(float seconds) override;

private:
    static void loadGameResrouces();

    float m_elapsed = 0;
    bool m_isLoaddingFinished = false;
};
