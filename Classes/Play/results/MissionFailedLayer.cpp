/*
 * Sets up the screen of a lost level and books the loss. initMissionData() changes the player's
 * record as well as the panel, so call it once per loss: a second call would count the failure
 * again.
 */
#include "Classes/Play/results/MissionFailedLayer.h"

#include "Classes/Play/results/MissedGoals.h"
#include "Classes/Player/Context.h"

bool MissionFailedLayer::init() {
    initResultScreen("LevelFailed.ExportJson", FacebookPanelType::MissionFail);
    bindButton("close", [this] { leave(); });
    bindButton("button_again", [this] { retryClicked(); });
    return true;
}

void MissionFailedLayer::initMissionData(const Mission& mission) {
    showLevelNumber(mission.missionId);
    showMissedGoals(getPanel(), mission, "MonsterDescNode_1.ExportJson");
    Context::getInstance().useLife();
    Context::getInstance().addMissionFailCounter(mission.missionId);
}
