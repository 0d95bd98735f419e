/*
 * Leads a level from its last move to the result screen. A win goes through super time, or
 * straight to missionSuccess on a boss level, then the boss's defeat, the banner, the records and
 * the dialog. Running out of moves first opens an offer, and declining it leads to the failure
 * page. All of these endings pass through enterOutcome, which turns away whatever comes after a
 * win or a loss.
 */
#include "Classes/Play/LevelEnd.h"

#include "Classes/Play/Boss.h"
#include "Classes/Play/LevelRecords.h"
#include "Classes/Play/PlayStage.h"
#include "Classes/Play/results/MissionCompleteLayer.h"
#include "Classes/Play/results/MissionFailedLayer.h"
#include "Classes/Play/results/MissionFailedPanel.h"
#include "Classes/Services/PlatFormUtil.h"
#include "Classes/Sound/SoundHelper.h"
#include "Classes/Widgets/EliminateRewardDialogNode.h"
#include "Classes/Widgets/IAPBooster.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr Vec2 kBannerOffset{0, 50};
constexpr float kResultDelay = 0.16f;

} // namespace

LevelEnd::LevelEnd(PlayStage& stage, Boss& boss, std::function<void()> dismissPopups)
    : m_stage(stage), m_boss(boss), m_dismissPopups(std::move(dismissPopups)),
      m_rewardNode(stage.screen().addChild(EliminateRewardDialogNode::create(), PlayZ::kBanner)) {
    m_rewardNode->setPosition(windowSize().center() + kBannerOffset);
}

// Only Won and Lost are final. OutOfMoves lets another outcome follow, so a declined offer can
// still become a loss.
bool LevelEnd::enterOutcome(PlayOutcome outcome) {
    if (m_stage.getOutcome() == PlayOutcome::Won || m_stage.getOutcome() == PlayOutcome::Lost)
        return false;
    m_stage.setOutcome(outcome);
    m_dismissPopups();
    m_rewardNode->setVisible(false);
    m_stage.board().setIsHintEnabled(false);
    return true;
}

// Callers start the banner's movement after this call, so the callback is in place when it ends.
// onGone runs last, once everything is hidden, and may therefore show something new.
void LevelEnd::announce(Armature& banner, std::function<void()> onGone) {
    m_rewardNode->setVisible(true);
    banner.setCompletionCallback([this, &banner, onGone = std::move(onGone)] {
        banner.setVisible(false);
        m_rewardNode->setVisible(false);
        onGone();
    });
}

void LevelEnd::missionSuperTime() {
    Mission& mission = m_stage.mission();
    if (mission.isKillBoss()) {
        missionSuccess();
        return;
    }
    m_stage.setIsInSuperTime(true);
    m_stage.board().setIsHintEnabled(false);
    // Read before the board is switched to super time, so this turn's own switch cannot change the
    // answer. Only the first turn shows the banner; later ones go straight on.
    const bool isFirstTurn = !mission.getIsInSuperTime();
    // With a limit of 30 and 8 moves left, 22 count as used.
    mission.setFinishUseStep(mission.moveLimit - m_stage.header().getLeftMove());
    m_stage.board().updateStateForSuperTime(true);
    if (isFirstTurn) {
        m_dismissPopups();
        announce(m_rewardNode->getSuperTimeArmature(), [this] { beginSuperTimeTurn(); });
        m_rewardNode->playSuperTimeReward();
        SoundHelper::getInstance().playMissionSuperTime();
    } else {
        m_stage.screen().run(call([this] { beginSuperTimeTurn(); }));
    }
}

void LevelEnd::beginSuperTimeTurn() {
    // The level may have reached its end while the banner was playing, and then no further turn
    // may begin.
    if (!m_stage.isMissionEnding())
        m_stage.board().beginProcessSuperTime(m_stage.header().getLeftMove());
}

void LevelEnd::missionSuccess() {
    if (!enterOutcome(PlayOutcome::Won))
        return;
    log::info("Mission completed!");
    // The outcome is already Won while the boss falls, so nothing can turn the level into a loss
    // during his defeat. Without a boss the banner follows at once.
    m_boss.die([this] { playLevelComplete(); });
}

void LevelEnd::playLevelComplete() {
    announce(m_rewardNode->getLevelCompleteArmature(), [this] { celebrate(); });
    m_rewardNode->playLevelComplete();
}

void LevelEnd::celebrate() {
    // Graded before the lines below, so that the log and the win stored later see the final grade.
    if (m_stage.mission().isKillBoss())
        gradeBossFight(m_stage.mission(), m_stage.header().getLeftMove());
    logStanding(m_stage.mission());
    SoundHelper::getInstance().playMissionComplete();
    reportWin(m_stage.mission());
    showResultSoon([this] { showMissionCompleteDialog(); });
}

void LevelEnd::missionFail() {
    if (!enterOutcome(PlayOutcome::OutOfMoves))
        return;
    logStanding(m_stage.mission());
    const auto offer = MissionFailedPanel::create([this](bool areMovesBought) {
        if (areMovesBought)
            m_stage.addFiveStep(IAPBooster::kExtraMoves);
        else
            showMissionFailPage();
    });
    offer->initMissionFailData(m_stage.mission());
    openDialog(m_stage.screen(), offer, PlayZ::kResult);
}

// The goals are checked before enterOutcome is called, because that call would already record the
// loss and close the popups.
void LevelEnd::showMissionFailPage() {
    // A quit asked for before the goals were met may be confirmed after. The win is then on its way, and the player
    // leaves by it.
    if (m_stage.mission().isMissionCompleted() || !enterOutcome(PlayOutcome::Lost))
        return;
    logStanding(m_stage.mission());
    SoundHelper::getInstance().playMissionFailed();
    reportFailure(m_stage.mission());
    showResultSoon([this] { showMissionFailDialog(); });
}

void LevelEnd::showResultSoon(std::function<void()> show) {
    PlatFormUtil::getInstance().addPlayCounter();
    PlatFormUtil::getInstance().showAd();
    m_stage.screen().after(kResultDelay, std::move(show));
}

void LevelEnd::showMissionCompleteDialog() {
    // The win is stored only now, after the delay, but before the result layer is given the
    // mission.
    storeWin(m_stage.mission());
    const auto result = MissionCompleteLayer::create();
    result->initMissionData(m_stage.mission());
    openDialog(m_stage.screen(), result, PlayZ::kResult);
}

void LevelEnd::showMissionFailDialog() {
    const auto result = MissionFailedLayer::create();
    result->initMissionData(m_stage.mission());
    openDialog(m_stage.screen(), result, PlayZ::kResult);
}
