/*
 * Plays out what follows a level once the map is in view: the result on the level's node, the
 * hero's walk to the next one, and then the offer to play it. enter starts this, and a walk
 * carries on through callbacks, from openWithBurst to finishWalk to playNextMission. Progress from
 * the cloud may come at any moment and takes its own path, which m_isWalking holds off until the
 * walk is over.
 */
#include "Classes/Map/PostLevelFlow.h"

#include "Classes/Dialogs/SmallDialogs.h"
#include "Classes/Map/MapOrder.h"
#include "Classes/Map/WorldMap.h"
#include "Classes/Player/Context.h"
#include "Classes/Services/PlatFormUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/ui/MessageBox.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kLastLevel = Mission::kMissionCount;
/// How long the level that has just opened is left to be admired.
constexpr float kOpeningTime = 1.6f;

Context& player() {
    return Context::getInstance();
}

} // namespace

void PostLevelFlow::enter() {
    m_cloudObserver =
        notifications().observe(kCloudMaxLevelNotification, [this] { parseUpdateStateAfterGetMaxLevelSuccess(); });
    updateIsAnimatingState(false);
    updateClouds();

    const Mission* mission = player().getCurrentMission();
    if (!mission) {
        if (player().getPassedMaxMission() >= kLastLevel)
            m_world.jumpMapView(kLastLevel);
        return;
    }

    const int willPlay = player().getWillPlayedMission();
    // After the last level the number to play may lie past the end of the map, so the view is
    // capped, and the test below then ends the visit with nothing to open.
    m_world.jumpMapView(std::min(willPlay, kLastLevel));
    const float starTime = updateMissionNode(*mission);
    if (willPlay > kLastLevel) {
        markPassedLevels();
        return;
    }

    // Where the clouds lift, the hero does not wait for the stars.
    const float wait = mission->missionId == WorldMap::kLastLevelBelowClouds ? 0 : starTime;
    // A retry puts the walk off until its panel is closed. Without a life there is no panel, and so no putting off.
    const bool isRetrying = player().getIsRetryMission() && m_starter.beginPlayMission();
    const bool hasWalked = !isRetrying && checkNextMissionState(wait);
    // This cannot cut short a walk just begun: the current mission is then the passed level or the
    // one after it, so openFrontier is not reached from here.
    checkSynedMaxMission();
    // checkRate stands first so that it is asked whether or not there was a walk. A prompt takes
    // the place of the next level's panel here, and after a walk finishWalk sees to that panel.
    if (!checkRate() && !hasWalked)
        playNextMission(willPlay, false);
}

float PostLevelFlow::updateMissionNode(const Mission& mission) {
    const int level = mission.missionId;
    MapMissionNode* node = m_world.getNode(level);
    if (!node || !mission.isMissionCompleted())
        return 0;

    const int passed = player().getPassedMaxMission();
    // With level 12 as the highest passed, a replay of 9 is redrawn at once from the saved score.
    // Level 12 itself plays its stars only while the hero still stands on it.
    if (level < passed || (level == passed && !node->getIsHeroIn())) {
        node->initNodeWithInfo(MissionNodeState::Passed, player().getMissionHighScoreByID(level),
                               player().getMissionGradeByID(level));
        return 0;
    }
    updateIsAnimatingState(true);
    const float seconds = node->reFinishMission(level, mission.getFinishGrade());
    m_screen.after(seconds, [this] { updateIsAnimatingState(false); });
    return seconds;
}

bool PostLevelFlow::checkNextMissionState(float wait) {
    const Mission* mission = player().getCurrentMission();
    const int passed = player().getPassedMaxMission();
    const MapMissionNode* node = m_world.getNode(passed);
    const MapMissionNode* next = m_world.getNode(passed + 1);
    // A walk needs the newest passed level to be current and the next one still locked. Once that
    // one is open, further calls do nothing, so a cancelled replay may ask again.
    if (!mission || mission->missionId != passed || !node || node->isLocked() || !next || !next->isLocked())
        return false;
    log::info("MapLayer:: activeNextMission");
    return activeNextMission(wait, passed + 1);
}

bool PostLevelFlow::activeNextMission(float wait, int level) {
    MapMissionNode& node = *m_world.getNode(level);
    if (node.getIsHeroIn())
        return false;
    // Set before the hero leaves, so that cloud news on the way is held back. It stays up through
    // the burst and the pause after it, until finishWalk.
    m_isWalking = true;
    m_starter.loadMissionByMissionNum(level);
    m_world.walkHero(node, wait, [this, &node] { openWithBurst(node); });
    m_world.scrollMapView(level);
    return true;
}

void PostLevelFlow::openWithBurst(MapMissionNode& node) {
    node.setMissionNodeState(MissionNodeState::Open);
    node.playActiveEffect();
    m_world.showCurrentMissionEffect(node.getPosition());
    m_screen.after(kOpeningTime, [this, level = node.getMissionNum()] { finishWalk(level); });
}

void PostLevelFlow::finishWalk(int level) {
    // Lowered first, because the cloud handler called below returns at once while it is set.
    m_isWalking = false;
    // The cloud may have passed this very level while the hero was on his way to it.
    if (player().getPassedMaxMission() >= level)
        parseUpdateStateAfterGetMaxLevelSuccess();
    playNextMission(level, true);
}

void PostLevelFlow::playNextMission(int level, bool checksBoosters) {
    updateIsAnimatingState(false);
    // Boosters are looked for only after a walk, when a level has just opened, and an announcement
    // takes the place of the panel.
    if ((checksBoosters && announceBooster(level)) || !player().getIsPlayNextMission())
        return;
    if (m_starter.loadMissionByMissionNum(level))
        m_starter.beginPlayMission();
    else
        showMessageBox("Mission configuration file is changed unexpectedly!", "Alert");
}

bool PostLevelFlow::announceBooster(int level) {
    // The first match in the order of kPreLevelBoosters wins. A booster the player already holds
    // is passed over.
    const auto booster = std::ranges::find_if(kPreLevelBoosters, [level](BuyItemType type) {
        return player().isMissionBoosterFirstUnLock(type, level) && player().getPropCount(type) <= 0;
    });
    if (booster == kPreLevelBoosters.end())
        return false;
    openDialog(m_screen, BoosterUnLockDialog::create(), MapOrder::kBoosterUnlocked)->initBoosterItem(*booster);
    return true;
}

bool PostLevelFlow::checkRate() {
    if (!player().getIsRateAllowed() || !PlatFormUtil::getInstance().isRateAppAllowed())
        return false;
    openDialog(m_screen, RateDialog::create(), MapOrder::kPrompt);
    log::info("Show Rate dilaog");
    player().setIsRateShowedAfterOpenGame(true);
    return true;
}

// A level that the cloud has passed has no walk to come, so the next one opens even if this one is current.
void PostLevelFlow::parseUpdateStateAfterGetMaxLevelSuccess() {
    // The news is put off: finishWalk calls this again if the passed level has reached the one he
    // walked to.
    if (m_isWalking)
        return;
    checkSynedMaxMission();
    // checkSynedMaxMission may have opened it already. The hero then stands there and this call
    // changes nothing.
    openFrontier();
}

void PostLevelFlow::checkSynedMaxMission() {
    log::info("MapLayer::checkSynedMaxMission ");
    updateClouds();
    markPassedLevels();

    const Mission* mission = player().getCurrentMission();
    const int passed = player().getPassedMaxMission();
    if (mission)
        log::info("MapLayer::checkSynedMaxMission tmaxmission={}, currentmission={}", passed, mission->missionId);
    // When the current level is the highest passed one, its walk may still be to come, so the next
    // level is left locked.
    if (!mission || mission->missionId < passed)
        openFrontier();
}

void PostLevelFlow::updateClouds() {
    if (player().getPassedMaxMission() >= WorldMap::kLastLevelBelowClouds)
        m_world.hideClouds();
}

void PostLevelFlow::markPassedLevels() {
    for (int level = player().getPassedMaxMission(); level >= 1; --level)
        if (MapMissionNode* node = m_world.getNode(level);
            node && node->getMissionNodeState() != MissionNodeState::Passed)
            node->setMissionNodeState(MissionNodeState::Passed);
}

void PostLevelFlow::openFrontier() {
    // With 20 levels passed this is node 21, and with all passed it stays on the last node.
    MapMissionNode* node = m_world.getNode(std::min(player().getPassedMaxMission() + 1, kLastLevel));
    if (!node || node->getIsHeroIn())
        return;
    log::info("MapLayer::checkSynedMaxMission active next mission");
    // A node that is already open or passed keeps its state, and only the hero moves.
    if (node->isLocked())
        node->setMissionNodeState(MissionNodeState::Open);
    m_world.placeHero(*node);
}
