/*
 * Ties each coin pack to its store id and back again, and writes prices for display. Both
 * directions read one table, so they cannot disagree.
 */
#include "Classes/Services/CoinPacks.h"

#include <fmt/core.h>

namespace {

// Indexed by toIndex, so the rows must keep the order of BuyCoinType: Gold60 is 2 and reads the
// third row.
constexpr std::array<std::string_view, g_buyCoinNumArray.size()> kProductIds{
    "",
    "com.pebblenest.tazzle.glimmerwick.gold10",
    "com.pebblenest.tazzle.glimmerwick.gold60",
    "com.pebblenest.tazzle.glimmerwick.gold150",
    "com.pebblenest.tazzle.glimmerwick.gold1000",
    "com.pebblenest.tazzle.glimmerwick.gold2200",
};

} // namespace

std::string getProductId(BuyCoinType pack) {
    return std::string(kProductIds[toIndex(pack)]);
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
