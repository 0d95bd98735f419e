// A screen's way into the shop: the buy panel, then the item-bought panel, or the coin shop when the coins fall short.
//
//     Storefront m_storefront{*this, [this](BuyItemType type) { creditBooster(type); }};
#pragma once

#include "Classes/Shop/IBuyItemSuccessCallBack.h"
#include "engine/scene/Node.h"

class BaseDialog;

class Storefront : private IBuyItemSuccessCallBack {
public:
    /// Hands over an item that has been paid for.
    using Credit = std::function<void(BuyItemType)>;
    /// What asking for the coin shop does while a store purchase is running.
    enum class DuringPurchase { Refuse, Open };

    /// The panels become children of `screen`, which must own this object.
    Storefront(engine::Node& screen, Credit credit, DuringPurchase duringPurchase = DuringPurchase::Refuse);
    Storefront(const Storefront&) = delete;
    Storefront& operator=(const Storefront&) = delete;

    /// Each does nothing while its panel is already up. Lives are refused when they are full.
    void showBuyItemPanel(BuyItemType type);
    void showBuyGoldCoinPanel();

    /// One of the panels is on screen.
    bool isOpen() const;

private:
    void buyItemSuccess(BuyItemType type) override;
    void buyItemFailed(BuyItemType type) override;

    engine::Node& m_screen;
    Credit m_credit;
    DuringPurchase m_duringPurchase;
    engine::Weak<BaseDialog> m_buyPanel;
    engine::Weak<BaseDialog> m_boughtPanel;
    engine::Weak<BaseDialog> m_coinShop;
};
