/*
 * Checks which cells each blast hits, using boards drawn as text. A case holds the board before,
 * the same board with the hits marked, and a function that runs one rule; markHits turns the
 * rule's cells back into a picture, so a failure shows two boards side by side. Cells are {row,
 * col}, with row 0 at the bottom of the picture. The tests at the end look at beams and partners,
 * which such pictures can't show.
 */
#include "Classes/Board/rules/Blasts.h"

#include "playtest/board/BoardPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

using namespace rules;

namespace {

// In the pictures 0 and 1 are cracked eggs, 2 and 3 whole ones, and # is a hole. The boosters are
// - and | for lines, * for a bomb, = for three lines and @ for a collect-all.
struct Case {
    const char* name;
    const char* before;
    /// The same picture with an x for each cell that is hit.
    const char* after;
    std::function<Cells(const Grid&)> blast;
};

/// A cell that is listed twice shows as "xx".
std::string markHits(std::string_view picture, const Cells& hits) {
    const std::string tidy = tidyPicture(picture);
    std::istringstream lines(tidy);
    std::string marked;
    // Starts at the number of lines and is lowered before each one, so in a picture of three lines
    // the top one is row 2 and the last is row 0.
    int row = static_cast<int>(std::ranges::count(tidy, '\n'));
    for (std::string line; std::getline(lines, line); marked += '\n') {
        --row;
        std::istringstream words(line);
        int col = 0;
        for (std::string word; words >> word; ++col) {
            const auto times = static_cast<std::size_t>(std::ranges::count(hits, Cell{row, col}));
            // One x per listing, so a rule that lists a cell twice gives "xx" and fails its case.
            marked += (times > 0 ? std::string(times, 'x') : word) + ' ';
        }
    }
    return tidyPicture(marked);
}

// In the first case the beam starts at column 4. To the left it passes the 1, the hole and the 0
// without hitting them and reaches column 0. To the right it hits column 5 and the whole egg in
// column 6, which ends it, so column 7 is spared.
auto line(Axis axis, Cell at) {
    return [=](const Grid& grid) { return blastOfLine(grid, axis, at).hits; };
}

// Covers three by three cells, cut off at the border: in the corner {0, 0} only four are left. In
// ". * * * . ." the bomb in column 1 sets off the one in column 2, and that the one in column 3,
// so columns 0 to 4 are hit once each.
auto bomb(Cell at) {
    return [=](const Grid& grid) { return blastOfBomb(grid, at).hits; };
}

// The partner gives the direction. {0, 2} with {0, 1} lies in one row and clears rows; {1, 1} with
// {0, 1} lies in one column and clears columns. In the first of these cases the egg in column 1 of
// row 1 is hit and ends that row, while the others run on up to the bomb.
auto threeLine(Cell at, Cell partner) {
    return [=](const Grid& grid) { return collectBoosterThreeLineImpactUnit(grid, at, partner).hits; };
}

// Three lines side by side around `first`, each running both ways, which makes six runs. With {1,
// 2}, the egg in row 2 ends only the run to the left there, and the egg in row 1 only the run to
// the right.
auto lineAndBomb(Axis axis, Cell first, Cell second) {
    return [=](const Grid& grid) { return blastOfLineAndBomb(grid, axis, first, second).hits; };
}

// The cross comes in three parts, which are joined here into one list. A cell that two parts both
// claim would show as "xx", so these cases also check that the parts don't overlap.
auto lineAndCollectAll(Axis axis, Cell first, Cell second) {
    return [=](const Grid& grid) {
        const CrossBlast cross = blastOfLineAndCollectAll(grid, axis, first, second);
        Cells hits = cross.firstSweep;
        for (const Cells& more : {cross.firstReaction.hits, cross.second.hits})
            hits.insert(hits.end(), more.begin(), more.end());
        return hits;
    };
}

// clang-format off
const Case kCases[] = {
    {"a beam ends with a whole egg, and passes cracked ones and holes",
     ". 0 # 1 - . 3 .",
     "x 0 # 1 x x x .", line(Axis::Row, {0, 4})},
    {"a beam hits special pieces and whatever is under ice, but no other booster",
     "F / K / S / | / D / 0i / @ / A",
     "x / x / x / x / x / x / @ / A", line(Axis::Column, {4, 0})},
    {"a beam sets off a bomb behind an egg, and that a column",
     ". . . . . . / . . . . . . / . . . . . | / - 2 . . * .",
     ". . . . . x / . . . . . x / . . . x x x / x x . x x x", line(Axis::Row, {0, 0})},
    {"a bomb in a corner",
     ". . . / . . . / * . .",
     ". . . / x x . / x x .", bomb({0, 0})},
    {"a bomb spares cracked eggs and boosters, unless they are under ice",
     "F 1 @i / = * 3 / 0i D S",
     "x 1 x / = x x / x x x", bomb({1, 1})},
    {"bombs that reach each other fire once",
     ". * * * . .",
     "x x x x x .", bomb({0, 1})},
    {"three rows from the left, each as far as an egg, setting off nothing",
     ". . . . / . 2 . . / . . = *",
     ". . . . / x x . . / x x x *", threeLine({0, 2}, {0, 1})},
    {"three columns after a swap upwards",
     ". . . . / . = . . / . . 3 .",
     "x x . . / x x . . / x x x .", threeLine({1, 1}, {0, 1})},
    {"a collect-all takes one colour, iced or polluted",
     "R B Ri / r @ R",
     "x B x / x @ x", [](const Grid& grid) { return collectBoosterCollectAllImpactUnit(grid, {0, 2}); }},
    {"two lines make one cross through the first",
     ". . . . / . | | . / . . . .",
     ". x . . / x x x x / . x . .", [](const Grid& grid) { return blastOfLinePair(grid, {1, 1}, {1, 2}).hits; }},
    {"a row and a bomb: each of the six runs has its own egg",
     ". . . . . / . 2 . . . / . * - 3 . / . . . . .",
     ". . . . . / . x x x x / x x x x . / x x x x x", lineAndBomb(Axis::Row, {1, 2}, {1, 1})},
    {"a column and a bomb at the edge set off a row",
     ". - . . / . . . . / | * . .",
     "x x x x / x x . . / x x . .", lineAndBomb(Axis::Column, {0, 0}, {0, 1})},
    {"two bombs cover five by five and set off what stands there",
     ". . . . . / . . * . . / 1 @ . . . / * * . . .",
     ". x x x . / x x x x . / 1 @ x x . / x x x . .", [](const Grid& grid) { return blastOfBombPair(grid, {0, 0}, {0, 1}).hits; }},
    {"a row and a collect-all make a wide cross",
     ". . . . . / . . . . . / . . . 2 . / . . . . . / . . . @ -",
     ". . . . x / . . . . x / . . . x x / x x x x x / x x x x x", lineAndCollectAll(Axis::Row, {0, 4}, {0, 3})},
    {"a column and a collect-all set off boosters in both arms",
     ". . . . . / . * . . . / . . . . . / . . . . | / @ | . . .",
     "x x x . x / x x x . x / x x x . x / x x x x x / x x x x x", lineAndCollectAll(Axis::Column, {0, 0}, {0, 1})},
    {"the bombs that a collect-all has made go off with the pair's",
     "@ * . . . . * .",
     "x x x . . x x x", [](const Grid& grid) { return blastOfBombAndCollectAll(grid, {{0, 6}}, {0, 1}, {0, 0}).hits; }},
    {"two collect-alls hit all but a nearly full bucket",
     "@ @ K 0 / * A F _",
     "x x K x / x x x _", blastOfCollectAllPair},
    {"the row clear ends at any egg and sets off nothing",
     ". 1 . * . 3 .",
     ". 1 x * x x .", [](const Grid& grid) { return blastOfRowClear(grid, {0, 4}); }},
    {"super time's lines pass eggs, and cross",
     ". . . . . / . 3 . 1 = / . . . . .",
     ". . x . . / x x x 1 = / . . x . .", [](const Grid& grid) { return blastOfSuperTime(grid, {{Axis::Row, {1, 0}}, {Axis::Column, {0, 2}}}); }},
};
// clang-format on

} // namespace

TEST(Blasts, HitTheirCells) {
    for (const Case& test : kCases)
        EXPECT_EQ(markHits(test.before, test.blast(gridFromPicture(test.before))), tidyPicture(test.after))
            << test.name;
}

TEST(Blasts, ThreeLineShowsABeamInEveryLineThatHasAPiece) {
    const Blast blast = collectBoosterThreeLineImpactUnit(gridFromPicture("# # # / . = . / . # ."), {1, 1}, {1, 0});
    // The three rows are 0 to 2. Row 2 has only holes and gets no beam. In row 0 the middle cell
    // is a hole, so the beam is placed at column 2 instead.
    EXPECT_EQ(blast.beams, (std::vector<Beam>{{Axis::Row, {0, 2}}, {Axis::Row, {1, 1}}}));
}

TEST(Blasts, CrossFiresEachBoosterInTheArmThatReachesItFirst) {
    const Grid grid = gridFromPicture("- . . . . / . . . . . / . . . . . / . . . | . / @ - . . .");
    const CrossBlast cross = blastOfLineAndCollectAll(grid, Axis::Row, {0, 0}, {0, 1});
    // The column booster at {1, 3} lies in the row arm, which sweeps first, and the row booster at
    // {4, 0} in the column arm. Each is listed only with the arm that reaches it.
    EXPECT_EQ(cross.firstReaction.beams, (std::vector<Beam>{{Axis::Column, {1, 3}}}));
    EXPECT_EQ(cross.second.beams, (std::vector<Beam>{{Axis::Row, {4, 0}}}));
}

TEST(Blasts, LoneCollectAllTakesAPlainPartner) {
    // The collect-all stands at {1, 1}. With plain pieces all round, the right neighbour is taken;
    // in the second case left is taken although the cell below is plain too. In the third no
    // direct neighbour will do, so a plain piece further off is found, and in the last there is
    // none at all.
    const std::pair<const char*, std::optional<Cell>> cases[] = {
        {". . . / . @ . / . . .", Cell{1, 2}},
        {". 3 . / . @ D / . . .", Cell{1, 0}},
        {". F . / D @ D / # * #", Cell{2, 0}},
        {"D @ D / # # #", std::nullopt},
    };
    for (const auto& [picture, partner] : cases)
        EXPECT_EQ(findCollectAllPartner(gridFromPicture(picture), {1, 1}), partner) << picture;
}
