/*
 * Spends gold on items and starts money purchases through MarketPurchase. One flag allows a single
 * money purchase at a time: buyItemUseCash sets it, and the two panel updates clear it once the
 * store has answered.
 */
#include "Classes/Services/PurchaseHelper.h"

#include "Classes/Player/Context.h"
#include "Classes/Services/MarketPurchase.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/ui/MessageBox.h"

using namespace engine;

bool PurchaseHelper::buyItemUseCoin(BuyItemType type) {
    auto& context = Context::getInstance();
    const int price = getCostCoinOfItemByType(type);
    // Having exactly the price is enough, and a refusal leaves the gold untouched.
    if (context.getGoldCoin() < price)
        return false;
    context.useGoldCoin(price);
    return true;
}

bool PurchaseHelper::refuseWhileBuying() const {
    if (m_bIsInBuyingProcess)
        showMessageBox("You are already in a purchase process, try again later!", "Alert");
    return m_bIsInBuyingProcess;
}

bool PurchaseHelper::buyItemUseCash(BuyCoinType pack) {
    if (refuseWhileBuying())
        return false;
    // Flag and pack are set before the store is asked, so its answer finds them ready.
    m_bIsInBuyingProcess = true;
    m_buyCoinType = pack;
    MarketPurchase::purchaseItem(getProductId(pack), false);
    return true;
}

void PurchaseHelper::checkPurchasedItems() {
    std::string productIds;
    // The comma goes before each id but the first, which gives the joined form that the store's
    // lists use.
    for (const BuyCoinType pack : kCoinPacks)
        productIds += (productIds.empty() ? "" : ",") + getProductId(pack);
    MarketPurchase::checkItemsPurchase(productIds);
}

void PurchaseHelper::updateBuyCoinPanelSuccess() {
    notifications().post(kPurchaseSuccessNotification);
    m_bIsInBuyingProcess = false;
}

void PurchaseHelper::updateBuyCoinPanelFail() {
    notifications().post(kPurchaseFailNotification);
    m_bIsInBuyingProcess = false;
    log::info("updateBuyCoinPanelFail m_bIsInBuyingProcess {:d}", m_bIsInBuyingProcess);
}
