// What gold buys: the refill of lives and the boosters, with their texts, pictures, prices and unlock levels.
#pragma once

#include <array>
#include <string_view>

enum class BuyItemType {
    Lives,
    // Offered before a level.
    RowBooster,
    Boom,
    ColorCollector,
    AirDrop,
    ThreeLine,
    // Offered during a level.
    ExtraMoves,
    HandHammer,
    BonusRewarder,
    Spare9,
    Spare10,
};

inline constexpr int kBuyItemTypeCount = 11;
inline constexpr std::array kPreLevelBoosters{BuyItemType::RowBooster, BuyItemType::Boom, BuyItemType::ColorCollector,
                                              BuyItemType::AirDrop, BuyItemType::ThreeLine};
inline constexpr std::array kInLevelBoosters{BuyItemType::ExtraMoves, BuyItemType::HandHammer,
                                             BuyItemType::BonusRewarder, BuyItemType::Spare9, BuyItemType::Spare10};

constexpr int toIndex(BuyItemType type) {
    return static_cast<int>(type);
}
constexpr bool isBuyItemType(BuyItemType type) {
    return 0 <= toIndex(type) && toIndex(type) < kBuyItemTypeCount;
}

/// A table with an entry for each item: `g_buyItemNameArray[BuyItemType::Boom]`. A type that names no item reads as
/// empty or 0.
template <class T, std::size_t Size = kBuyItemTypeCount>
struct ItemTable {
    std::array<T, Size> entries;

    constexpr T operator[](BuyItemType type) const {
        return 0 <= toIndex(type) && toIndex(type) < std::ssize(entries) ? entries[toIndex(type)] : T{};
    }
};

/// Shown to the player, and sent in analytics events. Those of AirDrop and ThreeLine are crossed, and stay so
/// because the events are known by them.
inline constexpr ItemTable<std::string_view> g_buyItemNameArray{{"", "Row Booster", "Boom", "Color Collector",
                                                                 "Triple Row Booster", "AirDrop", "Extra Moves",
                                                                 "Hand Hammer", "Bonus Rewarder", "", ""}};

inline constexpr ItemTable<std::string_view> g_buyItemDescArray{{
    "",
    "Removes all globbets along a \n horizontal row.",
    "Collects all nearby globbets.",
    "Removes all globbets of one type.",
    "Add 6 globbets of one type to the board.",
    "Remove 3 lines of globbets at once.",
    "Gives you 5 extra moves in level.",
    "Removes one globbet or makes change \n of special globbet.",
    "All required globbets get a +1 bonus.",
    "",
    "",
}};

/// For the panel that explains a booster during a level.
inline constexpr ItemTable<std::string_view> g_buyItemPlayDescArray{
    {"Heart Desc", "", "", "", "", "", "Gives you 5 extra moves in level.",
     "Tap on any globbet to remove \n or make change.", "All required globbets get \n a +1 bonus.", "", ""}};

inline constexpr std::string_view kLockedItemIcon = "item_lock.png";
inline constexpr ItemTable<std::string_view, kBuyItemTypeCount + 1> g_buyItemIconArray{
    {"heart76.png", "item6.png", "item1.png", "item8.png", "item9.png", "item2.png", "item4.png", "item5.png",
     "item7.png", "", "", kLockedItemIcon}};

/// The price of one purchase, and how many units it brings.
inline constexpr ItemTable<int> g_buyItemGoldCostArray{{9, 2, 2, 3, 5, 6, 6, 9, 12, 0, 0}};
inline constexpr ItemTable<int> g_buyItemUnitArray{{5, 1, 1, 1, 1, 1, 1, 3, 3, 0, 0}};

/// The spare slots lie beyond the last level, so they never unlock.
inline constexpr ItemTable<int> g_buyItemUnlockLevelArray{{0, 8, 9, 13, 52, 97, 1, 7, 15, 210, 210}};
