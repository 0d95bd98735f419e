// The card that drops in when a level starts, shows its goals, and leaves by itself or at a tap.
#pragma once

#include "engine/scene/Layers.h"

class MissionRequirePopNode;

class MissionRequirePanel : public engine::Layer {
public:
    /// For the current level; it starts hidden. `onTappedAway` is called when it has left because of a tap.
    static engine::Ref<MissionRequirePanel> create(std::function<void()> onTappedAway) {
        return engine::make<MissionRequirePanel>(std::move(onTappedAway));
    }
    bool init(std::function<void()> onTappedAway);

    void showPanel();
    void hideNumbers();

private:
    void initRequiresView();
    void bindTouchEventListener();
    void updateTouchEnabled(bool isEnabled) { m_takesTaps = isEnabled; }
    void leaveEarly();

    std::function<void()> m_onTappedAway;
    engine::Ref<engine::Node> m_card;
    engine::Vec2 m_home{};
    std::vector<engine::Ref<MissionRequirePopNode>> m_goals;
    bool m_takesTaps = false;
};
