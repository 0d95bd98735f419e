// The bar at the foot of the play screen: the pause button and the boosters that are used during a level.
#pragma once

#include "Classes/Player/BuyItems.h"
#include "engine/ui/Widget.h"

class IAPBooster;

class PlayMainFooterNode : public engine::Node {
public:
    struct Handlers {
        /// Whether a booster may be tapped now.
        std::function<bool()> isReady;
        std::function<void()> pause;
        /// A booster was tapped of which the player has none.
        std::function<void(BuyItemType)> buy;
        std::function<void(IAPBooster&, bool isChosen)> choose;
    };

    /// Also hands out the gift of a booster that this level unlocks.
    static engine::Ref<PlayMainFooterNode> create(int missionId, Handlers handlers) {
        return engine::make<PlayMainFooterNode>(missionId, std::move(handlers));
    }
    bool init(int missionId, Handlers handlers);

    bool isBoosterInUse() const { return m_isBoosterInUse; }
    void updateIAPBoosterUsingState(bool isInUse);
    /// Credits one purchase.
    void buyBoosterSuccess(BuyItemType type);

private:
    void addBooster(BuyItemType type, int missionId);
    bool acceptsTap(const IAPBooster& booster) const;
    void boosterBtnClicked(IAPBooster& booster);
    void disableOtherBooster(IAPBooster& chosen);
    void enableAllBooster();

    Handlers m_handlers;
    engine::Ref<engine::Widget> m_settingButton;
    engine::Ref<engine::Node> m_itemPanel;
    engine::Ref<engine::Node> m_mask;
    std::vector<engine::Ref<IAPBooster>> m_boosters;
    bool m_isBoosterInUse = false;
};
