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
        const Vec2 point = robot().find<IntroduceLayer>()->get(marker)->getWorldPosition();
        const auto piece = m_play->getBoard().unitOfPoint(point, true);
        EXPECT_NEAR(piece->getWorldPosition().x, point.x, 0.1f);
        EXPECT_NEAR(piece->getWorldPosition().y, point.y, 0.1f);
        return piece;
    }
    void followTheHand() {
        robot().drag(pieceUnder("swapone")->getWorldPosition(), pieceUnder("swaptwo")->getWorldPosition(), 8);
        waitForTurn();
    }
};

TEST_F(TutorialTest, OnlyTheTaughtSwapWorksAndItIsTaughtOnce) {
    makeLevel(10, kOutOfReach, 1);
    startLevel();
    swap(kBlueFrom, kBlueTo);
    swap(kRedFrom, {6, 2});
    robot().press(Key::Back);
    tap("button_setting");
    EXPECT_TRUE(m_play->isTakingSwaps());
    EXPECT_FALSE(isShown("whole"));
    followTheHand();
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

struct Lesson {
    int level;
    std::array<std::string_view, Mission::kBoardSize> pieces;
    /// What the second step has the player move.
    UnitSpriteType secondPiece;
};

class LessonTest : public TutorialTest, public testing::WithParamInterface<Lesson> {};

TEST_P(LessonTest, BothStepsCanBeFollowedAtEveryHeightWhateverFalls) {
    for (const float height : {853.f, 900.f, 1136.f, 1386.f}) {
        restart(Size{640, height});
        randomSource().seed(static_cast<std::uint64_t>(height));
        player().updateGuideShow(GetParam().level, 0);
        makeLevel(10, kOutOfReach, GetParam().level, GetParam().pieces);
        startLevel();
        ASSERT_TRUE(isTeaching());
        followTheHand();
        ASSERT_TRUE(isTeaching());
        EXPECT_EQ(pieceUnder("swapone")->getUnitSpriteType(), GetParam().secondPiece);
        followTheHand();
        EXPECT_EQ(movesLeft(), 8);
        EXPECT_FALSE(isTeaching());
    }
}

const Lesson kLessons[] = {
    {1,
     {"22141535", "33411434", "41533211", "44232144", "11513153", "11534422", "35135542", "22154544"},
     UnitSpriteType::Normal},
    {2,
     {"53212243", "34322552", "55435425", "31352324", "42515132", "32352455", "31321522", "51543352"},
     UnitSpriteType::BoosterColLine},
    {3,
     {"15545513", "44154514", "11453145", "22424345", "14354511", "52425541", "43115345", "44241524"},
     UnitSpriteType::BoosterBomb},
    {4,
     {"41141142", "31313114", "42531522", "34314514", "15151441", "15455151", "52321215", "14245434"},
     UnitSpriteType::BoosterCollectAll},
};
INSTANTIATE_TEST_SUITE_P(Levels, LessonTest, testing::ValuesIn(kLessons));

} // namespace
