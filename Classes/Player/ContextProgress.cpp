// How far the player has come, the results of each level, and the difficulty that follows from them.
#include "Classes/Mission/Saturate.h"
#include "Classes/Player/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/core/WallClock.h"

using namespace engine;

namespace {

/// A player who returns after a long absence finds the next levels a little easier.
constexpr std::int64_t kLongAbsence = 3 * kSecondsPerDay;
constexpr int kWelcomeBackLevels = 2;
constexpr int kWelcomeBackEasyP = 12;

/// From this level on, a run of levels without a failure makes the next one harder.
constexpr int kFirstHardenedAfter = 20;
// Must not exceed kFirstHardenedAfter: calculateMissionBaseHardP steps back this many entries from
// the highest level passed, and would otherwise run off the front of the table.
constexpr int kFlawlessRun = 10;
constexpr int kHardPStep = 10;
// Relief starts with the failure after this many, so the fifth is the first to lower HardP.
constexpr int kFailuresBeforeRelief = 4;

// Level ids start at 1 and table slots at 0, so level 1 is in slot 0. An id that names no level
// reads nothing and gives 0.
int valueFor(const ContextSaveBlob::PerLevel& table, int missionId) {
    return Mission::isMissionId(missionId) ? table[missionId - 1] : 0;
}

bool isMissionIndex(int index) {
    return 0 <= index && index < Mission::kMissionCount;
}

// Saturates first and then clamps, so a step can neither wrap nor leave the range: 5 with a step
// of -10 gives 0.
int stepBias(int bias, int step) {
    return std::clamp(saturatedSum(bias, step), 0, Mission::kMaxBias);
}

} // namespace

void Context::setPassedMaxMission(int missionId) {
    // A level beyond the last would pass for tampering at the next launch.
    const int passed = std::min(missionId, Mission::kMissionCount);
    // The highest level the cloud has reported takes part too, so a lower local result cannot undo
    // it.
    m_record.m_passedMaxMission = std::max({m_record.m_passedMaxMission, passed, m_storedPassedMaxMission});
    Save();
}

void Context::setStoredPassedMaxMission(int missionId) {
    // A report lower than an earlier one, or beyond the last level, is dropped. An equal one goes
    // on, and raises the record if that is still behind.
    if (missionId < m_storedPassedMaxMission || missionId > Mission::kMissionCount)
        return;
    m_storedPassedMaxMission = missionId;
    if (m_record.m_passedMaxMission >= missionId)
        return;

    log::info("更新本地的PassedMaxMission {}, {}", m_record.m_passedMaxMission, missionId);
    setPassedMaxMission(missionId);
    // Posted after the record has been raised and saved, so a listener that asks for the highest
    // level gets the new one.
    notifications().post(kCloudMaxLevelNotification);
}

int Context::getMissionGradeByID(int missionId) const {
    return valueFor(m_record.m_missionGrades, missionId);
}

int Context::getMissionHighScoreByID(int missionId) const {
    return valueFor(m_record.m_missionHighScores, missionId);
}

int Context::getMissionTypeByID(int missionId) const {
    return valueFor(m_record.m_missionTypes, missionId);
}

bool Context::isBossMission(int missionId) const {
    return getMissionTypeByID(missionId) == static_cast<int>(MissionMode::KillBoss);
}

void Context::updateMissionGrades(int index, int stars) {
    keepBest(m_record.m_missionGrades, index, stars);
}

void Context::updateMissionHighScores(int index, int score) {
    keepBest(m_record.m_missionHighScores, index, score);
}

void Context::keepBest(ContextSaveBlob::PerLevel& results, int index, int result) {
    if (!isMissionIndex(index))
        return;
    // Saves even when the old result stands.
    results[index] = std::max(results[index], result);
    Save();
}

void Context::updateMissionTypes(int index, MissionMode mode) {
    if (!isMissionIndex(index))
        return;
    m_record.m_missionTypes[index] = static_cast<int>(mode);
    Save();
}

bool Context::synchronizeHighScoreWithCloudData(const std::vector<int>& scores) {
    auto& best = m_record.m_missionHighScores;
    // The copy is what shows whether anything improved, so that the record is saved once at most,
    // and not at all without a gain.
    const auto before = best;
    // Only the levels that both lists have are compared; the cloud's list may be shorter or
    // longer. Better local scores stay as they are.
    for (std::size_t index = 0; index < std::min(scores.size(), best.size()); ++index)
        best[index] = std::max(best[index], scores[index]);
    if (best == before)
        return false;
    Save();
    return true;
}

int Context::getMissionFailCounter(int missionId) const {
    return valueFor(m_record.m_missionFailCounter, missionId);
}

int Context::getMissionSuccessCounter(int missionId) const {
    return valueFor(m_record.m_missionSuccessCounter, missionId);
}

int Context::getMissionBaseEasyP(int missionId) const {
    return valueFor(m_record.m_missionBaseEasyP, missionId);
}

int Context::getMissionCalculatedHardP(int missionId) const {
    return valueFor(m_record.m_missionCalculatedHardP, missionId);
}

// Does not save; that is left to the caller. An id past the last level is ignored, which
// calculateMissionBaseEasyP relies on near the end of the game.
void Context::setMissionBaseEasyP(int missionId, int value) {
    if (Mission::isMissionId(missionId))
        m_record.m_missionBaseEasyP[missionId - 1] = value;
}

void Context::addMissionFailCounter(int missionId) {
    if (!Mission::isMissionId(missionId))
        return;
    int& failures = m_record.m_missionFailCounter[missionId - 1];
    int& easyP = m_record.m_missionBaseEasyP[missionId - 1];
    int& hardP = m_record.m_missionCalculatedHardP[missionId - 1];

    failures = saturatedSum(failures, 1);
    // Failures add only to an ease that is already there. A level at 0 stays at 0, however often
    // it is failed.
    if (easyP > 0)
        easyP = stepBias(easyP, Mission::kEasyPPerFailure);
    // The count covers all failures of the level, as a win does not reset it. With HardP at 20,
    // the fifth failure brings it to 10 and the sixth to 0.
    if (failures > kFailuresBeforeRelief)
        hardP = stepBias(hardP, -kHardPStep);
    Save();
}

void Context::addMissionSuccessCounter(int missionId) {
    if (!Mission::isMissionId(missionId))
        return;
    int& wins = m_record.m_missionSuccessCounter[missionId - 1];
    wins = saturatedSum(wins, 1);
    // A win ends the ease for this level, and since failures raise only a value above 0, later
    // ones do not bring it back.
    setMissionBaseEasyP(missionId, 0);
    // Only a win on the highest level passed counts, so replays of earlier levels leave the next
    // one alone. For a newly won level, setPassedMaxMission must have run before this.
    if (missionId == m_record.m_passedMaxMission && missionId >= kFirstHardenedAfter)
        calculateMissionBaseHardP();
    Save();
}

void Context::calculateMissionBaseHardP() {
    const int passed = m_record.m_passedMaxMission;
    // After the last level there is no next one to harden, and the write below would fall outside
    // the table.
    if (!Mission::isMissionId(passed + 1))
        return;
    // With 25 levels passed, the ten entries before this point are levels 16 to 25. One failure in
    // any of them breaks the run, even if the level was won afterwards.
    const auto runEnd = m_record.m_missionFailCounter.begin() + passed;
    const bool isFlawless = std::none_of(runEnd - kFlawlessRun, runEnd, [](int failures) { return failures > 0; });
    // Slot `passed` belongs to the next level. It builds on the HardP of the level just passed,
    // not on its own old value, so winning the same level again does not pile up steps: from 10, a
    // flawless run gives 20 each time, and a broken one carries the 10 over.
    m_record.m_missionCalculatedHardP[passed] =
        stepBias(getMissionCalculatedHardP(passed), isFlawless ? kHardPStep : 0);
}

void Context::calculateMissionBaseEasyP() {
    if (m_record.m_lastExitGameTime > wallClock().seconds() - kLongAbsence)
        return;
    // The message says that the player has been away for more than 3 days and that the first 2
    // levels are made easier.
    log::info("用户3天以上没有玩，刚开始的2关难度降低");
    // With 30 levels passed, levels 31 and 32 are set to 12, replacing any ease they had.
    for (int ahead = 1; ahead <= kWelcomeBackLevels; ++ahead)
        setMissionBaseEasyP(m_record.m_passedMaxMission + ahead, kWelcomeBackEasyP);
}
