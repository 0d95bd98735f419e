/*
 * Fills a panel's row either with the boss layout or with goal nodes that pair each required
 * number with the finished one.
 */
#include "Classes/Play/results/MissedGoals.h"

#include "Classes/Mission/Mission.h"
#include "Classes/Widgets/GoalIcons.h"
#include "Classes/Widgets/GoalRow.h"
#include "engine/ui/Layout.h"

using namespace engine;

void showMissedGoals(Node& panel, const Mission& mission, std::string_view bossLayout) {
    const auto row = panel.get("required_Panel");
    // A boss level returns early, so its row gets no counted goals.
    if (mission.isKillBoss()) {
        row->addChild(loadLayout(bossLayout));
        return;
    }
    fillGoalRow(*row, mission, MissionFailRequiredNode::getNodeWidth(), [&mission](int kind, int required) {
        return MissionFailRequiredNode::create(kind, required, mission.finishUnitNums[kind]);
    });
}
