// The panel between the map and a level: stars earned, goals, the boosters the player brings, and the friends' top
// list. Its play button starts the current level.
#pragma once

#include "Classes/Dialogs/BaseDialog.h"
#include "Classes/Shop/Storefront.h"

class FacebookPanel;
class IAPBooster;
class Mission;

class BeforeMissionLayer : public BaseDialog {
public:
    /// `onCancelled` is called when the panel has left without starting the level.
    static engine::Ref<BeforeMissionLayer> create(std::function<void()> onCancelled) {
        return engine::make<BeforeMissionLayer>(std::move(onCancelled));
    }
    bool init(std::function<void()> onCancelled);

    void initMissionData(const Mission* mission);
    /// Makes the play button pop.
    void showButtonActions();

protected:
    void onClosed() override { m_onCancelled(); }

private:
    void initCollectUnits(const Mission& mission);
    void initBoosterData(int level);
    void addBooster(BuyItemType type, int level);
    void boosterBtnClicked(const IAPBooster& booster);
    void buyItemSuccess(BuyItemType type);
    void recordMissionRankBeforePlay() const;
    void playClicked();
    void playGame();
    void closeClicked();

    std::function<void()> m_onCancelled;
    engine::Ref<FacebookPanel> m_topList;
    std::vector<engine::Ref<IAPBooster>> m_boosters;
    Storefront m_storefront{*this, [this](BuyItemType type) { buyItemSuccess(type); }};
};
