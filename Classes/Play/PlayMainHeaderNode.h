// The bar at the top of the play screen: the moves left, the goal counters, and the stars or the boss's health.
#pragma once

#include "engine/scene/Node.h"

class Mission;
class MissionRequirePlayLayerNode;

namespace engine {
class Label;
class Slider;
} // namespace engine

class PlayMainHeaderNode : public engine::Node {
public:
    /// From here down the player is warned.
    static constexpr int kFewMoves = 5;

    /// For the current level.
    static engine::Ref<PlayMainHeaderNode> create(int moveLimit) { return engine::make<PlayMainHeaderNode>(moveLimit); }
    bool init(int moveLimit);

    // Moves.
    int getLeftMove() const { return m_leftMove; }
    void setLeftMove(int moves);
    void reduceMoveStep(int moves);
    void reduceMoveStepInSuperTime(int moves);
    void addMoveStep(int moves) { setLeftMove(m_leftMove + moves); }
    void showStepAddEffect();
    engine::Vec2 getMoveNumLabelWorldPosition() const;

    // Goals and stars.
    const std::vector<engine::Ref<MissionRequirePlayLayerNode>>& getRequireNodeUIVec() const { return m_goals; }
    bool checkRequireCompleteState() const;
    /// Brings the bar and the stars up to date with the level.
    void checkFinishState();
    /// Lights the stars up to this grade, one after another. None ever goes out.
    void updateFinishLevel(int grade);

    // The boss.
    /// Shows his health in place of the stars, and the goals without their counts.
    void hideNumbers();
    /// The damage he has taken.
    int getKillBossPercent() const { return m_killBossPercent; }
    void updateKillBossPercent(int percent);

private:
    void initRequiresView();
    void showFinishStar(int index);

    Mission* m_mission = nullptr;
    int m_leftMove = 0;
    int m_shownGrade = 0;
    int m_killBossPercent = 0;
    engine::Ref<engine::Node> m_contentPanel;
    engine::Ref<engine::Node> m_powerPanel;
    engine::Ref<engine::Node> m_bloodPanel;
    engine::Ref<engine::Slider> m_powerBar;
    engine::Ref<engine::Label> m_movesLabel;
    engine::Ref<engine::Node> m_fewMovesGlow;
    std::vector<engine::Ref<MissionRequirePlayLayerNode>> m_goals;
};
