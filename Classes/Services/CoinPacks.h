// What money buys: packs of gold coins.
#pragma once

#include <array>
#include <string>
#include <string_view>

enum class BuyCoinType { None, Gold10, Gold60, Gold150, Gold1000, Gold2200 };

inline constexpr std::array kCoinPacks{BuyCoinType::Gold10, BuyCoinType::Gold60, BuyCoinType::Gold150,
                                       BuyCoinType::Gold1000, BuyCoinType::Gold2200};

constexpr int toIndex(BuyCoinType pack) {
    return static_cast<int>(pack);
}

inline constexpr std::array g_buyCoinNumArray{0, 10, 60, 150, 1000, 2200};
/// In US dollars.
inline constexpr std::array g_buyCoinPriceArray{0.f, 0.99f, 4.99f, 9.99f, 49.99f, 99.99f};

/// The store's name for a pack.
std::string getProductId(BuyCoinType pack);
/// None for a product that is not one of the packs.
BuyCoinType findCoinPack(std::string_view productId);
/// As "$0.99".
std::string formatPrice(float dollars);
