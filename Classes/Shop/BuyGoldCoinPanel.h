// The coin shop: five packs of coins for real money. While the store works, a spinner stands in for the buttons.
#pragma once

#include "Classes/Dialogs/BaseDialog.h"

class CoinResultDialog;
enum class BuyCoinType;

class BuyGoldCoinPanel : public BaseDialog {
public:
    static engine::Ref<BuyGoldCoinPanel> create() { return engine::make<BuyGoldCoinPanel>(); }
    bool init();
    ~BuyGoldCoinPanel() override;

private:
    void markBestSeller();
    void initPack(BuyCoinType pack);
    static void addCoinActions(const engine::Node& picture);

    void btnClicked(BuyCoinType pack);
    static void beginPurchaseProcess(BuyCoinType pack);
    void hideOtherBuyBtns(const engine::Node& tapped);
    void showAllBuyBtns() { setWaiting(false); }
    void setWaiting(bool waiting);

    void buySuccessEventCallBack();
    void buyFailEventCallBack();
    void buySuccessCallBack(BuyCoinType pack);
    void buyFailCallBack(BuyCoinType pack);
    void showResult(const engine::Ref<CoinResultDialog>& dialog, BuyCoinType pack);

    engine::Ref<engine::Node> m_spinner;
    /// Each carries its price label.
    std::vector<engine::Ref<engine::Node>> m_buttons;
};
