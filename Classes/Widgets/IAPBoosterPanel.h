// Dims the play screen behind the board and says what the chosen booster does.
#pragma once

#include "engine/scene/Layers.h"

class IAPBooster;

class IAPBoosterPanel : public engine::Layer {
public:
    static engine::Ref<IAPBoosterPanel> create() { return engine::make<IAPBoosterPanel>(); }
    bool init();

    void updateBoosterType(const IAPBooster& booster);
    /// Centres the description between this height and the top of the window.
    void updatePosition(float boardTop);

private:
    engine::Ref<engine::Node> m_layout;
};
