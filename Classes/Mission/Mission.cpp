/*
 * Finds and loads levels by number, and keeps the results of the current play. Loading replaces
 * the definition only after the text has parsed, then resets the play data and works out the
 * difficulty bias from the player's history. During play, each batch of goal units updates the
 * total, and from it the percent, score and stars. Boss levels are complete at 100 percent, other
 * levels once each goal is met, so a surplus of one kind cannot stand in for another.
 */
#include "Classes/Mission/Mission.h"

#include "Classes/Mission/Saturate.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <cmath>
#include <numeric>

using namespace engine;

namespace {

// Two chapters of 10 levels and twelve of 15 make 200, which has to agree with `kChapterCount` and
// `kMissionCount`.
constexpr int kShortChapters = 2;
constexpr int kShortChapterLength = 10;
constexpr int kLongChapterLength = 15;

constexpr int kScorePerPercent = 100;
/// How far past three stars the progress bar is full.
constexpr float kPercentToFillBar = 50;

/// A player stuck on a level is helped a little more with each failure after these.
constexpr int kFailuresBeforeHelp = 10;

// Gives 0 for chapter 1, 20 for chapter 3, 35 for chapter 4 and 185 for chapter 14. The chapter
// must be at least 1.
int levelsBefore(int chapter) {
    const int shortOnes = std::min(chapter - 1, kShortChapters);
    return shortOnes * kShortChapterLength + (chapter - 1 - shortOnes) * kLongChapterLength;
}

/// The fill of the progress bar once the goals are met: it passes each star's mark at that star's target.
float fillForRatio(float ratio, const std::array<int, 3>& targets) {
    const auto& marks = Mission::kStarMarks;
    const float percent = ratio * 100;
    log::info("real calculated percent {}", percent);
    if (percent <= static_cast<float>(targets.front()))
        return ratio * marks.front();

    // With targets of 300, 400 and 500, 450 percent lies halfway between the last two and fills
    // the bar to 0.825. Equal targets cannot cause a division by zero: the percent is already
    // above `from` here, so the test against an equal `to` fails.
    for (std::size_t star = 1; star < targets.size(); ++star) {
        const auto from = static_cast<float>(targets[star - 1]);
        const auto to = static_cast<float>(targets[star]);
        if (percent <= to)
            return std::lerp(marks[star - 1], marks[star], (percent - from) / (to - from));
    }
    // With a last target of 500, 525 percent gives 0.95 and 550 gives 1. Beyond that the line
    // simply continues upward.
    return std::lerp(marks.back(), 1.f, (percent - static_cast<float>(targets.back())) / kPercentToFillBar);
}

} // namespace

ChapterLevel Mission::getMissionChapterLevel(int id) {
    if (!isMissionId(id))
        return {};
    int chapter = kChapterCount;
    // Walks down from the last chapter to the one that contains the number. It ends at chapter 1
    // at the latest, where 0 levels come before. Level 35 becomes chapter 3, level 15, and 36
    // becomes chapter 4, level 1.
    while (levelsBefore(chapter) >= id)
        --chapter;
    return {chapter, id - levelsBefore(chapter)};
}

int Mission::getMissionID(int chapter, int level) {
    // The level is not compared with the chapter's length: chapter 1, level 11 gives 11, the same
    // as chapter 2, level 1.
    return 1 <= chapter && chapter <= kChapterCount ? levelsBefore(chapter) + level : -1;
}

std::string Mission::getMissionPath(int id) {
    const auto [chapter, level] = getMissionChapterLevel(id);
    return fmt::format("missions/chapter{}level{}.txt", chapter, level);
}

bool Mission::LoadMission(int id) {
    if (!isMissionId(id))
        return false;
    const auto text = files().read(getMissionPath(id));
    if (!text)
        log::error("{}: {}", getMissionPath(id), text.error());
    return text && loadFromText(id, *text);
}

bool Mission::loadFromText(int id, std::string_view text) {
    if (!isMissionId(id))
        return false;
    auto definition = parseLevel(text, getMissionChapterLevel(id), getMissionPath(id));
    if (!definition) {
        log::error("{}", definition.error());
        return false;
    }
    // Assigns only the inherited definition, so the history, the chosen boosters and the best
    // results stay. Every failure has returned before this point.
    LevelDefinition::operator=(std::move(*definition));
    // Must be set before `clearPlayData`, which works out the bias for this number.
    missionId = id;
    m_rows = m_cols = kBoardSize;
    clearPlayData();
    return true;
}

void Mission::setPlayerHistory(const PlayerHistory* history) {
    m_history = history;
    calculateEasyHardP();
}

TileCode Mission::getTile(int row, int col) const {
    if (0 <= row && row < kBoardSize && 0 <= col && col < kBoardSize)
        return tileMap[row][col];
    log::error("getTile: row {}, column {} is outside the board", row, col);
    // 0 is the code of a hole, so cells outside the board look like gaps in it.
    return 0;
}

int Mission::getUnitWeightSum() const {
    return std::accumulate(weights.begin(), weights.end(), 0, saturatedSum);
}

std::vector<int> Mission::getGoalKinds() const {
    std::vector<int> kinds;
    for (int kind = 0; kind < GoalKind::kCount; ++kind)
        if (requiredUnitNums[kind] > 0)
            kinds.push_back(kind);
    return kinds;
}

int Mission::getKillBossSelectedConfigNum() const {
    const auto found = gameModeConfig.find(m_killBossSelectedConfig);
    return found == gameModeConfig.end() ? 1 : found->second;
}

void Mission::clearPlayData() {
    finishUnitNums = {};
    m_finishUnitNum = m_finishScore = m_finishGrade = m_finishPercent = m_killBossFinishPercent = 0;
    m_isInSuperTime = false;
    m_finishUseStepNum = 0;
    m_leftMoveNum = moveLimit;
    calculateEasyHardP();
}

void Mission::calculateEasyHardP() {
    easyP = hardP = 0;
    // Only the level right after the highest one passed can get a bias, and only while it has no
    // success on record. In all other cases both values stay 0.
    const bool isFrontier = m_history && m_history->getPassedMaxMission() + 1 == missionId;
    if (!isFrontier || m_history->getMissionSuccessCounter(missionId) > 0)
        return;

    // Up to 10 failures give no help, 11 give 6 and 13 give 18; from 27 on the help stays at 100.
    // The upper clamp also keeps the product below small.
    const int failures = std::clamp(m_history->getMissionFailCounter(missionId), kFailuresBeforeHelp, kMaxBias);
    const int help = std::min((failures - kFailuresBeforeHelp) * kEasyPPerFailure, kMaxBias);
    easyP = std::max(help, m_history->getMissionBaseEasyP(missionId));
    hardP = m_history->getMissionCalculatedHardP(missionId);
}

void Mission::updateIAPBoosterBeforeMission(int index, int count) {
    if (0 <= index && index < kBoosterSlots)
        iapBoostersBeforeMission[index] = count;
}

void Mission::addFinishUnitNum(int count) {
    m_finishUnitNum = saturatedSum(m_finishUnitNum, count);
    // The ratio counts units of all goals together, so it can pass 1 while some goal is still
    // unmet.
    const float ratio = getFinishRatio();
    const int percent = saturate(ratio * 100);

    if (isKillBoss()) {
        log::info("m_nTotalRequireUnitNum {}, m_nFinishUnitNum {}, percent {}", totalRequireUnitNum, m_finishUnitNum,
                  ratio);
        m_killBossFinishPercent = percent;
    }
    // On a level without a boss, the percent, and with it the score, is not raised until every
    // goal is met. If 30 units then stand against a total of 20, that is 150 percent and a score
    // of 15000.
    if (isKillBoss() || areGoalsMet()) {
        log::info("finish percent in Mission {}", percent);
        m_finishPercent = percent;
        awardStars(static_cast<float>(percent));
    }
    // Multiplied as a double because a large percent times 100 could overflow an int.
    m_finishScore = saturate(static_cast<double>(m_finishPercent) * kScorePerPercent);
}

void Mission::updateFinishGradeWithPercent(float percent) {
    if (isKillBoss())
        m_killBossFinishPercent = saturate(percent);
    awardStars(percent);
}

void Mission::setFinishUseStep(int step) {
    if (!std::exchange(m_isInSuperTime, true))
        m_finishUseStepNum = step;
}

bool Mission::isMissionCompleted() const {
    return isKillBoss() ? m_killBossFinishPercent >= 100 : areGoalsMet();
}

float Mission::getMissionFinishPercent() const {
    const float fill =
        isMissionCompleted() ? fillForRatio(getFinishRatio(), scoreTargets) : getGoalProgress() * kStarMarks.front();
    log::info("finish percent in getMissionFinishPercent {}", fill);
    return fill;
}

bool Mission::areGoalsMet() const {
    // Compares the two arrays kind by kind. Kinds with no required count pass, so a level without
    // goals is met from the start.
    return std::ranges::equal(requiredUnitNums, finishUnitNums,
                              [](int required, int collected) { return required <= 0 || collected >= required; });
}

float Mission::getGoalProgress() const {
    float sum = 0;
    int goals = 0;
    for (int kind = 0; kind < GoalKind::kCount; ++kind) {
        if (requiredUnitNums[kind] <= 0)
            continue;
        // Each share is capped at 1 so that a surplus cannot hide a shortage. With 20 of 10 and 1
        // of 4 collected, the mean is 0.625, which fills the bar to 0.3125.
        sum += std::min(static_cast<float>(finishUnitNums[kind]) / static_cast<float>(requiredUnitNums[kind]), 1.f);
        ++goals;
    }
    return goals > 0 ? sum / static_cast<float>(goals) : 0;
}

float Mission::getFinishRatio() const {
    // A level that asks for nothing counts as exactly met.
    return totalRequireUnitNum > 0 ? static_cast<float>(static_cast<double>(m_finishUnitNum) / totalRequireUnitNum) : 1;
}

// Relies on rising targets, since the last one reached decides: 450 percent against 300, 400 and
// 500 gives 2 stars. Below the first target the grade keeps its earlier value.
void Mission::awardStars(float percent) {
    for (std::size_t star = 0; star < scoreTargets.size(); ++star)
        if (percent >= static_cast<float>(scoreTargets[star]))
            m_finishGrade = static_cast<int>(star) + 1;
}
