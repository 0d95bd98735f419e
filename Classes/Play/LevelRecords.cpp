/*
 * Turns a finished mission into a grade, a log line, statistics and the player's stored progress.
 * The functions keep no state of their own, so order is up to the caller: gradeBossFight changes
 * the mission and has to run before whatever reads the grade. The two reports tell boss levels
 * from classic ones and send nothing for other modes.
 */
#include "Classes/Play/LevelRecords.h"

#include "Classes/Mission/Mission.h"
#include "Classes/Player/Context.h"
#include "Classes/Services/StatHelper.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"

#include <cstdint>

using namespace engine;

namespace {

/// How near the goals that were missed came to being met.
StringMap describeShortfall(const Mission& mission) {
    // Goals that were met stay out of both sums, so they do not raise the percentage. With 20 of
    // 20 on one goal and 30 of 50 on another, 20 are missing of 50, which gives 60 percent.
    int missing = 0;
    int total = 0;
    for (const int kind : mission.getGoalKinds()) {
        const int required = mission.requiredUnitNums[kind];
        if (mission.finishUnitNums[kind] < required) {
            missing += required - mission.finishUnitNums[kind];
            total += required;
        }
    }
    // In whole numbers: in floats 59 of 100 came to 58, and one short of a big goal to 100.
    const std::int64_t percent = total > 0 ? std::int64_t{total - missing} * 100 / total : 0;
    return {{"TotalLeftNum", std::to_string(missing)}, {"FinishPercent", std::to_string(percent)}};
}

} // namespace

void gradeBossFight(Mission& mission, int movesLeft) {
    // With bought moves more may be left than the level gave.
    const double limit = mission.moveLimit;
    // With a limit of 25 and 5 moves left the grade is based on 25 / 20 * 100 = 125 percent, and
    // with none left on 100. If no fewer moves are left than the limit, the divisor would be zero
    // or negative, so the grade stays as it was.
    if (movesLeft < limit)
        mission.updateFinishGradeWithPercent(static_cast<float>(limit / (limit - movesLeft) * 100));
}

void logStanding(const Mission& mission) {
    log::info("Mission Grade {}, Mission Percent {}, Mission requiredNum {}, Mission Collected num {}",
              mission.getFinishGrade(), mission.getFinishPercent(), mission.getTotalRequireUnitNum(),
              mission.getFinishUnitNum());
}

void reportWin(const Mission& mission) {
    StatHelper& stats = StatHelper::getInstance();
    if (mission.isKillBoss())
        stats.logSuccessMissionKillBoss(mission.missionId, mission.getKillBossFinishPercent());
    else if (mission.missionMode == MissionMode::Classic)
        stats.logSuccessMission(mission.missionId, {{"finishBasicStep", std::to_string(mission.getFinishUseStepNum())},
                                                    {"finishGrade", std::to_string(mission.getFinishGrade())}});
}

void reportFailure(const Mission& mission) {
    StatHelper& stats = StatHelper::getInstance();
    if (mission.isKillBoss())
        stats.logFailedMissionKillBoss(mission.missionId, mission.getKillBossFinishPercent());
    else if (mission.missionMode == MissionMode::Classic)
        stats.logFailedMission(mission.missionId, describeShortfall(mission));
}

void storeWin(const Mission& mission) {
    Context& player = Context::getInstance();
    // Lives to the end of the function, so the grade, the score and the progress are all updated
    // while it is open.
    const KeyValueStore::Transaction transaction(store());
    // Mission ids are shifted down by one here: mission 1 is stored at index 0.
    player.updateMissionGrades(mission.missionId - 1, mission.getFinishGrade());
    player.updateMissionHighScores(mission.missionId - 1, mission.getFinishScore());
    // Progress grows by one level at a time: with 11 passed only mission 12 moves it on, and
    // replaying mission 5 leaves it alone.
    if (player.getWillPlayedMission() == player.getPassedMaxMission() + 1)
        player.setPassedMaxMission(player.getWillPlayedMission());
}
