// The bar at the top of the world map: lives with their countdown, coins, and the ways to get more of each.
#pragma once

#include "engine/ui/Label.h"

class LifeTopUINode : public engine::Node {
public:
    using Request = std::function<void()>;

    static engine::Ref<LifeTopUINode> create(const Request& buyLives, const Request& buyCoins) {
        return engine::make<LifeTopUINode>(buyLives, buyCoins);
    }
    bool init(const Request& buyLives, const Request& buyCoins);

    /// The owner calls this every frame.
    void updateLifeTimer();
    engine::Vec2 getBuyCoinWorldPosition() const { return m_coinButton->getWorldPosition(); }

private:
    engine::Ref<engine::Widget> m_heartButton;
    engine::Ref<engine::Widget> m_addLivesButton;
    engine::Ref<engine::Widget> m_coinButton;
    engine::Ref<engine::Label> m_livesLabel;
    engine::Ref<engine::Label> m_timerLabel;
    engine::Ref<engine::Label> m_goldLabel;
};
