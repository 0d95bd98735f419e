// The two directions of talk with the host's store: the game's requests, and the store's answers.
#pragma once

#include <string>
#include <string_view>

class MarketPurchase {
public:
    MarketPurchase() = delete;

    /// With a host that has no store, the player is told and the purchase fails.
    static void purchaseItem(const std::string& productId, bool isSubscription);
    static void checkItemsPurchase(const std::string& productIds);
    /// The game sells no subscriptions.
    static void purchaseItemSubscription(const std::string& /*productId*/) {}
};

/// A host calls these on the engine's thread. Lists of ids are joined by ",".
class MarketPurchaseCallback {
public:
    MarketPurchaseCallback() = delete;

    /// Credits every product named, each in one save, and saves nothing before the first.
    static void purchaseSuccessCallback(std::string_view productIds);
    static void purchaseFailCallback(std::string_view text);
    static void purchaseCancelCallback(std::string_view productIds, bool show, std::string_view message);
    static void itemDetailCallback(std::string_view text);
    static void setupFailCallback();
};
