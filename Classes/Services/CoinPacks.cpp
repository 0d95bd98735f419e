#include "Classes/Services/CoinPacks.h"

#include <fmt/core.h>

std::string getProductId(BuyCoinType pack) {
    if (pack == BuyCoinType::None)
        return {};
    return fmt::format("com.pebblenest.tazzle.glimmerwick.gold{}", g_buyCoinNumArray[toIndex(pack)]);
}

BuyCoinType findCoinPack(std::string_view productId) {
    for (const BuyCoinType pack : kCoinPacks)
        if (getProductId(pack) == productId)
            return pack;
    return BuyCoinType::None;
}

std::string formatPrice(float dollars) {
    return fmt::format("${:.2f}", dollars);
}
