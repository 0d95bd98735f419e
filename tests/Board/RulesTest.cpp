#include "Classes/Board/rules/Chains.h"
#include "Classes/Board/rules/Gravity.h"
#include "Classes/Board/rules/Moves.h"
#include "playtest/board/BoardPicture.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

using namespace rules;

namespace {

/// "rc" for row r, column c.
std::string nameOf(Cell cell) {
    return fmt::format("{}{}", cell.row, cell.col);
}

/// For each chain: its type, its key, and how many pieces it has.
std::string describe(const ChainSet& found) {
    const char* const kTypes[] = {"none", "V3", "H3", "V4", "H4", "TL", "five"};
    std::string text;
    for (const Chain& chain : found.chains)
        text += fmt::format("{}@{}x{} ", kTypes[static_cast<int>(chain.type)], nameOf(chain.key), chain.cells.size());
    return text;
}

struct PictureCase {
    const char* picture;
    const char* expected;
};

TEST(Chains, AreTypedByTheirShape) {
    const PictureCase cases[] = {
        {"R R G R", ""},
        {". R R R", "H3@01x3 "},
        {"R / R / R", "V3@00x3 "},
        {"R R R R", "H4@00x4 "},
        {"R / R / R / R", "V4@00x4 "},
        {"R R R R R R", "five@00x6 "},
        {"R . . / R . . / R R R", "TL@00x5 "},
        // Found from an arm first, and then again from the corner, which wins.
        {". . R / . . R / R R R", "TL@02x5 "},
        {"R R R R / . R . . / . R . .", "TL@21x6 "},
        {". . R . . / . . R . . / R R R R R", "five@00x5 V3@12x2 "},
        {"G G G / R R R", "H3@00x3 H3@10x3 "},
        {"R Ri r", "H3@00x3 "},
        {"2 2 2 3", "H3@00x3 "},
        {"R R # R / D D D . / F F F . / S S S . / * * * .", ""},
    };
    for (const auto& [picture, expected] : cases)
        EXPECT_EQ(describe(findAllChains(gridFromPicture(picture))), expected) << picture;
}

TEST(Chains, OfASwapStartWithThePickedPieceAndHaveItAsKey) {
    const Grid grid = gridFromPicture("G G G G / . R R R / B B B .");
    EXPECT_EQ(describe(findChainsThrough(grid, {1, 2}, {2, 2})), "H3@12x3 H4@22x4 ");
}

TEST(Swaps, AreJudged) {
    using enum SwapOutcome;
    const std::pair<const char*, SwapOutcome> cases[] = {
        {"R G R R", MakesLine}, {"G R G Gi", MakesLine}, {"R D R R", MakesLine}, {"R G R B", BouncesBack},
        {"Ri G R R", Refused},  {"R F R R", Refused},    {"R # R R", Refused},   {"R _ R R", Refused},
        {"* R", FiresBooster},  {"R A", FiresBooster},   {"- 3", FiresBooster},  {"@ |", FiresBooster},
        {"@ 3", BouncesBack},   {"A -", BouncesBack},    {"* =", BouncesBack},   {"* D", BouncesBack},
        {"*i R", Refused},
    };
    for (const auto& [picture, expected] : cases)
        EXPECT_EQ(judgeSwap(gridFromPicture(picture), {0, 0}, {0, 1}), expected) << picture;
}

TEST(MoveSearch, NamesThePieceToMoveAndItsPartners) {
    const PictureCase cases[] = {
        {"R G R B", ""},
        {"R R G R", "03 01 00 "},
        {". . . . R G R R", "04 06 07 "},
        {". R / R . / . R", "10 01 21 "},
        {"R . R / . R .", "01 10 12 "},
        {"R / R / G / R", "00 20 30 "},
        {"Ri Ri G R", "03 01 00 "},
        {"R R Gi R", ""},
        {"R R * R", "02 01 "},
        {"R R G R / * . . .", "13 11 10 "},
        // Swaps that the board would refuse are no moves.
        {"*i R", ""},
        {"* Ri", ""},
        {"3 @ D", ""},
    };
    for (const auto& [picture, expected] : cases) {
        std::string found;
        for (const Cell cell : checkPossibleMove(gridFromPicture(picture)))
            found += nameOf(cell) + ' ';
        EXPECT_EQ(found, expected) << picture;
    }
}

std::string describeFalls(const char* picture, bool slidesMakeRoom = true) {
    std::string text;
    for (const auto& [from, to] : planFalls(gridFromPicture(picture), slidesMakeRoom).steps)
        text += (from ? nameOf(*from) : "new") + '>' + nameOf(to) + ' ';
    return text;
}

TEST(Gravity, MovesPiecesOneCellAtATime) {
    const PictureCase cases[] = {
        {"Rv / _", "10>00 new>10 "},
        {"_v / _", "new>10 10>00 new>10 "},
        {"R / # / _", ""},
        {"Ri / _", ""},
        {"R / _i / _", "20>10 "},
        {"R S G / . _ .", "10>01 "},
        {"Ri S G / . _ .", "12>01 "},
        // Straight down comes before a slide.
        {"R S / _ _", "10>00 "},
        // A column with nothing to give is fed from the side, once nothing else moves.
        {"R _ / . _", "10>01 "},
        // An entry under other cells waits for what can still fall into it.
        {"R / _ / _v", "20>10 10>00 "},
        {"_ / _v", "new>00 "},
        // The last column has no neighbour on its right; in particular not the first cell of the next row.
        {"R # # # # # # # / Ri # # # # # # S / # # # # # # # _", ""},
    };
    for (const auto& [picture, expected] : cases)
        EXPECT_EQ(describeFalls(picture), expected) << picture;
}

TEST(Gravity, LetsASlideFromTheLeftMakeRoomForOneFromTheRight) {
    const char* picture = "R S G / Ri _ Gi / # _ #";
    EXPECT_EQ(describeFalls(picture, true), "20>11 11>01 22>11 ");
    EXPECT_EQ(planFalls(gridFromPicture(picture), true).passes, 1);
    EXPECT_EQ(planFalls(gridFromPicture(picture), false).passes, 2);
}

} // namespace
