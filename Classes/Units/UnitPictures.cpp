/*
 * Turns a unit index into a picture's file name by using it as the position in one of two fixed
 * tables, normal or polluted, both read through one bounds-checked lookup.
 */
#include "Classes/Units/UnitPictures.h"

#include <array>

namespace {

// clang-format off
constexpr auto kPictures = std::to_array<std::string_view>({
    /*  0 */ "", "spirit_red_open.png", "spirit_yellow_open.png", "spirit_blue_open.png", "spirit_purple_open.png",
    /*  5 */ "spirit_green_open.png", "spirit_brown_open.png", "chocolate.png", "8.png", "9.png",
    /* 10 */ "10.png", "butter_small.png", "quan4.png", "ice_small.png", "dou4.png",
    /* 15 */ "dou3.png", "dou2.png", "dou1.png", "18.png", "19.png",
    /* 20 */ "", "quanquan1.png", "", "item1.png", "item2.png",
    /* 25 */ "item9.png", "item6.png", "item6_rotation.png", "item8.png",
});

// Ends at index 7, so a polluted lookup of 9 gives the empty name and does not fall back to
// "9.png".
constexpr auto kPollutedPictures = std::to_array<std::string_view>({
    "", "spirit_red_pollute.png", "spirit_yellow_pollute.png", "spirit_blue_pollute.png", "spirit_purple_pollute.png",
    "spirit_green_pollute.png", "spirit_brown_pollute.png", "chocolate_pollute.png",
});
// clang-format on

template <class Table>
std::optional<std::string_view> lookUp(const Table& table, int index) {
    // std::ssize is signed, so the comparison with an int index stays signed too.
    if (index < 0 || index >= std::ssize(table))
        return std::nullopt;
    return table[static_cast<std::size_t>(index)];
}

} // namespace

// Keeps two cases apart: index 20 gives an empty name, index 29 gives nothing. unitPicture merges
// them.
std::optional<std::string_view> findUnitPicture(int unitIndex) {
    return lookUp(kPictures, unitIndex);
}

std::string_view unitPicture(int unitIndex, bool isPolluted) {
    return (isPolluted ? lookUp(kPollutedPictures, unitIndex) : findUnitPicture(unitIndex)).value_or("");
}
