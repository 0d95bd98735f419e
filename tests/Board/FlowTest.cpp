/*
 * Follows a board through time, from a swap to the next rest: swaps that bounce back, cascades,
 * refills, hints, idle animations, reshuffling and giving up. Tests stop the clock partway with
 * robot().step or reaches to look at a passing state, then let the board settle and check the
 * picture or the goal counts. Levels that need special drops are changed between prepare and
 * start.
 */
#include "Classes/Board/ChainCheck.h"
#include "Classes/Board/Hints.h"
#include "Classes/Board/Reshuffle.h"
#include "Classes/Board/rules/Chains.h"
#include "Classes/Sound/SoundNames.h"
#include "engine/scene/Armature.h"
#include "tests/support/BoardTest.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

using BoardFlow = BoardTest;

TEST_F(BoardFlow, ASwapThatMakesNothingGoesThereAndBack) {
    start("R G B Ri / R R Y R");
    const std::string before = picture();
    EXPECT_EQ(swap({1, 2}, {1, 3}), 0);
    // An iced piece and a missing partner are refused at once, so the board stays ready. The swap
    // below also returns 0, but its pieces travel out and back first.
    EXPECT_EQ(board().swapUnits(unit({0, 0}), nullptr), 0);
    EXPECT_TRUE(board().isMatrixReadyForSelect());

    EXPECT_EQ(swap({1, 0}, {1, 1}), 0);
    robot().step(0.3f);
    EXPECT_FALSE(board().isMatrixReadyForSelect());
    EXPECT_NEAR(unit({1, 0})->getPosition().x, board().positionOfItem(1, 1).x, 10);
    ASSERT_TRUE(settle());
    EXPECT_EQ(picture(), before);
    // One sound for the swap that moved; the refused ones and the way back add none.
    EXPECT_EQ(played(SoundName::kSwapSpirit), 1);
}

TEST_F(BoardFlow, ASwapGetsOneCheckEvenIfAPieceCallsItselfStableMeanwhile) {
    start("R R G R", {{1, 50}});
    ASSERT_EQ(swap({0, 2}, {0, 3}), 1);
    robot().step(0.1f);
    // If this flag set off a second check, the same three reds could be counted twice.
    unit({0, 2})->setIsStable(true);
    ASSERT_TRUE(finishCycle());
    EXPECT_EQ(collected(1), 3);
}

TEST_F(BoardFlow, FallingPiecesMakeCascadesWithNoInputInBetween) {
    start("# # # B # # / R G R R B B", {{3, 50}});
    ASSERT_TRUE(playCycle({0, 0}, {0, 1}));
    ASSERT_TRUE(reaches([&] {
        // Checked on each poll until the second removal begins, so input opening between the two
        // chains is caught.
        EXPECT_FALSE(board().isMatrixReadyForSelect() || board().isMatrixReadyForCheckMissionState());
        return state().cycle.getIsInRemovePhase();
    }));
    ASSERT_TRUE(finishCycle());
    EXPECT_EQ(picture(), tidyPicture("# # # _ # # / G _ _ _ _ _"));
    // Two of the three were beside the red chain, and gained one each.
    EXPECT_EQ(collected(3), 5);
}

TEST_F(BoardFlow, NewPiecesStreamInByWeightWithOneSound) {
    Mission& level = prepare("Rv / R / R");
    // Weights go with kinds by position: kind 2 has weight 0 and never comes, so donuts fill all
    // three cells.
    level.dropKinds = {2, UnitCode::kDonut};
    level.weights = {0, 5};
    start();
    ASSERT_TRUE(finishCycle());
    ASSERT_TRUE(reaches([&] { return state().fill.getIsFillingMatrix(); }));
    EXPECT_EQ(picture(), "D\nD\nD\n");
    // The fill has already given all three pieces their cells, but the top one still waits unseen,
    // three rows above its place.
    EXPECT_TRUE(unit({0, 0})->isVisible());
    EXPECT_FALSE(unit({2, 0})->isVisible());
    EXPECT_EQ(unit({2, 0})->getPosition(), board().positionOfItem(5, 0));
    EXPECT_TRUE(settle());
    EXPECT_EQ(played(SoundName::kSpriteDrop), 1);
}

TEST_F(BoardFlow, AnEggInATileCodeIsOnlyTheLevelsFirst) {
    Mission& level = prepare("Bv G Y / R R R");
    // The egg is put into the tile code, with the sprite code left random. It falls after the
    // first cycle, and what the entry then drops is a plain B, not another egg.
    level.tileMap[1][0] = MatrixDataHelper::getEggSpriteNewStateValue(level.tileMap[1][0], 2);
    level.spritesMap[1][0] = UnitCode::kRandom;
    level.dropKinds = {3};
    start();
    EXPECT_EQ(picture(), "2 G Y\nR R R\n");
    ASSERT_TRUE(finishCycle());
    ASSERT_TRUE(reaches([&] { return !state().fill.getIsFillingMatrix() && board().isMatrixBoardStable(); }));
    EXPECT_EQ(picture(), "B _ _\n2 G Y\n");
    for (const Cell cell : {Cell{1, 0}, Cell{0, 0}})
        EXPECT_EQ(MatrixDataHelper::getEggSpriteInitState(board().rooms().cells.getTile(cell)), 0);
}

TEST_F(BoardFlow, ARefillEndsWhateverTheLevelLetsItBring) {
    // Neither an empty list of kinds nor a lone kind with weight 0 may keep the fill waiting; the
    // second level still gets its kind 3.
    prepare("Rv R R").dropKinds.clear();
    start();
    EXPECT_TRUE(settle());

    prepare("Rv R R").dropKinds = {3};
    mission().weights = {0, 7};
    start();
    EXPECT_TRUE(settle());
    EXPECT_EQ(picture(), "B _ _\n");
}

TEST_F(BoardFlow, HintsAfterSixIdleSecondsUnlessSwitchedOff) {
    start("R R G R S D 3 F");
    robot().step(5.9f);
    EXPECT_FALSE(board().getIsHintShowing());
    robot().step(0.2f);
    // The piece to move comes first, then its partners.
    EXPECT_EQ(board().rooms().hints->getHintedUnits(), (UnitList{unit({0, 3}), unit({0, 1}), unit({0, 0})}));
    EXPECT_TRUE(unit({0, 3})->getImageHolder()->hasActions());

    board().setIsHintEnabled(false);
    EXPECT_FALSE(unit({0, 3})->getImageHolder()->hasActions());
    robot().step(7);
    EXPECT_FALSE(board().getIsHintShowing());
    EXPECT_EQ(played(SoundName::kNoMoreMove), 0);
}

TEST_F(BoardFlow, EveryTwoIdleSecondsFivePiecesThatHaveAnAnimationPlayIt) {
    // Half the pieces are donuts, which have none; one swap of the bottom row makes a line.
    start("D B D Y D B D Y / R D G D R D G D / D B D Y D B D Y / R D G D R D G D / "
          "D B D Y D B D Y / R D G D R D G D / D B D Y D B D Y / R R D R D G D G");
    const auto countPlaying = [this] {
        int playing = 0;
        // isPlain is tested first, so a donut is never asked for its armature.
        board().rooms().cells.forEachUnit(
            [&](UnitSprite& unit) { playing += unit.isPlain() && unit.getSpriteArmature()->isShown() ? 1 : 0; });
        return playing;
    };
    ASSERT_TRUE(settle());
    robot().step(1.9f);
    ASSERT_EQ(countPlaying(), 0);
    robot().step(0.2f);
    EXPECT_EQ(countPlaying(), 5);
}

TEST_F(BoardFlow, ABoardWithoutAMoveReshufflesItsLoosePieces) {
    start("R G B Y D / G B Y R Pi / B Y R G *i / Y R G B S");
    // Column 4 holds what must stay: D, an iced piece, an iced booster and S. The objects
    // themselves are compared, so an equal piece in the same cell would not pass.
    const UnitList fixed{unit({3, 4}), unit({2, 4}), unit({1, 4}), unit({0, 4})};
    const std::string before = picture();
    robot().stepFrame();
    EXPECT_FALSE(board().isMatrixReadyForSelect());
    ASSERT_TRUE(settle());
    EXPECT_FALSE(board().isDeadlocked());
    EXPECT_GE(played(SoundName::kNoMoreMove), 1);
    EXPECT_NE(picture(), before);
    EXPECT_TRUE(std::ranges::is_permutation(picture(), before));
    EXPECT_EQ(fixed, (UnitList{unit({3, 4}), unit({2, 4}), unit({1, 4}), unit({0, 4})}));
}

TEST_F(BoardFlow, ABoardThatCanNeverHaveAMoveGivesUp) {
    for (const char* level : {"R G", "R G B Y P"}) {
        sounds().forgetPlayed();
        start(level);
        ASSERT_TRUE(settle());
        EXPECT_TRUE(board().isDeadlocked());
        robot().step(5);
        // The count is still exact after five more seconds, so the board does not start trying
        // again.
        EXPECT_EQ(played(SoundName::kNoMoreMove), Reshuffle::kMostAttempts);
    }
}

// Only a board that has given up on coming to rest may leave a line standing; one that has given up on finding a move
// has taken all of its lines away.
TEST_F(BoardFlow, TheCheckerFindsALineOnABoardThatHasGivenUpReshuffling) {
    start("R G B Y P");
    ASSERT_TRUE(settle());
    ASSERT_TRUE(board().isDeadlocked());
    // Made by hand after the board gave up, so nothing clears the three.
    for (const int col : {1, 2})
        unit({0, col})->replaceUnitType(unit({0, 0})->getUnitIndex(), false);
    EXPECT_THAT(findBrokenInvariants(board()), testing::Contains("row 0, column 0: a line stands"));
}

TEST_F(BoardFlow, ABoardThatCanNeverComeToRestGivesUpWhateverSetItOff) {
    // It rests until something empties a cell of the top row, where the reds of its refill make a line at once. The
    // bomb is for super time, which fires nothing once the board has given up.
    constexpr const char* kLevel = "Yv Yv Rv Pv Rv Gv Bv Gv / B B P R R P B P / P R G B B Y R R / P P Y B Y R P P / "
                                   "R R G R B R G B / R R G B P P Y Y / B G R B G G P Y / * Y R G P G P P";
    const std::function<void()> starts[] = {
        [this] {
            // R goes up to row 7, between the R in columns 2 and 4. With red as the sole drop, the
            // three refilled cells form the same line again.
            ASSERT_EQ(swap({6, 3}, {7, 3}), 1);
        },
        [this] {
            Context::getInstance().updatePropsPurchased(BuyItemType::HandHammer, 1);
            useFooterBooster(BuyItemType::HandHammer, unit({7, 3}));
        },
        [this] {
            board().updateStateForSuperTime(true);
            board().beginProcessSuperTime(3);
        },
    };
    for (const auto& setOff : starts) {
        SCOPED_TRACE(&setOff - starts);
        prepare(kLevel, {{1, 999}}).dropKinds = {1};
        start();
        ASSERT_TRUE(settle());
        setOff();
        ASSERT_TRUE(robot().stepUntil([this] { return board().isDeadlocked() && isResting(board()); }, 60));
        EXPECT_FALSE(rules::findAllChains(board().rooms().cells.getGrid()).chains.empty());
        const int collectedOnGivingUp = collected(1);
        // Each cascade takes at least three reds, hence the lower bound.
        EXPECT_GE(collectedOnGivingUp, 3 * ChainCheck::kMostCascades);
        robot().step(5);
        EXPECT_TRUE(settle());
        EXPECT_EQ(collected(1), collectedOnGivingUp) << "it cascades again";

        // A bomb left standing in row 0 no longer counts as unused, and the five moves below are
        // spent without collecting another red.
        EXPECT_FALSE(board().isHasUnUsedBooster());
        const int movesBefore = stand().superTimeMoves;
        EXPECT_TRUE(playSuperTimeTurn(5));
        EXPECT_EQ(stand().superTimeMoves - movesBefore, 5);
        EXPECT_EQ(collected(1), collectedOnGivingUp);
    }
}

TEST_F(BoardFlow, ABoardThatGoesInMidMoveTakesItsNodesWithIt) {
    // Taken before the first level, so a node that outlives its board shows up at whatever moment
    // the move was cut short.
    const auto nodes = Node::getLiveCount();
    for (float time = 0.1f; time < 2.5f; time += 0.3f) {
        start("Rv Gv Bv Kv / R Re G R / Db F Si 3", {{1, 50}});
        swap({1, 2}, {1, 3});
        robot().step(time);
        prepare("");
        robot().stepFrame();
        EXPECT_EQ(Node::getLiveCount(), nodes) << time;
    }
}

} // namespace
