/*
 * Plays the tutorial as a player would, by dragging pieces, pressing keys and tapping buttons, and
 * checks what the board then accepts. The layer's markers "swapone" and "swaptwo" give the places
 * to drag between, so a lesson is followed without naming its cells. Levels made by the tests
 * cover the rules of a lesson; levels loaded by number are then followed at several screen heights
 * and random seeds. The guide mark kept for a level decides whether it is taught again.
 */
#include "Classes/Play/tutorial/IntroduceLayer.h"
#include "engine/core/Random.h"
#include "tests/Play/PlayTest.h"

using namespace engine;

namespace {

class TutorialTest : public PlayTest {
protected:
    bool isTeaching() { return robot().find<IntroduceLayer>() != nullptr; }

    /// The piece that the layout's marker lies on, exactly.
    Ref<UnitSprite> pieceUnder(std::string_view marker) {
        // The layer is dereferenced unchecked, so call this while isTeaching() holds.
        const Vec2 point = robot().find<IntroduceLayer>()->get(marker)->getWorldPosition();
        const auto piece = m_play->getBoard().unitOfPoint(point, true);
        EXPECT_NEAR(piece->getWorldPosition().x, point.x, 0.1f);
        EXPECT_NEAR(piece->getWorldPosition().y, point.y, 0.1f);
        return piece;
    }
    void followTheHand() {
        robot().drag(pieceUnder("swapone")->getWorldPosition(), pieceUnder("swaptwo")->getWorldPosition(), 8);
    }
};

TEST_F(TutorialTest, OnlyTheTaughtSwapWorksAndItIsTaughtOnce) {
    makeLevel(10, kOutOfReach, 1);
    startLevel();
    // Other swaps, Back and the settings button must do nothing during the lesson. The refused
    // swaps cost no move, so the two followed steps leave 10 - 2 = 8.
    swap(kBlueFrom, kBlueTo);
    swap(kRedFrom, {6, 2});
    robot().press(Key::Back);
    tap("button_setting");
    EXPECT_TRUE(m_play->isTakingSwaps());
    EXPECT_FALSE(isShown("whole"));
    followTheHand();
    waitForTurn();
    followTheHand();
    EXPECT_EQ(movesLeft(), 8);
    EXPECT_FALSE(m_play->isGuideProcessiong());

    makeLevel(10, kOutOfReach, 1);
    startLevel();
    EXPECT_FALSE(isTeaching());
}

TEST_F(TutorialTest, SkippingEndsItForGood) {
    makeLevel(10, kOutOfReach, 1);
    startLevel();
    tap("skip_button");
    // The swap that the lesson refuses costs a move once it is skipped: 10 - 1 = 9.
    swap(kBlueFrom, kBlueTo);
    waitForTurn();
    EXPECT_EQ(movesLeft(), 9);
    EXPECT_FALSE(isTeaching());
    EXPECT_EQ(player().getGuideShow(1), 1);
}

TEST_F(TutorialTest, ThereIsNoSecondStepOnceTheGoalsAreMet) {
    makeLevel(10, 3, 1);
    startLevel();
    matchReds();
    ASSERT_TRUE(robot().stepUntil([&] { return mission().getIsInSuperTime(); }));
    EXPECT_FALSE(isTeaching());
}

class ShippedTutorialTest : public TutorialTest {
protected:
    void followEveryLesson() {
        // What the second step of each level has the player move.
        constexpr UnitSpriteType kSecondPieces[] = {UnitSpriteType::Normal, UnitSpriteType::BoosterColLine,
                                                    UnitSpriteType::BoosterBomb, UnitSpriteType::BoosterCollectAll};
        for (int level = 1; level <= std::ssize(kSecondPieces); ++level) {
            SCOPED_TRACE(testing::Message() << "level " << level);
            // An earlier round may have marked the level as taught; without the reset no lesson
            // would start.
            player().updateGuideShow(level, 0);
            player().setCurrentMission(std::make_unique<Mission>());
            ASSERT_TRUE(mission().LoadMission(level));
            startLevel();
            // A failed ASSERT leaves just this helper, so the caller goes on to its next height or
            // seed.
            ASSERT_TRUE(isTeaching());
            followTheHand();
            waitForTurn();
            ASSERT_TRUE(isTeaching());
            EXPECT_EQ(pieceUnder("swapone")->getUnitSpriteType(), kSecondPieces[level - 1]);
            followTheHand();
            EXPECT_EQ(movesLeft(), mission().moveLimit - 2);
            EXPECT_FALSE(isTeaching());
        }
    }
};

TEST_F(ShippedTutorialTest, BothStepsCanBeFollowedAtEveryHeight) {
    for (const int height : {853, 900, 1136, 1386}) {
        SCOPED_TRACE(testing::Message() << "height " << height);
        restart(Size{640, static_cast<float>(height)});
        randomSource().seed(height);
        followEveryLesson();
    }
}

TEST_F(ShippedTutorialTest, BothStepsCanBeFollowedWhateverTheRefillBrings) {
    constexpr int kSeeds = 25;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        randomSource().seed(seed);
        followEveryLesson();
    }
}

} // namespace
