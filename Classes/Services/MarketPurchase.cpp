/*
 * Carries purchase requests to the host's store and turns the store's answers into coins, an end
 * to ads and analytics. A request returns at once and its outcome arrives later through
 * MarketPurchaseCallback. Success credits the products first and then tells PurchaseHelper, while
 * failure and cancellation go to PurchaseHelper directly. That last step matters on each of these
 * paths, because it releases the flag that blocks further purchases.
 */
#include "Classes/Services/MarketPurchase.h"

#include "Classes/Player/Context.h"
#include "Classes/Services/PurchaseHelper.h"
#include "Classes/Services/StatHelper.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "engine/ui/MessageBox.h"
#include "platform/Host.h"

using namespace engine;

namespace {

constexpr std::string_view kAlertTitle = "Alert";
constexpr int kHostPlatform = 2;

/// Money was paid even for a product that is not a pack, so that too ends the ads and is reported.
void credit(std::string_view productId) {
    auto& context = Context::getInstance();
    const auto& purchases = PurchaseHelper::getInstance();
    const BuyCoinType pack = findCoinPack(productId);
    // An unknown product gives BuyCoinType::None, whose index 0 holds 0 coins, so the steps below
    // run without changing the amount of gold.
    const int coins = purchases.getCoinNumOfCoinType(pack);

    log::info("addCoin Num to player {}", coins);
    // Held until the function returns, so the coins and the ad setting go into the same save.
    const KeyValueStore::Transaction transaction(store());
    context.addGoldCoin(coins);
    if (context.getIsAdFreeTipAllowed())
        context.setIsAdAllowed(false);

    // None has no price of its own to report, so an unknown product is logged as the first pack,
    // Gold10 at 0.99.
    const BuyCoinType reported = pack == BuyCoinType::None ? kCoinPacks.front() : pack;
    StatHelper::getInstance().logPurchaseGoldCoin(getProductId(reported), purchases.getCashNumOfCoinType(reported),
                                                  context.getPassedMaxMission() + 1);
}

} // namespace

void MarketPurchase::purchaseItem(const std::string& productId, bool isSubscription) {
    log::info("platfrom is {}", kHostPlatform);
    log::info("skuname is {}", productId);
    log::info("begin to buy in android platfrom");
    // True means that the host took the request; the purchase itself is still open and ends in one
    // of the callbacks.
    if (host().purchaseItem(productId, isSubscription))
        return;
    showMessageBox("You pressed the purchase button, and java static function is not live", kAlertTitle);
    // No answer will come, and without one no other purchase could ever start.
    director().post([productId] { MarketPurchaseCallback::purchaseFailCallback(productId); });
}

void MarketPurchase::checkItemsPurchase(const std::string& productIds) {
    log::info("MarketPurchase::checkItemsPurchase call jni !");
    if (!host().checkItemsPurchase(productIds))
        showMessageBox("You pressed the checkItemsPurchase button, and java static function is not live", kAlertTitle);
}

void MarketPurchaseCallback::purchaseSuccessCallback(std::string_view productIds) {
    log::info("purchaseSuccessCallback, skuNames {}", productIds);
    if (productIds.empty())
        return;
    // Each product is credited in a transaction of its own, so two ids joined by a comma make two
    // saves and two analytics events.
    for (const std::string_view productId : split(productIds, ','))
        credit(productId);
    // Told once for the whole list and after the last credit, so listeners already find the new
    // gold in the context.
    PurchaseHelper::getInstance().updateBuyCoinPanelSuccess();
}

void MarketPurchaseCallback::purchaseFailCallback(std::string_view text) {
    log::info("purchaseFailCallback called {}", text);
    PurchaseHelper::getInstance().updateBuyCoinPanelFail();
}

void MarketPurchaseCallback::purchaseCancelCallback(std::string_view /*productIds*/, bool show,
                                                    std::string_view message) {
    // To the purchase panel a cancellation is a failure; only the optional message sets it apart.
    PurchaseHelper::getInstance().updateBuyCoinPanelFail();
    if (show && !message.empty())
        showMessageBox(message, kAlertTitle);
}

void MarketPurchaseCallback::itemDetailCallback(std::string_view text) {
    log::info("MarketPurchaseCallback::itemDetailCallback {}", text);
}

void MarketPurchaseCallback::setupFailCallback() {
    log::info("The store could not be set up");
    PurchaseHelper::getInstance().setIsAndroidIAPSetup(false);
}
