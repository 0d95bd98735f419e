/*
 * Checks the picture, the worth badge and the movements of a single piece by what can be seen on
 * screen. Each test starts with a red piece staged in m_unit, which a test may replace with
 * another kind. The fall helper queues the moves, runs them and returns while the squash after
 * landing is still going on, so tests about the landing carry on from that moment by stepping the
 * robot.
 */
#include "Classes/Units/UnitSprite.h"

#include "engine/scene/Armature.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "tests/support/EngineTest.h"

#include <functional>

using namespace engine;

namespace {

constexpr int kRed = toCode(UnitColor::Red);

class UnitSpriteTest : public EngineTest {
protected:
    UnitSpriteTest() {
        loadSheets();
        m_unit = stage(UnitSprite::create(0, 0, kRed));
    }

    std::string badge() {
        const auto label = robot().find<Label>();
        return label ? label->getText() : "";
    }
    std::string picture() const { return m_unit->getUnitImage()->getPictureName(); }

    /// Returns in the frame in which the fall reports its end; the squash is then still running.
    void fall(int cells) {
        std::vector<std::string> reports;
        // Each cell adds its own move of 76 downwards, so a fall of three cells queues three moves
        // and covers 228.
        for (int cell = 0; cell < cells; ++cell)
            m_unit->addDropAction(moveBy(0.04f, {0, -76}));
        // Both flags start out as they are for a piece about to fall, so a test that finds them
        // reversed afterwards knows that the fall did it.
        m_unit->setIsNeedDropAction(true);
        m_unit->setIsStable(false);
        m_unit->runDropActionList(
            2, {.touchedDown = [&] { reports.emplace_back("down"); }, .ended = [&] { reports.emplace_back("ended"); }});
        robot().stepUntil([&] { return reports.size() >= 2; });
        // Comparing the whole list checks the order too: touching down is reported before the end,
        // and each of them once.
        EXPECT_EQ(reports, (std::vector<std::string>{"down", "ended"}));
    }

    Ref<UnitSprite> m_unit;
};

TEST_F(UnitSpriteTest, TheBadgeShowsTheWorthAboveOneWithinItsLimits) {
    EXPECT_EQ(badge(), "");
    m_unit->addUnitNum(3, false);
    EXPECT_EQ(badge(), "+3");
    // The badge stops at +8 here, although 3 and 10 were added.
    m_unit->addUnitNum(10, true);
    EXPECT_EQ(badge(), "+8");
    // An argument of 0 still lowers the worth, and by an amount that is not fixed, so a range is
    // accepted instead of one number.
    m_unit->subtractUnitNum(0);
    EXPECT_GE(m_unit->getUnitNum(), 5);
    EXPECT_LE(m_unit->getUnitNum(), 7);
    // Taking away more than there is stops at 1, the worth at which the badge disappears.
    m_unit->subtractUnitNum(20);
    EXPECT_EQ(m_unit->getUnitNum(), 1);
    EXPECT_EQ(badge(), "");
}

TEST_F(UnitSpriteTest, PollutionHidesTheWorthAndStopsItGrowing) {
    m_unit->addUnitNum(2, false);
    m_unit->setPolluteState(true);
    // An addition made while the piece is polluted is dropped, not saved up: after the cleaning
    // the badge reads +2, not +4.
    m_unit->addUnitNum(2, false);
    EXPECT_EQ(picture(), "spirit_red_pollute.png");
    EXPECT_EQ(badge(), "");

    m_unit->setPolluteState(false);
    EXPECT_EQ(picture(), "spirit_red_open.png");
    EXPECT_EQ(badge(), "+2");
}

TEST_F(UnitSpriteTest, OnlyAColourCanBePollutedOrAnimated) {
    m_unit = stage(UnitSprite::create(0, 0, GoalKind::kButter));
    m_unit->setPolluteState(true);
    EXPECT_FALSE(m_unit->playNormalAnimation());
    m_unit->playPolluteAnimation();
    EXPECT_FALSE(m_unit->getIsEarthPolluted());
    EXPECT_EQ(picture(), "butter_small.png");
    // Butter gets no armature for any of these calls, and its still picture must therefore stay
    // visible.
    EXPECT_EQ(m_unit->getSpriteArmature(), nullptr);
    EXPECT_TRUE(m_unit->getUnitImage()->isShown());
}

TEST_F(UnitSpriteTest, APollutedPieceKeepsItsLookThroughAChangeOfColourAndThroughSuperTime) {
    m_unit->setPolluteState(true);
    m_unit->replaceUnitType(toCode(UnitColor::Blue), true);
    EXPECT_EQ(picture(), "spirit_blue_pollute.png");
    m_unit->updateSpriteRowColImg(false);
    EXPECT_EQ(picture(), "item6_rotation.png");
    // The picture is worked out from the present colour and pollution, not from those at creation:
    // the piece was made red and clean, but comes back blue and polluted.
    m_unit->restoreUnitImage();
    EXPECT_EQ(picture(), "spirit_blue_pollute.png");
}

TEST_F(UnitSpriteTest, EveryAnimationOfEveryColourGivesThePictureBack) {
    // This relies on the colour codes following one another from red; the first code that isColor
    // refuses ends the loop.
    for (int color = kRed; isColor(color); ++color) {
        const auto unit = stage(UnitSprite::create(0, 0, color));
        const std::function<void(UnitSprite&)> plays[] = {
            [](UnitSprite& piece) { EXPECT_TRUE(piece.playNormalAnimation()); }, &UnitSprite::playExposureAnimation,
            &UnitSprite::playPolluteAnimation, &UnitSprite::playUnPolluteAnimation};
        for (const auto& play : plays) {
            play(*unit);
            ASSERT_TRUE(unit->getSpriteArmature()->isShown());
            // The armature has to hide itself when its movement ends, and the still picture has to
            // return with it, or the piece would vanish.
            EXPECT_TRUE(robot().stepUntil([&] { return !unit->getSpriteArmature()->isShown(); }, 5)) << color;
            EXPECT_TRUE(unit->getUnitImage()->isShown());
        }
    }
}

TEST_F(UnitSpriteTest, AFallOfAnyLengthEndsAtRestInItsCell) {
    for (const int cells : {1, 3, 7}) {
        // The piece starts as many cells up as it will fall, so every length ends at height 0:
        // seven cells start at 532.
        m_unit->setPosition({0, 76 * cells});
        fall(cells);
        EXPECT_TRUE(m_unit->getIsStable());
        EXPECT_FALSE(m_unit->getIsNeedDropAction());
        // The piece already counts as stable when the fall ends, but its scale is back to 1 only
        // once the squash has run out.
        robot().step(0.2f);
        EXPECT_NEAR(m_unit->getPosition().y, 0, 0.01f);
        EXPECT_EQ(m_unit->getScale(), Vec2(1, 1));
        EXPECT_FALSE(m_unit->getIsRunningAction());
    }
}

TEST_F(UnitSpriteTest, TheEndOfTheSquashLeavesAPieceUnstableThatASwapHasTaken) {
    fall(2);
    ASSERT_TRUE(m_unit->getIsRunningAction());
    // This stands for a swap that takes the piece during its squash. The end of the squash must
    // not mark it stable again, because the swap is still using it.
    m_unit->setIsStable(false);
    robot().step(0.5f);
    EXPECT_FALSE(m_unit->getIsStable());
}

TEST_F(UnitSpriteTest, ClearingTheHintEndsASquashProperly) {
    m_unit->runActionAfterDrop();
    robot().step(0.05f);
    ASSERT_FALSE(m_unit->getIsStable());
    // Clearing the hint cuts the running squash short, so it also has to do what the end of the
    // squash would have done and make the piece stable.
    m_unit->showHint(false);
    EXPECT_TRUE(m_unit->getIsStable());
    EXPECT_FALSE(m_unit->getIsRunningAction());
}

TEST_F(UnitSpriteTest, TheHintJumpsUnlessThePieceIsSelected) {
    const Node& holder = *m_unit->getImageHolder();
    m_unit->showHint(true);
    EXPECT_TRUE(robot().stepUntil([&] { return holder.getPosition().y > 20; }, 1));
    m_unit->showHint(false);
    // The jump may be stopped at any height, so clearing the hint puts the holder back to its
    // resting place and scale.
    EXPECT_EQ(holder.getPosition(), Vec2(38, 0));
    EXPECT_EQ(holder.getScale(), Vec2(1, 1));

    m_unit->showSelectedEffect(true);
    m_unit->showHint(true);
    EXPECT_FALSE(holder.hasActions());
}

} // namespace
