/*
 * Builds boards from short text levels and checks what stands on them before and after the first
 * moves. A test either hands the level text straight to start, or calls prepare first, edits the
 * tile codes or drop kinds it returns, and then starts. Checks read the board back as text, as
 * units or as child sprites. The last test needs no board and covers the control points of curved
 * paths.
 */
#include "Classes/Board/Effects.h"
#include "Classes/Board/rules/Chains.h"
#include "engine/scene/Sprite.h"
#include "tests/support/BoardTest.h"

#include <cmath>

using namespace engine;

namespace {

using BoardSetUp = BoardTest;

TEST_F(BoardSetUp, BuildsWhatTheLevelNames) {
    const char* level = "R y 3 0 F K S D / - | * @ = A _ # / Gi Bii Pb Ng Ce R Y B";
    start(level);
    EXPECT_EQ(picture(), tidyPicture(level));
    // Only the earth has anything to do, and the tile codes have learnt of the flower, bucket and stone.
    EXPECT_TRUE(settle());
}

TEST_F(BoardSetUp, MakesThePiecesThatTileCodesAskFor) {
    auto& tiles = prepare(". . . . R .").tileMap[0];
    tiles[0] = MatrixDataHelper::getFlowerSpriteVAfterElimiate(tiles[0], 1);
    tiles[1] = MatrixDataHelper::getBucketSpriteNewStateValue(tiles[1], 2);
    tiles[2] = MatrixDataHelper::getStoneNewStateValue(tiles[2], 3);
    tiles[3] = MatrixDataHelper::getEggSpriteNewStateValue(tiles[3], 2);
    tiles[4] = MatrixDataHelper::getStoneNewStateValue(tiles[4], 1);
    tiles[5] = MatrixDataHelper::getIceNewStateValue(tiles[5], 3);
    // Kind 3 is the sole kind to drop, so the empty cell under the ice is bound to become B and
    // the whole picture can be compared.
    mission().dropKinds = {3};
    start();
    EXPECT_EQ(picture(), "F K S 2 R Bii\n");
    EXPECT_EQ(MatrixDataHelper::getFlowerSpriteInitState(board().rooms().cells.getTile({0, 0})), 3);
    EXPECT_TRUE(settle());
}

TEST_F(BoardSetUp, LeavesNoRandomLineStanding) {
    // The filling is random, so it is repeated. Three kinds and a standing pair of R make an
    // accidental line likely, and the pair itself has to survive the filling.
    for (int i = 0; i < 10; ++i) {
        prepare(". . . . . . / . . . . . . / . R R . . . / . . . . . . / . . . . . .").dropKinds = {1, 2, 3};
        start();
        EXPECT_TRUE(rules::findAllChains(board().rooms().cells.getGrid()).chains.empty()) << picture();
        EXPECT_EQ(unit({2, 1})->getUnitIndex(), 1);
    }
}

TEST_F(BoardSetUp, LeavesALineOfTheLevelsOwnToTheFirstCascade) {
    start("R R R G", {{1, 10}});
    ASSERT_TRUE(finishCycle());
    EXPECT_EQ(collected(1), 3);
}

TEST_F(BoardSetUp, DrawsABorderPieceAtEveryOuterCorner) {
    start("# G B / R Y G / # # R / # B #");
    std::map<std::pair<int, int>, std::string> borders;
    for (const auto& child : board().getChildren())
        if (child->getZOrder() == BoardZ::kBorder) {
            // Dividing by the cell width turns a position into grid corners, with rows counted
            // from the bottom.
            const Vec2 corner = child->getBoundingBox().center() / UnitSprite::getContentWidth();
            borders[{std::lround(corner.y), std::lround(corner.x)}] = static_cast<Sprite&>(*child).getPictureName();
        }
    // The digit after "back" matches the number of filled cells around the corner: {0, 1} touches
    // just the lowest B, {2, 2} touches three cells, and {1, 2} touches two that meet diagonally,
    // hence the x. {3, 2} has four filled cells and {0, 0} none, so neither gets a piece.
    EXPECT_EQ(borders.at({0, 1}), "back1_4.png");
    EXPECT_EQ(borders.at({1, 2}), "back2x_1.png");
    EXPECT_EQ(borders.at({2, 1}), "back2_1.png");
    EXPECT_EQ(borders.at({2, 2}), "back3_4.png");
    EXPECT_EQ(borders.at({3, 1}), "back3_1.png");
    EXPECT_EQ(borders.at({4, 3}), "back1_2.png");
    EXPECT_FALSE(borders.contains({3, 2}));
    EXPECT_FALSE(borders.contains({0, 0}));
}

TEST_F(BoardSetUp, FindsThePieceUnderAFinger) {
    start("R F #");
    // The halved scale and the off-centre point show that the touch is converted back through the
    // board's transform.
    board().setScale(0.5f);
    const auto touch = [&](int col, bool checkSwap) {
        return board().unitOfPoint(board().toWorld(board().positionOfItem(0, col) + Vec2(30, -30)), checkSwap);
    };
    EXPECT_EQ(touch(0, true), unit({0, 0}));
    EXPECT_EQ(touch(1, true), nullptr);
    EXPECT_EQ(touch(1, false), unit({0, 1}));
    EXPECT_EQ(touch(2, false), nullptr);
}

TEST(FlightPaths, BulgeAwayFromTheMiddle) {
    // The first three results lie 200 from the midpoint along one axis: the midpoint (0, 50) gives
    // (0, -150) and (50, 0) gives (250, 0). A path without length keeps its own point.
    EXPECT_EQ(getBezierControlPoint({0, 0}, {0, 100}, 1), Vec2(0, -150));
    EXPECT_EQ(getBezierControlPoint({0, 0}, {100, 0}, 2), Vec2(250, 0));
    EXPECT_EQ(getBezierControlPoint({0, 0}, {100, 100}, 1), Vec2(50, 250));
    EXPECT_EQ(getBezierControlPoint({5, 5}, {5, 5}, 1), Vec2(5, 5));
}

} // namespace
