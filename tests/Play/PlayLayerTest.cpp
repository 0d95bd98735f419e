/*
 * Checks the play screen while a level is running: where the board is placed, how the goals popup
 * leaves, which drags cost a move, and how the header and the warning react. Apart from the
 * placement and header tests, which work on a bare node or header, the tests enter a level, send
 * touches and read the move counter. Exact times and positions are part of what is checked.
 */
#include "Classes/Play/BoardPlacement.h"
#include "engine/scene/Armature.h"
#include "tests/Play/PlayTest.h"

#include <algorithm>

using namespace engine;

namespace {

using PlayLayerTest = PlayTest;

TEST_F(PlayLayerTest, TheBoardIsCentredOnItsCellsAndShrinksToFit) {
    struct Case {
        std::vector<int> emptyRows;
        float windowHeight;
        float rise;
        float scale;
    };
    // A row is 608 / 8 = 76 high. Two empty bottom rows lower the board by 76, an empty top row
    // raises it by 38, and a gap in the middle changes nothing. At 909 the 300 taken off leaves
    // 609 and full size; at 908 it leaves 608, and the scale becomes (608 - 50) / 608. At 654 it
    // is (354 - 50) / 608 = 0.5, which halves the drop to 38.
    const Case cases[] = {{{}, 1136, 0, 1}, {{0, 1}, 1136, -76, 1},    {{7}, 1136, 38, 1},      {{3, 4}, 1136, 0, 1},
                          {{}, 909, 0, 1},  {{}, 908, 0, 558.f / 608}, {{0, 1}, 654, -38, 0.5f}};
    for (const Case& test : cases) {
        Mission& level = makeLevel(1, 1);
        for (const int row : test.emptyRows)
            level.tileMap[row].fill(0);
        const auto board = Node::create();
        board->setContentSize({608, 608});
        placeBoard(*board, level, {640, test.windowHeight}, 300);
        EXPECT_EQ(board->getPosition(), Vec2(320, test.windowHeight / 2 + test.rise));
        EXPECT_FLOAT_EQ(board->getScale().x, test.scale);
    }
}

TEST_F(PlayLayerTest, TheGoalsLeaveByThemselvesOrAtATapOnceTheyHaveLanded) {
    // A tap at 0.3 s comes too early and the popup leaves by itself at about 2.12 s; later taps
    // send it away 0.28 s after they land. The popup is checked 0.1 s before and after that time.
    for (const auto& [tapTime, goneTime] : {std::pair{0.3f, 2.12f}, {1.f, 1.28f}, {1.6f, 1.88f}}) {
        makeLevel(10, kOutOfReach);
        enterLevel();
        robot().step(tapTime);
        robot().tap(windowSize().center());
        robot().step(goneTime - tapTime - 0.1f);
        EXPECT_TRUE(isShown("whole")) << tapTime;
        robot().step(0.2f);
        EXPECT_FALSE(isShown("whole")) << tapTime;
        matchReds();
        EXPECT_EQ(movesLeft(), 9) << tapTime;
    }
    EXPECT_EQ(sounds().getMusic(), "Music_InGame.mp3");
}

TEST_F(PlayLayerTest, TheBoardTakesSwapsAfterOneLongFrameHasTakenTheGoalsAway) {
    makeLevel(10, kOutOfReach);
    enterLevel();
    // One frame of 3 s outlasts the popup's whole 2.12 s stay, so its steps all fall due at once.
    robot().stepFrame(3);
    robot().step(1);
    matchReds();
    EXPECT_EQ(movesLeft(), 9);
}

TEST_F(PlayLayerTest, OnlyASwapThatMatchesCostsAMove) {
    makeLevel(10, kOutOfReach);
    startLevel();
    // In turn: off the top edge of the board, a neighbour that makes no line, and a diagonal.
    for (const auto& [from, to] : {std::pair{Cell{7, 0}, Cell{8, 0}}, {{7, 0}, {6, 0}}, {{7, 0}, {6, 1}}}) {
        robot().drag(pointOf(from), pointOf(to), 1);
        waitForTurn();
        EXPECT_EQ(movesLeft(), 10);
    }
    matchReds();
    waitForTurn();
    EXPECT_EQ(textOf("font_moves_num"), "9");
    EXPECT_GE(mission().finishUnitNums[kRed], 3);
}

TEST_F(PlayLayerTest, AFingerHeldOnAPieceThatHasGoneSwapsNothingMore) {
    makeLevel(10, kOutOfReach);
    startLevel();

    getEngine().touch(TouchPhase::Began, pointOf(kBlueFrom));
    getEngine().touch(TouchPhase::Moved, pointOf(kBlueTo));
    waitForTurn();
    for (int row = 0; row < Mission::kBoardSize; ++row) {
        for (int col = 0; col < Mission::kBoardSize; ++col) {
            // The finger was never lifted, so these moves still belong to the touch that made the
            // blue match. A new swap would stop the board from taking swaps and cost a second
            // move.
            getEngine().touch(TouchPhase::Moved, pointOf({row, col}));
            ASSERT_TRUE(m_play->isTakingSwaps());
        }
    }
    EXPECT_EQ(movesLeft(), 9);
}

TEST_F(PlayLayerTest, NoSwapIsTakenAfterTheLastMove) {
    makeLevel(1, kOutOfReach);
    startLevel();
    matchReds();
    // The blue swap would match, so taking it at any moment before the outcome is set would push
    // the counter below 0.
    for (int attempt = 0; attempt < 200; ++attempt)
        swap(kBlueFrom, kBlueTo);
    EXPECT_EQ(movesLeft(), 0);
    EXPECT_EQ(m_play->getOutcome(), PlayOutcome::OutOfMoves);
}

TEST_F(PlayLayerTest, TheWarningOfFiveMovesComesOnce) {
    const auto countWarnings = [&] {
        return std::ranges::count_if(robot().findAll<Armature>(),
                                     [](const auto& animation) { return animation->getMovement() == "5moves"; });
    };
    makeLevel(6, kOutOfReach);
    startLevel();
    EXPECT_EQ(countWarnings(), 0);
    matchReds();
    waitForTurn();
    robot().step(0.8f);
    EXPECT_EQ(countWarnings(), 1);
}

TEST_F(PlayLayerTest, TheHeaderLightsStarsOneAfterAnotherAndOnlyOnce) {
    makeLevel(10, 10);
    const auto header = stage(PlayMainHeaderNode::create(10));
    const auto bar = header->get<Slider>("power");
    // 22 of 10 reds is 220 percent, past the targets of 100, 150 and 200, so a single update earns
    // three stars. They must still light in turn: after 0.1 s just the first is lit.
    mission().finishUnitNums[kRed] = 22;
    mission().addFinishUnitNum(22);
    header->updateFinishLevel(2);
    header->checkFinishState();
    robot().step(0.1f);
    EXPECT_EQ(bar->getPercent(), 50);
    EXPECT_TRUE(header->get<Widget>("star_no1")->isBright());
    EXPECT_FALSE(header->get<Widget>("star_no2")->isBright());
    robot().step(1);
    EXPECT_EQ(sounds().getPlayedEffects(),
              (std::deque<std::string>{"Achieve_Star1.mp3", "Achieve_Star2.mp3", "Achieve_Star3.mp3"}));
    EXPECT_NEAR(bar->getPercent(), 94, 1);
}

} // namespace
