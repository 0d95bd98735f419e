/*
 * Drives the special board pieces through their states and compares the picture, codes and sounds
 * with what each state should give. A flower, an egg and a bucket start at state 3 and count down
 * to 0; for each step a test starts the animation, waits until its armature hides itself, and then
 * sets the new state. Pieces have to be staged first, because the pictures are read from the
 * screen through the fixture's robot.
 */
#include "Classes/Units/SpecialUnits.h"

#include "Classes/Units/BoxNode.h"
#include "Classes/Units/CellOverlays.h"
#include "Classes/Units/IAPBoosterUnitSprite.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class SpecialUnitsTest : public EngineTest {
protected:
    SpecialUnitsTest() { loadSheets(); }

    /// The front-most picture on screen; empty when there is none.
    std::string picture() {
        const auto sprite = robot().find<Sprite>();
        return sprite ? sprite->getPictureName() : "";
    }
    void playOut(const Armature* animation) {
        // Without this check an animation that never started would pass the wait below at once. A
        // failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(animation->isShown());
        EXPECT_TRUE(robot().stepUntil([&] { return !animation->isShown(); }, 5));
    }
};

TEST_F(SpecialUnitsTest, AFlowerOpensHitByHitAndNeverCloses) {
    const auto flower = stage(MultiStateUnitSprite::create(0, 0, UnitSpriteType::Flower, 3));
    EXPECT_TRUE(flower->playNormalAnimation());
    flower->playAnimation(3);
    // Playing the state that the flower is already in makes no sound, so the three sounds counted
    // at the end belong to the steps to 2, 1 and 0.
    EXPECT_EQ(sounds().countPlayed("Donut_Change.mp3"), 0);
    for (const auto& [state, name] : {std::pair{2, "quan2.png"}, {1, "quan3.png"}, {0, "quan4.png"}}) {
        EXPECT_FALSE(flower->getIsCollectable());
        flower->playAnimation(state);
        playOut(flower->getStateChangeArmature(state));
        flower->setUnitState(state);
        // Asking for the state just left, such as 3 after 2, must not bring the earlier picture
        // back.
        flower->setUnitState(state + 1);
        EXPECT_EQ(picture(), name);
        EXPECT_FALSE(robot().find<Armature>());
    }
    EXPECT_TRUE(flower->getIsCollectable());
    EXPECT_FALSE(flower->playNormalAnimation());
    EXPECT_EQ(sounds().countPlayed("Donut_Change.mp3"), 3);
}

TEST_F(SpecialUnitsTest, AnEggsIdentityFollowsItsState) {
    const auto egg = stage(EggUnitSprite::create(0, 0, UnitSpriteType::Egg3, 3));
    for (const auto& [state, name] : {std::pair{2, "dou2.png"}, {1, "dou3.png"}, {0, "dou4.png"}}) {
        EXPECT_FALSE(egg->getIsCollectable());
        egg->playAnimation(state);
        playOut(egg->getEggStateChangeArmature(state));
        egg->setEggUnitState(state);
        EXPECT_EQ(picture(), name);
        EXPECT_EQ(egg->getUnitSpriteType(), eggType(state));
        // The code moves together with the type: at state 2 the egg answers to kEgg0 + 2, at state
        // 0 to kEgg0 itself.
        EXPECT_EQ(egg->getUnitIndex(), UnitCode::kEgg0 + state);
    }
    EXPECT_TRUE(egg->getIsCollectable());
    EXPECT_EQ(egg->getRequiredIndex(), GoalKind::kHatchedEgg);
}

TEST_F(SpecialUnitsTest, ABucketFillsAndEmptiesOnlyWhenAllItsPiecesAreMade) {
    const auto bucket = stage(BucketUnitSprite::create(0, 0, UnitSpriteType::Bucket, 3));
    for (const int state : {2, 1, 0}) {
        bucket->playArmature(state);
        playOut(bucket->getStateChangeArmature(state));
        bucket->setBucketUnitState(state);
    }
    // The call with 3 leaves the bucket ready; the call with 4 empties it and brings back
    // chocolate_0.png.
    bucket->productNewUnit(3);
    EXPECT_TRUE(bucket->getIsReadyToProduce());
    bucket->productNewUnit(4);
    EXPECT_FALSE(bucket->getIsReadyToProduce());
    EXPECT_EQ(picture(), "chocolate_0.png");
}

TEST_F(SpecialUnitsTest, ABombInACombinationKeepsItsPictureAndItsGoalKind) {
    const auto bomb = stage(IAPBoosterUnitSprite::create(0, 0, UnitSpriteType::BoosterBomb));
    bomb->changeIAPBoosterType(UnitSpriteType::BoosterComboBomb, IAPBoosterUnitType::ComboBomb);
    EXPECT_EQ(picture(), "item1.png");
    EXPECT_EQ(bomb->getUnitIndex(), toCode(UnitSpriteType::BoosterComboBomb));
    // The two codes part here: the unit index becomes that of the combination, while the goal
    // index stays that of the plain bomb.
    EXPECT_EQ(bomb->getRequiredIndex(), toCode(UnitSpriteType::BoosterBomb));
    EXPECT_EQ(bomb->getCreateNewUnitNum(), 0);
    EXPECT_EQ(IAPBoosterUnitSprite::create(0, 0, UnitSpriteType::BoosterAirDrop)->getCreateNewUnitNum(), 6);
}

TEST_F(SpecialUnitsTest, IceBreaksALayerAtATime) {
    const auto ice = stage(CoverBooster::create(0, 0, CoverBoosterType::Ice, 2));
    // With both layers still in place the break action leaves the picture alone, so three calls in
    // this test give two shattering sounds.
    ice->playIceBreakAction();
    EXPECT_EQ(picture(), "ice_tengtiao.png");
    for (const auto& [layers, movement] : {std::pair{1, "ice01_broken"}, {0, "ice02_broken"}}) {
        EXPECT_FALSE(ice->isCollectable());
        // The count has to be set before the break is played, because it picks the movement: 1
        // gives ice01_broken, 0 gives ice02_broken.
        ice->setBoosterCount(layers);
        ice->playIceBreakAction();
        EXPECT_EQ(ice->getIceArmature()->getMovement(), movement);
        playOut(ice->getIceArmature());
        ice->iceBreakEndCallback();
        EXPECT_EQ(picture(), "ice_one.png");
    }
    EXPECT_TRUE(ice->isCollectable());
    EXPECT_EQ(sounds().countPlayed("Ice_Shatter.mp3"), 2);
}

TEST_F(SpecialUnitsTest, TilesMakeACheckerboardAndHolesShowNothing) {
    stage(BoxNode::create(0, 0, 0));
    EXPECT_EQ(picture(), "");
    stage(BoxNode::create(1, 1, 3));
    // The sum of the coordinates decides the shade: 1 + 1 is even and gives gz_01.png, 0 + 1 is
    // odd and gives gz_02.png.
    EXPECT_EQ(picture(), "gz_01.png");
    const auto odd = stage(BoxNode::create(0, 1, 3));
    EXPECT_EQ(picture(), "gz_02.png");
    odd->updateSuperTimeBox();
    EXPECT_EQ(picture(), "gz_04.png");
}

} // namespace
