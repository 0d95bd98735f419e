// The special pieces: flower, egg, bucket, stone and donut. The board decides when one is hit; it has the piece play
// the change and, when that animation ends, take the new state.
#pragma once

#include "Classes/Units/UnitSprite.h"

#include <array>

/// What flower, egg and bucket share: a state that counts down from 3 to 0, each with its picture and the animation
/// that leads to it.
class StagedUnitSprite : public UnitSprite {
public:
    static constexpr int kFirstState = 3;
    static constexpr int kLastState = 0;

    struct Stage {
        std::string_view picture;
        std::string_view animation;
        std::string_view movement;
    };
    /// By state.
    using Stages = std::array<Stage, kFirstState + 1>;

    int getState() const { return m_state; }

protected:
    void initStaged(int row, int col, UnitSpriteType type, const Stages& stages, int state, int animationZOrder);
    void enterState(int state);
    /// Null for a number that is no state.
    engine::Armature* getAnimation(int state);
    void showOnlyAnimation(int state);
    /// False, and nothing plays, for a state to which no hit leads.
    bool playChange(int state, std::string_view sound);
    void hideWhenComplete(int state);
    virtual void onAnimationComplete(int state);

private:
    const Stages* m_stages = nullptr;
    int m_state = kFirstState;
    int m_animationZOrder = 0;
    std::array<engine::Ref<engine::Armature>, kFirstState + 1> m_animations;
};

/// The flower: it opens a little with each hit and is collected when it is in bloom.
class MultiStateUnitSprite : public StagedUnitSprite {
public:
    using FlowerUnitState = int;

    static engine::Ref<MultiStateUnitSprite> create(int row, int col, UnitSpriteType type, FlowerUnitState state) {
        return engine::make<MultiStateUnitSprite>(row, col, type, state);
    }
    bool init(int row, int col, UnitSpriteType type, FlowerUnitState state);

    bool getIsCollectable() const { return m_isCollectable; }
    void setIsCollectable(bool value) { m_isCollectable = value; }
    /// The state never rises.
    void setUnitState(FlowerUnitState state);
    engine::Armature* getStateChangeArmature(FlowerUnitState state) { return getAnimation(state); }
    void playAnimation(FlowerUnitState state);
    /// Only the bud has one.
    bool playNormalAnimation() override;
    /// Lowers the state by `steps` after a pulse, in place of the animation.
    void eliminateUnit(int steps);

private:
    void onAnimationComplete(int state) override;
    void eliminateCallBack(int steps);

    bool m_isCollectable = false;
};

/// The egg: it cracks each time it is matched and is collected when it has hatched. Its type follows its state.
class EggUnitSprite : public StagedUnitSprite {
public:
    using EggUnitState = int;

    static engine::Ref<EggUnitSprite> create(int row, int col, UnitSpriteType type, EggUnitState state) {
        return engine::make<EggUnitSprite>(row, col, type, state);
    }
    bool init(int row, int col, UnitSpriteType type, EggUnitState state);

    bool getIsCollectable() const { return getState() == kLastState; }
    /// The state never rises.
    void setEggUnitState(EggUnitState state);
    engine::Armature* getEggStateChangeArmature(EggUnitState state) { return getAnimation(state); }
    void playAnimation(EggUnitState state);
};

/// The bucket, drawn as a chocolate box: hits fill it, and a full one turns other pieces into chocolate.
class BucketUnitSprite : public StagedUnitSprite {
public:
    using BucketUnitState = int;

    static engine::Ref<BucketUnitSprite> create(int row, int col, UnitSpriteType type, BucketUnitState state) {
        return engine::make<BucketUnitSprite>(row, col, type, state);
    }
    bool init(int row, int col, UnitSpriteType type, BucketUnitState state);

    static constexpr int getCreateUnitIndex() { return toCode(UnitColor::Chocolate); }
    static constexpr int getCreateUnitNum() { return 4; }
    bool getIsReadyToProduce() const { return getState() == kLastState; }
    void setBucketUnitState(BucketUnitState state) { enterState(state); }
    /// Never null: a number that is no state gives the empty bucket's.
    engine::Armature* getStateChangeArmature(BucketUnitState state);
    void playArmature(BucketUnitState state);
    /// It empties once all its pieces have been made.
    void productNewUnit(int produced);
};

class StoneUnitSprite : public UnitSprite {
public:
    static engine::Ref<StoneUnitSprite> create(int row, int col) { return engine::make<StoneUnitSprite>(row, col); }
    bool init(int row, int col);

    int getStoneDeepCount() const { return m_stoneDeepCount; }
    void setStoneDeepCount(int count) { m_stoneDeepCount = count; }
    engine::Armature* getBreakArmature() const { return m_breakArmature.get(); }
    void runStoneBreakAnimation();

private:
    int m_stoneDeepCount = 1;
    engine::Ref<engine::Armature> m_breakArmature;
};

class DonutSprite : public UnitSprite {
public:
    static engine::Ref<DonutSprite> create(int row, int col) { return engine::make<DonutSprite>(row, col); }
    bool init(int row, int col);
};
