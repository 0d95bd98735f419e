// Pays for items with gold and for gold with money, one purchase at a time.
#pragma once

#include "Classes/Player/BuyItems.h"
#include "Classes/Services/CoinPacks.h"
#include "engine/core/Services.h"

/// Posted when the store has answered. Any coins are the player's by then.
inline constexpr std::string_view kPurchaseSuccessNotification = "IapPurchase_Success";
inline constexpr std::string_view kPurchaseFailNotification = "IapPurchase_Fail";

class PurchaseHelper : public engine::Singleton<PurchaseHelper> {
public:
    int getCostCoinOfItemByType(BuyItemType type) const { return g_buyItemGoldCostArray[type]; }
    /// Takes the price from the player's gold, or gives false. Handing over the item is up to the caller.
    bool buyItemUseCoin(BuyItemType type);

    int getCoinNumOfCoinType(BuyCoinType pack) const { return g_buyCoinNumArray[toIndex(pack)]; }
    float getCashNumOfCoinType(BuyCoinType pack) const { return g_buyCoinPriceArray[toIndex(pack)]; }
    /// Tells the player, and gives true, when a purchase with money is running.
    bool refuseWhileBuying() const;
    /// False while another purchase runs. Otherwise one of the two notifications follows, never inside this call.
    bool buyItemUseCash(BuyCoinType pack);
    /// The pack of the purchase last started.
    BuyCoinType getBuyCoinType() const { return m_buyCoinType; }
    /// Asks the store for what was paid but never delivered.
    void checkPurchasedItems();

    // These end the running purchase.
    void updateBuyCoinPanelSuccess();
    void updateBuyCoinPanelFail();

    bool getIsInBuyingProcess() const { return m_bIsInBuyingProcess; }
    void setIsInBuyingProcess(bool value) { m_bIsInBuyingProcess = value; }
    bool getIsAndroidIAPSetup() const { return m_isAndroidIAPSetup; }
    void setIsAndroidIAPSetup(bool value) { m_isAndroidIAPSetup = value; }
    bool getIsShowingFailDialog() const { return m_isShowingFailDialog; }
    void setIsShowingFailDialog(bool value) { m_isShowingFailDialog = value; }

private:
    BuyCoinType m_buyCoinType = BuyCoinType::None;
    bool m_bIsInBuyingProcess = false;
    bool m_isAndroidIAPSetup = false;
    bool m_isShowingFailDialog = false;
};
