// The ways a level ends: super time and the win, the offer of more moves and the failure, and the screens that follow.
#pragma once

#include "Classes/Play/PlayOutcome.h"
#include "engine/scene/Node.h"

class Boss;
class EliminateRewardDialogNode;
class PlayStage;

namespace engine {
class Armature;
}

class LevelEnd {
public:
    /// `dismissPopups` clears the screen of whatever could end the level a second time.
    LevelEnd(PlayStage& stage, Boss& boss, std::function<void()> dismissPopups);

    /// One turn of super time, which begins the win; a boss level is won without.
    void missionSuperTime();
    void missionSuccessWithUnUsedBooster() { missionSuperTime(); }
    void missionSuccess();
    /// The moves are spent: offers more.
    void missionFail();
    /// The level is lost or given up; but once the goals are met nothing can lose it.
    void showMissionFailPage();

private:
    /// False when the play has had its ending already.
    bool enterOutcome(PlayOutcome outcome);
    void announce(engine::Armature& banner, std::function<void()> onGone);
    void beginSuperTimeTurn();
    void playLevelComplete();
    void celebrate();
    void showResultSoon(std::function<void()> show);
    void showMissionCompleteDialog();
    void showMissionFailDialog();

    PlayStage& m_stage;
    Boss& m_boss;
    std::function<void()> m_dismissPopups;
    engine::Ref<EliminateRewardDialogNode> m_rewardNode;
};
