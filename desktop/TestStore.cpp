#include "desktop/TestStore.h"

#include "Classes/Player/Context.h"
#include "Classes/Services/CoinPacks.h"
#include "Classes/Services/MarketPurchase.h"
#include "engine/core/KeyValueStore.h"
#include "engine/ui/MessageBox.h"

#include <fmt/core.h>

using namespace engine;

namespace {

/// Product ids, each followed by a comma.
constexpr std::string_view kUndeliveredKey = "testStore.undelivered";

bool record(const std::string& productId) {
    const std::string before = store().getString(kUndeliveredKey);
    store().setString(kUndeliveredKey, before + productId + ',');
    if (store().flush())
        return true;
    // The purchase will be reported as failed, so a later flush must not record it after all.
    store().setString(kUndeliveredKey, before);
    return false;
}

void deliver() {
    // Loading the player may save, and no save may fall between striking a purchase off and crediting it. For the
    // same reason each purchase has a report of its own.
    Context::getInstance();
    for (std::string owed; !(owed = store().getString(kUndeliveredKey)).empty();) {
        const std::string productId = owed.substr(0, owed.find(','));
        store().setString(kUndeliveredKey, owed.erase(0, productId.size() + 1));
        MarketPurchaseCallback::purchaseSuccessCallback(productId);
    }
}

} // namespace

void TestStore::purchase(const std::string& productId) {
    m_later.post([this, productId] { ask(productId); });
}

void TestStore::deliverSoon() {
    m_later.post(deliver);
}

void TestStore::ask(const std::string& productId) {
    const BuyCoinType pack = findCoinPack(productId);
    if (pack == BuyCoinType::None) {
        MarketPurchaseCallback::purchaseFailCallback(productId);
        return;
    }
    const std::string question =
        fmt::format("Buy {} coins for {}?\nThis is a test store.\nNo money is charged.",
                    g_buyCoinNumArray[toIndex(pack)], formatPrice(g_buyCoinPriceArray[toIndex(pack)]));
    askInMessageBox(question, "Test store", "Buy", "Cancel", [this, productId](bool accepted) {
        if (accepted && record(productId))
            deliverSoon();
        else
            MarketPurchaseCallback::purchaseFailCallback(productId);
    });
}
