/*
 * Checks the board that Matrix makes, and where it parts from MatrixBoard, on small boards drawn
 * as text. A test sets m_makeBoard if it wants another maker, calls start with a picture, sets off
 * a swap, booster or super-time turn, and compares the picture while holes are still open or after
 * the board has settled. Pictures list rows from the top, so the last row is row 0, and a cell is
 * given as {row, column}. State that outlives a step, such as the cycle, ground and super-time
 * flags, is read through state().
 */
#include "Classes/Matrix/Matrix.h"

#include "Classes/Board/ChainCheck.h"
#include "Classes/Matrix/MatrixExtras.h"
#include "Classes/Matrix/MatrixHighlight.h"
#include "Classes/Matrix/MatrixRefill.h"
#include "Classes/Sound/SoundNames.h"
#include "Classes/Units/SpecialUnits.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "tests/support/RandomPlay.h"

#include <fmt/core.h>

using namespace engine;

namespace {

// Goals are given as {kind, count}. The count of 50 used below is more than these small boards
// hold, so the goal stays open.
constexpr int kRed = 1;

// Makes Matrix the default maker. Tests that compare the two boards replace m_makeBoard before
// each start.
class EarlierBoard : public RandomPlay {
protected:
    EarlierBoard() { m_makeBoard = Matrix::createForLevel; }

    // The cast is unchecked, so this may be called only while the board really is a Matrix. Rounds
    // that use MatrixBoard::create go through board() instead.
    Matrix& matrix() { return static_cast<Matrix&>(board()); }
};

TEST_F(EarlierBoard, ComesToASoundRestAfterEveryMove) {
    // Donuts are left out because this board does not make them.
    playRandomLevels(20, {.hasDonuts = false});
}

TEST_F(EarlierBoard, RemovesByRulesOfItsOwn) {
    struct Case {
        const char* before;
        const char* live;
        const char* earlier;
    };
    // Every case swaps cells 2 and 3. "R R G R" becomes "R R R G", the three go, and both boards
    // leave "_ _ _ G". In the second case the S beside the three survives on the live board but
    // goes on the earlier one. In the third the earlier board takes the piece and leaves its ice
    // behind.
    const Case cases[] = {
        {"R R G R", "_ _ _ G", "_ _ _ G"},
        {"B Y R G R r S", "B Y G _ _ _ S", "B Y G _ _ _ _"},
        {"B Y R G R R Si", "B Y G _ _ _ Si", "B Y G _ _ _ _i"},
        {"R Rib G R", "_ Rb _ G", "_ R _ G"},
        {"3 3b G 3", "_ _b 2 G", "_ _ 2 G"},
    };
    for (const auto& [before, live, earlier] : cases) {
        for (const bool isEarlier : {false, true}) {
            // The wrapper gives both arms of the conditional one type.
            m_makeBoard = isEarlier ? Matrix::createForLevel : BoardFactory(MatrixBoard::create);
            start(before);
            ASSERT_TRUE(playCycle({0, 2}, {0, 3})) << before;
            // The picture is read before settle, while the holes of the first cycle are still
            // open.
            EXPECT_EQ(picture(), tidyPicture(isEarlier ? earlier : live)) << before;
            EXPECT_TRUE(settle()) << before;
        }
    }
}

TEST_F(EarlierBoard, RestsAfterACycleInWhichEveryPieceStays) {
    // The three reds match but their ice holds them, so the cycle opens no hole and there is
    // nothing to fill. The board must still come to rest. Swapping the last two cells would make
    // three G, so a move remains.
    start("Ri Rii Ri # G G B G");
    ASSERT_TRUE(finishCycle());
    EXPECT_FALSE(board().isMatrixReadyForFill());
    EXPECT_TRUE(settle());
    EXPECT_TRUE(board().isMatrixReadyForSelect());
}

TEST_F(EarlierBoard, HasNoDonutsAndTakesItsSizeFromItsMaker) {
    // The maker ignores the picture's size: of two rows of three, only the two left cells of the
    // lower row exist. The donut drawn at {0, 0} becomes a plain piece, and {1, 0} lies outside
    // the board.
    m_makeBoard = [](Mission& level, BoardHost& host) { return Matrix::create(1, 2, level, host); };
    start("R G B / D G B");
    EXPECT_EQ(board().getContentSize(), (Size{2 * UnitSprite::getContentWidth(), UnitSprite::getContentWidth()}));
    EXPECT_TRUE(unit({0, 0})->isPlain());
    EXPECT_EQ(unit({1, 0}), nullptr);
    EXPECT_EQ(Matrix::create(9, 8, mission(), stand()), nullptr);
}

TEST_F(EarlierBoard, RefusesASwapWhileAnyPieceMoves) {
    start("R R G R B Y");
    // A bare delay moves nothing on screen and runs on a piece far from the swap, yet it counts as
    // movement until its 0.5 s are over.
    unit({0, 5})->run(delay(0.5f));
    EXPECT_EQ(swap({0, 2}, {0, 3}), 0);
    robot().step(0.6f);
    EXPECT_EQ(swap({0, 2}, {0, 3}), 1);
}

TEST_F(EarlierBoard, ShowsTheTotalOfAThree) {
    start("R R R", {{kRed, 50}});
    robot().step(0.2f);
    const auto labels = robot().findAll<Label>();
    // A count of one means the three share a single total, not a label for each piece.
    EXPECT_EQ(std::ranges::count(labels, "3", &Label::getText), 1);
}

TEST_F(EarlierBoard, LendsGrassNumbersOnlyAtTheStartAndAfterAMove) {
    start("R R G R # Rg", {{kRed, 50}});
    ASSERT_TRUE(settle());
    const UnitRef onGrass = unit({0, 5});
    EXPECT_EQ(onGrass->getUnitNum(), 3);
    // Clearing the mark would let the number be lent again. A second at rest leaves it at 3, and
    // the next move raises it by 2 to 5, so it is the move that triggers the loan.
    onGrass->setIsGrassNumAdded(false);
    robot().step(1);
    EXPECT_EQ(onGrass->getUnitNum(), 3);
    ASSERT_TRUE(playCycle({0, 2}, {0, 3}));
    robot().step(0.1f);
    EXPECT_EQ(onGrass->getUnitNum(), 5);
}

TEST_F(EarlierBoard, ClearsAShownHintWhenTheBoardsSwitchTurnsHintsOffButNotThroughItsAccessor) {
    for (const bool isAccessor : {false, true}) {
        start("R R G R");
        ASSERT_TRUE(board().showHint());
        if (isAccessor)
            matrix().setHintEnabled(false);
        else
            board().setIsHintEnabled(false);
        EXPECT_FALSE(matrix().getHintEnabled());
        // The flag doubles as the expected value: the hint stays up after the accessor and goes
        // after the board's switch, though hints are off either way.
        EXPECT_EQ(board().getIsHintShowing(), isAccessor) << isAccessor;
    }
}

TEST_F(EarlierBoard, EndsAChangeOfMoodThatNothingBinds) {
    start("R G");
    UnitSprite& piece = *unit({0, 0});
    Armature& animation = *piece.getSpriteArmature();
    // One change of each sort is awaited, so a single finished movement is enough to end its side.
    state().ground = {.pollutions = 1, .unpollutions = 1};
    // Calls the handler directly, as no animation plays here. The animation is shown again before
    // every call, so that a call which hides it can be told from one that does nothing.
    const auto end = [&](MovementEvent event, const char* movement) {
        animation.setVisible(true);
        matrix().boosterUnitAfterSwapEvent(animation, event, movement, piece);
    };

    end(MovementEvent::Complete, "pollute");
    EXPECT_FALSE(animation.isVisible());
    EXPECT_TRUE(piece.getIsEarthPolluted());
    EXPECT_TRUE(state().ground.isPolluteEnd());
    EXPECT_FALSE(state().ground.isUnPolluteEnd());

    // Neither the start of a movement nor the end of an unrelated one may change the piece or the
    // counts.
    end(MovementEvent::Start, "unpollute");
    end(MovementEvent::Complete, "normal");
    EXPECT_TRUE(animation.isVisible());
    EXPECT_TRUE(piece.getIsEarthPolluted());
    EXPECT_FALSE(state().ground.isUnPolluteEnd());

    end(MovementEvent::Complete, "unpollute");
    EXPECT_FALSE(piece.getIsEarthPolluted());
    EXPECT_TRUE(state().ground.isPolluteAndUnPollutedEnd());
}

// A special piece makes no chain, so the cycle starts after the step for polluted chains.
TEST_F(EarlierBoard, HammersASpecialPieceWithoutTheStepForPollutedChains) {
    for (const bool isEarlier : {false, true}) {
        m_makeBoard = isEarlier ? Matrix::createForLevel : BoardFactory(MatrixBoard::create);
        start("R S G");
        Context::getInstance().updatePropsPurchased(BuyItemType::HandHammer, 1);
        std::string lines;
        // Both boards leave the same picture, so the log lines are what tells their paths apart.
        log::setSink([&](log::Level, std::string_view line) { lines.append(line).append("\n"); });
        log::setVerbose(true);
        useFooterBooster(BuyItemType::HandHammer, unit({0, 1}));
        const auto ended = reaches([this] { return !board().getCurrentUsedIAPBooster(); });
        // The sink holds a reference to the local string, so it is taken down before the
        // assertion, which would leave the test on failure with the sink still set.
        log::setVerbose(false);
        log::setSink({});
        ASSERT_TRUE(ended);
        EXPECT_EQ(picture(), "R _ G\n");
        EXPECT_EQ(lines.find("processEliminateInfoAfterPollute useshovelbooster") != std::string::npos, isEarlier);
        EXPECT_EQ(lines.find("removeUnits:") != std::string::npos, !isEarlier);
        EXPECT_TRUE(settle());
    }
}

TEST_F(EarlierBoard, HasBucketsThatLeaveChocolateAloneAndMakeDoWithFewPieces) {
    start("R R R K G C");
    const UnitRef chocolate = unit({0, 5});
    // The bucket stands beside the three reds and has just one ordinary piece, the G, left to
    // turn.
    static_cast<BucketUnitSprite&>(*unit({0, 3})).setBucketUnitState(1);
    ASSERT_TRUE(finishCycle());
    EXPECT_EQ(picture(), "_ _ _ K C C\n");
    // Comparing the piece itself, not just the picture, tells a chocolate left alone from one made
    // anew.
    EXPECT_EQ(unit({0, 5}), chocolate);
}

TEST_F(EarlierBoard, RecoloursMarkedPiecesByTheLevelsBias) {
    struct Case {
        const char* before;
        int easyP;
        int hardP;
        const char* after;
    };
    // The piece in the middle is the new one. Red is a goal; the refill brings green, eggs and polluted blue.
    const Case cases[] = {
        {"g Y g", 100, 0, "g g g"},   {"G Y G", 50, 50, "G Y G"}, {"G R G", 100, 0, "G R G"},
        {"G Y Gi", 100, 0, "G Y Gi"}, {"G Y Y", 100, 0, "G Y Y"}, {"G Y Y", 0, 100, "G b Y"},
        {"G Y P", 0, 100, "G Y P"},   {"G B B", 0, 100, "G B B"},
    };
    // With easyP at 100, a new piece between two equal neighbours takes their kind, so "g Y g"
    // becomes "g g g"; a goal piece, an iced neighbour or unequal neighbours prevent it. With
    // hardP at 100, a piece that pairs with a neighbour is changed: in "G Y Y" green would pair on
    // the left, so blue comes. In "G B B" green pairs on the left and blue on the right, so the
    // piece stays.
    for (const auto& [before, easyP, hardP, after] : cases) {
        prepare(before, {{kRed, 50}}).dropKinds = {5, UnitCode::kEgg3, 103};
        start();
        mission().easyP = easyP;
        mission().hardP = hardP;
        // The mark makes the piece count as new without a real refill. It is cleared in every
        // case, whether the piece changed or not.
        unit({0, 1})->setIsNewCreatedInFillPhase(true);
        board().rooms().refill->fillMatrix();
        EXPECT_EQ(picture(), tidyPicture(after)) << before;
        EXPECT_FALSE(unit({0, 1})->getIsNewCreatedInFillPhase());
    }
}

TEST_F(EarlierBoard, FiresEachLineOfAPairWhereItStands) {
    // The lower booster is moved up. Ice keeps the pieces in place and shows which were hit.
    const auto level = [](const char* upper, const char* lower) {
        return fmt::format("Ri Gi Bi / Yi {} Pi / Gi {} Ri", upper, lower);
    };
    // After the swap the drawn lower booster stands in row 1. With "|" over "-", the line across
    // frees Y and P, and the one down the column frees the top G. Two "|" free the top G and both
    // ends of row 0, but leave row 1's ice.
    const std::pair<std::string, const char*> cases[] = {
        {level("-", "-"), "Ri Gi Bi / Y _ P / G _ R"},
        {level("|", "-"), "Ri G Bi / Y _ P / Gi _ Ri"},
        {level("|", "|"), "Ri G Bi / Yi _ Pi / G _ R"},
    };
    for (const auto& [before, after] : cases) {
        start(before);
        ASSERT_EQ(swap({0, 1}, {1, 1}), 1);
        ASSERT_TRUE(reaches([&] { return state().cycle.getIsInRemovePhase(); }));
        std::string iced = picture();
        // A booster may still stand in its cell at this moment, so both signs are blanked and only
        // the ice is compared.
        std::ranges::replace_if(
            iced, [](char letter) { return letter == '-' || letter == '|'; }, '_');
        EXPECT_EQ(iced, tidyPicture(after)) << before;
        EXPECT_TRUE(settle());
    }
}

TEST_F(EarlierBoard, ClearsTheTwoBandsOfALineAndACollectAllOneAfterTheOther) {
    start("# R # # / # G # # / B Y P G / - @ N R");
    ASSERT_EQ(swap({0, 0}, {0, 1}), 1);
    robot().step(0.8f);
    // After 0.8 s the corner piece still stands although one line has sounded, which shows that
    // the second band waits for the first.
    EXPECT_NE(unit({0, 3}), nullptr);
    EXPECT_EQ(played(SoundName::kBoosterLine), 1);
    ASSERT_TRUE(finishCycle());
    EXPECT_EQ(picture(), tidyPicture("# _ # # / # _ # # / _ _ _ _ / _ _ _ _"));
    EXPECT_EQ(played(SoundName::kBoosterLine), 2);
    EXPECT_EQ(played(SoundName::kBoosterBombExplode), 0);
}

TEST_F(EarlierBoard, CracksAWholeEggInAnOverlayAndForgetsTheLastPairsBombs) {
    start("@ * 3 R # @ * # / # # # # # # # Gi");
    ASSERT_TRUE(playCycle({1, 0}, {1, 1}));
    EXPECT_EQ(picture(), tidyPicture("_ _ 2 _ # @ * # / # # # # # # # Gi"));
    ASSERT_TRUE(settle());
    // The wall kept the first pair away from this one. If its bombs were remembered, the 2 on the
    // far side would be hit again.
    ASSERT_TRUE(playCycle({1, 6}, {1, 5}));
    EXPECT_EQ(picture(), tidyPicture("_ _ 2 _ # _ _ # / # # # # # # # Gi"));
}

TEST_F(EarlierBoard, SpendsItsLeftoverBoostersAndItsFirstMovesInOneTurn) {
    start("Rv Gv Bv Yv Pv Nv Rv Gv / * Y P N R G B * / G B Y P N R G B");
    board().updateStateForSuperTime(true);
    // The 2 is the number of moves to spend. Two bombs and two moves together must end as one
    // turn, not several.
    board().beginProcessSuperTime(2);
    ASSERT_TRUE(reaches([&] { return stand().superTimeTurns > 0; }));
    EXPECT_EQ(played(SoundName::kBoosterBombExplode), 2);
    EXPECT_EQ(stand().superTimeMoves, 2);
    EXPECT_TRUE(settle());
    EXPECT_EQ(stand().superTimeTurns, 1);
    EXPECT_FALSE(board().isMatrixReadyForSelect());
}

// A turn fires each leftover booster as soon as the last one's cascades end, so the board does not rest in between.
// Each leftover's cascades are a run of their own, and the whole turn has a bound of its own. With three colours a
// collect-all sets off a long run, but seldom an endless one.
TEST_F(EarlierBoard, BoundsTheCascadesOfEachLeftoverOfATurnAndOfTheWholeTurn) {
    constexpr int kGreen = 5;
    constexpr int kBlue = 3;
    struct Case {
        const char* picture;
        // The number of boosters in the picture. The first board has two in its fourth row and
        // five in its last, which makes 7.
        int leftovers;
        bool givesUp;
    };
    const Case cases[] = {
        // More cascades in all than one run may have.
        {"Rv Rv Gv Gv Bv Bv Rv Rv / G Y B Y Y R Y Y / B B R R G G B B / R @ G G Y B R @ / "
         "G Y B B Y R G Y / B Y R R Y G B Y / R R G G B B R R / G * B @ * R @ *",
         7, false},
        // More than the whole turn may have.
        {"Rv Rv Gv Gv Bv Bv Rv Rv / G * B @ * R @ * / B B R R G G B B / R @ G G @ B R @ / "
         "G * B B * R G * / B @ R R @ G B @ / R R G G B B R R / G * B @ * R @ *",
         19, true},
    };
    for (const auto& [level, leftovers, givesUp] : cases) {
        SCOPED_TRACE(leftovers);
        prepare(level).dropKinds = {kRed, kGreen, kBlue};
        start();
        int cycles = 0;
        bool wasRemoving = false;
        // Counts the frames where a remove phase begins, so a phase that lasts many frames counts
        // once. It runs inside the condition below because the cycles pass while the turn is being
        // awaited.
        const auto countCycles = [&] {
            const bool isRemoving = state().cycle.getIsInRemovePhase();
            cycles += isRemoving && !wasRemoving ? 1 : 0;
            wasRemoving = isRemoving;
        };

        board().updateStateForSuperTime(true);
        // With no moves to spend, everything that fires comes from the leftovers and their
        // cascades.
        board().beginProcessSuperTime(0);
        ASSERT_TRUE(reaches(
            [&] {
                countCycles();
                return stand().superTimeTurns > 0;
            },
            kTurnSeconds));
        // Each leftover's own cycle is allowed on top of the cascades.
        EXPECT_LE(cycles, leftovers + ChainCheck::kMostMoveCascades);
        EXPECT_EQ(board().isDeadlocked(), givesUp);
        if (!givesUp) {
            // One shared run could not reach this many, so passing it without a deadlock proves
            // that the count starts again for each leftover.
            EXPECT_GT(cycles, leftovers + ChainCheck::kMostCascades);
            EXPECT_FALSE(board().isHasUnUsedBooster());
        }
        EXPECT_TRUE(settle());
    }
}

TEST_F(EarlierBoard, StartsEachTurnOfSuperTimeAfresh) {
    for (const bool isEarlier : {false, true}) {
        m_makeBoard = isEarlier ? Matrix::createForLevel : BoardFactory(MatrixBoard::create);
        start("* R G B Y P");
        auto& turn = state().superTime;
        // These stand for what an earlier turn left behind. Matrix clears both flags on entering
        // super time, while MatrixBoard keeps them.
        turn.setIsEliminateSuperUnits(true);
        turn.setIsEliminatingBooster(true);
        turn.stepUnits = {unit({0, 1})};
        board().updateStateForSuperTime(true);
        EXPECT_EQ(turn.getIsEliminateSuperUnits(), !isEarlier);
        EXPECT_EQ(turn.getIsEliminatingBooster(), !isEarlier);
        EXPECT_TRUE(turn.getIsInSuperTimeEliminatePhase());
        EXPECT_TRUE(turn.getIsEnterSuperTimePhase());

        // The turn fires the bomb, and so has no pieces of its own.
        board().beginProcessSuperTime(3);
        EXPECT_EQ(turn.stepUnits.empty(), isEarlier);
        // Whatever the board kept is removed by hand before it is left to settle.
        turn.setIsEliminateSuperUnits(false);
        turn.setIsEliminatingBooster(false);
        turn.stepUnits.clear();
        EXPECT_TRUE(settle());
    }
}

TEST_F(EarlierBoard, CanFireEveryLeftoverBoosterAtOnce) {
    start("* R # @ G B G Y");
    MatrixExtras extras(board().rooms());
    ASSERT_TRUE(extras.processAllBoosterInSuperTime());
    // The bomb takes the R beside it and the collect-all takes both G, while B and Y stay. With no
    // booster left, a second call has nothing to fire and returns false.
    ASSERT_TRUE(finishCycle());
    EXPECT_EQ(picture(), "_ _ # _ _ B _ Y\n");
    EXPECT_FALSE(extras.processAllBoosterInSuperTime());
}

class EarlierBoardPixels : public BoardTest {
protected:
    EarlierBoardPixels() : BoardTest(true) { m_makeBoard = Matrix::createForLevel; }

    // Sums the colour channels at a point 24 below the piece's position, in a fresh capture for
    // every call.
    int lightAt(Cell cell) {
        const Vec2 point = unit(cell)->getWorldPosition() - Vec2(0, 24);
        const Color color = capture().at(static_cast<int>(point.x), static_cast<int>(point.y));
        return color.red + color.green + color.blue;
    }
};

TEST_F(EarlierBoardPixels, TheHighlightPassesFromOneDiagonalToTheNext) {
    start("B B G B P G P B");
    const Cell early{0, 0};
    const Cell late{0, 7};
    // Measured before the effect starts. Both watched cells hold a B, so one plain value serves
    // for both.
    const int plain = lightAt(early);
    const auto isLit = [&](Cell cell) { return lightAt(cell) > plain + 60; };

    playMatrixUnitsEffect(board().rooms().cells);
    ASSERT_TRUE(robot().stepUntil([&] { return isLit(early); }, 0.3f));
    EXPECT_FALSE(isLit(late));
    ASSERT_TRUE(robot().stepUntil([&] { return isLit(late); }, 0.3f));
    // By the time the late cell is lit, the early one must be back at exactly its old brightness.
    EXPECT_EQ(lightAt(early), plain);
}

} // namespace
