// Buying lives and boosters with coins: the panel that asks, and the one that confirms. See Storefront.
#pragma once

#include "Classes/Dialogs/BaseDialog.h"
#include "Classes/Shop/IBuyItemSuccessCallBack.h"

/// Tells the player, and gives true, when the item is a refill of lives that are full.
bool refuseNeedlessRefill(BuyItemType type);

class BuyItemDialogPanel : public BaseDialog {
public:
    static engine::Ref<BuyItemDialogPanel> create(BuyItemType type, int price) {
        return engine::make<BuyItemDialogPanel>(type, price);
    }
    bool init(BuyItemType type, int price);

    /// It must outlive the panel.
    void setCallBack(IBuyItemSuccessCallBack* callback) { m_callback = callback; }

private:
    void describeItem();
    void buy();

    BuyItemType m_type{};
    IBuyItemSuccessCallBack* m_callback = nullptr;
};

class BuyItemSuccessPanel : public BaseDialog {
public:
    static engine::Ref<BuyItemSuccessPanel> create(BuyItemType type) { return engine::make<BuyItemSuccessPanel>(type); }
    bool init(BuyItemType type);

private:
    void continueClicked(engine::TouchPhase phase);
};
