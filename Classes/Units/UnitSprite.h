// One piece on the board: a plain coloured one, and the base of the special pieces. It shows itself, and carries the
// marks that the board's phases leave on it. It has no frame step, so a resting piece costs nothing.
#pragma once

#include "Classes/Mission/UnitCode.h"
#include "Classes/Units/EliminateChainInfoType.h"
#include "engine/scene/Node.h"

namespace engine {
class Armature;
class Label;
class Sprite;
} // namespace engine

/// How a falling piece reports to whoever set it falling.
struct FallCallbacks {
    /// It has reached its cell: the moment for the sound.
    std::function<void()> touchedDown;
    /// It has come to rest and is stable again.
    std::function<void()> ended;
};

class UnitSprite : public engine::Node {
public:
    static constexpr int kMaxUnitNum = 9;

    /// Only a plain piece gets a picture here; the other types have classes of their own.
    static engine::Ref<UnitSprite> create(int row, int col, int unitIndex,
                                          UnitSpriteType type = UnitSpriteType::Normal) {
        return engine::make<UnitSprite>(row, col, unitIndex, type);
    }
    /// The size of a cell.
    static float getContentWidth();
    bool init(int row, int col, int unitIndex, UnitSpriteType type);

    // Identity.
    int getRow() const { return m_row; }
    void setRow(int row) { m_row = row; }
    int getCol() const { return m_col; }
    void setCol(int col) { m_col = col; }
    UnitSpriteType getUnitSpriteType() const { return m_type; }
    void setUnitSpriteType(UnitSpriteType type) { m_type = type; }
    bool isPlain() const { return m_type == UnitSpriteType::Normal; }
    /// Picks the picture, and pieces of the same index match.
    int getUnitIndex() const { return m_unitIndex; }
    void setUnitIndex(int index) { m_unitIndex = index; }
    /// The kind of goal that it counts for.
    int getRequiredIndex() const { return m_requiredIndex; }
    void setRequiredIndex(int index) { m_requiredIndex = index; }
    void replaceUnitType(int unitIndex, bool isPolluted);

    // Worth: the goal units that collecting it gives. A badge shows what exceeds one.
    int getUnitNum() const { return m_unitNum; }
    void setUnitNum(int worth) { m_unitNum = worth; }
    /// Only a plain piece that is not polluted gains.
    void addUnitNum(int gain, bool pops);
    /// A loss below 1 stands for a random one of 2 to 4.
    void subtractUnitNum(int loss);
    void clearUnitNum();
    static constexpr int getGrassAddNum() { return 2; }

    bool getIsEarthPolluted() const { return m_isEarthPolluted; }
    /// Sets the mark alone; setPolluteState changes the picture too.
    void setIsEarthPolluted(bool value) { m_isEarthPolluted = value; }
    /// Only the seven colours can be polluted.
    void setPolluteState(bool isPolluted);

    // The board's marks.
    bool getIsStable() const { return m_isStable; }
    void setIsStable(bool value);
    bool getIsInGrass() const { return m_isInGrass; }
    void setIsInGrass(bool value) { m_isInGrass = value; }
    bool getIsInEarth() const { return m_isInEarth; }
    void setIsInEarth(bool value) { m_isInEarth = value; }
    bool getIgnoreSubtract() const { return m_ignoreSubtract; }
    void setIgnoreSubtract(bool value) { m_ignoreSubtract = value; }
    bool getIsNeedRemove() const { return m_isNeedRemove; }
    void setIsNeedRemove(bool value) { m_isNeedRemove = value; }
    bool getIsNumAdded() const { return m_isNumAdded; }
    void setIsNumAdded(bool value) { m_isNumAdded = value; }
    bool getIsNeedDropAction() const { return m_isNeedDropAction; }
    void setIsNeedDropAction(bool value) { m_isNeedDropAction = value; }
    bool getIsGrassNumAdded() const { return m_isGrassNumAdded; }
    void setIsGrassNumAdded(bool value) { m_isGrassNumAdded = value; }
    bool getIsRunningAction() const { return m_isRunningAction; }
    void setIsRunningAction(bool value) { m_isRunningAction = value; }
    bool getIsNewCreatedInFillPhase() const { return m_isNewCreatedInFillPhase; }
    void setIsNewCreatedInFillPhase(bool value) { m_isNewCreatedInFillPhase = value; }
    int getSuperTimeRandomNum() const { return m_superTimeRandomNum; }
    void setSuperTimeRandomNum(int value) { m_superTimeRandomNum = value; }
    EliminateChainInfoType getEliminateInChainType() const { return m_eliminateInChainType; }
    void setEliminateInChainType(EliminateChainInfoType type) { m_eliminateInChainType = type; }

    // Falling.
    void addDropAction(engine::Action move) { m_dropActions.push_back(std::move(move)); }
    std::size_t getDropActionCount() const { return m_dropActions.size(); }
    void clearDropActions();
    /// Runs the queued moves and the landing; each step of `delayIndex` starts it a little later.
    void runDropActionList(int delayIndex, FallCallbacks callbacks);
    /// The squash of a landing.
    void runActionAfterDrop();

    // Marks and small effects. They do nothing on a piece without a picture.
    void showSelectedEffect(bool isOn);
    void showHint(bool isOn);
    void runJumpAction();
    void playGrassNumAddEffect();
    void playGrassNumRemoveEffect() { playGrassNumAddEffect(); }
    void playHappyParticle();
    void playRotateDisappear();
    void runSmallCircleAction();
    void playUpDownAction();
    /// Borrows the look of a line booster, in super time.
    void updateSpriteRowColImg(bool isRow);
    /// Gives that look back.
    void restoreUnitImage();
    void playBossHitSound() const;
    /// The chain has the sound, not its pieces.
    void playEliminateSound() const {}

    // Skeletal animations. All but the snow do nothing on a piece that has no animation.
    /// False on a piece that has none, or none at this stage.
    virtual bool playNormalAnimation();
    void playIdleAnimation();
    void playExposureAnimation();
    void runBigShineActionBeforeEliminate() { playExposureAnimation(); }
    void runBigSmallActionWhenImpact() { playExposureAnimation(); }
    void playPolluteAnimation();
    void playUnPolluteAnimation();
    void playAddSnowAnimation();
    /// Null unless the piece is plain and of one of the seven colours.
    engine::Armature* getSpriteArmature();
    /// Takes the piece animation's callback back from whoever borrowed it.
    void resetArmatureCallBack();

    /// Null on a piece without a picture.
    engine::Sprite* getUnitImage() const { return m_unitImage.get(); }
    engine::Node* getImageHolder() const { return m_imageHolder.get(); }

protected:
    /// A special piece's unit index and goal kind are its type's number.
    void initSpecial(int row, int col, UnitSpriteType type, std::string_view picture);
    void setPicture(std::string_view picture);

private:
    void buildDisplay(std::string_view picture);
    engine::Node& getBadge();
    void showBadge(bool isShown);
    void restHolder();
    void dropEndPlaySound() const;
    void dropEndCallback();
    void endLanding();
    void showImageAfter(engine::Armature& animation);
    void animationEndCallBack(engine::Armature& animation);
    bool playMovement(std::string_view movement);

    int m_row = 0;
    int m_col = 0;
    UnitSpriteType m_type = UnitSpriteType::Normal;
    int m_unitIndex = 0;
    int m_requiredIndex = 0;
    int m_unitNum = 1;
    int m_superTimeRandomNum = 0;
    EliminateChainInfoType m_eliminateInChainType = EliminateChainInfoType::None;
    bool m_isStable = true;
    bool m_isInGrass = false;
    bool m_isInEarth = false;
    bool m_ignoreSubtract = false;
    bool m_isNeedRemove = false;
    bool m_isNumAdded = false;
    bool m_isNeedDropAction = false;
    bool m_isGrassNumAdded = false;
    bool m_isEarthPolluted = false;
    bool m_isRunningAction = false;
    bool m_isNewCreatedInFillPhase = false;
    /// The landing was the last to make the piece unstable, so its end may make it stable.
    bool m_isUnstableFromLanding = false;
    std::vector<engine::Action> m_dropActions;
    FallCallbacks m_fallCallbacks;

    engine::Ref<engine::Node> m_imageHolder;
    engine::Ref<engine::Sprite> m_unitImage;
    // Most pieces never need these, so each is built on first use.
    engine::Ref<engine::Node> m_selectImage;
    engine::Ref<engine::Node> m_numNode;
    engine::Ref<engine::Label> m_numLabel;
    engine::Ref<engine::Armature> m_spriteArmature;
    engine::Ref<engine::Armature> m_addSnowArmature;
};
