// One level: what its file defines, and the running results of the current play.
#pragma once

#include "Classes/Mission/LevelDefinition.h"

/// What a level needs to know of the player's past to tune its difficulty.
class PlayerHistory {
public:
    virtual ~PlayerHistory() = default;

    virtual int getPassedMaxMission() const = 0;
    virtual int getMissionFailCounter(int missionId) const = 0;
    virtual int getMissionSuccessCounter(int missionId) const = 0;
    virtual int getMissionBaseEasyP(int missionId) const = 0;
    virtual int getMissionCalculatedHardP(int missionId) const = 0;
};

/// To make one by hand: fill in the definition, name the goals with `addGoal`, then call `clearPlayData`.
class Mission : public LevelDefinition {
public:
    static constexpr int kMissionCount = 200;
    static constexpr int kChapterCount = 14;
    /// One for each kind of item that can be bought.
    static constexpr int kBoosterSlots = 11;
    /// The top of the scale of `easyP` and `hardP`, and what one more failure adds to the first.
    static constexpr int kMaxBias = 100;
    static constexpr int kEasyPPerFailure = 6;
    /// How full the progress bar is at one, two and three stars.
    static constexpr std::array<float, 3> kStarMarks{0.5f, 0.75f, 0.9f};

    static constexpr int getMissionCount() { return kMissionCount; }
    static constexpr bool isMissionId(int id) { return 1 <= id && id <= kMissionCount; }
    /// (-1, -1) for a number that names no level.
    static ChapterLevel getMissionChapterLevel(int id);
    /// -1 for a chapter that does not exist.
    static int getMissionID(int chapter, int level);
    static std::string getMissionPath(int id);

    /// A failure is logged and leaves this object as it was.
    bool LoadMission(int id);
    bool loadFromText(int id, std::string_view text);
    /// The history must outlive this object. Without one the level is neither eased nor hardened.
    void setPlayerHistory(const PlayerHistory* history);

    bool isKillBoss() const { return missionMode == MissionMode::KillBoss; }
    TileCode getTile(int row, int col) const;
    int getSpriteInitialIndex(int row, int col) const { return spritesMap[row][col]; }
    int getUnitWeightSum() const;
    /// The kinds that have a required count, ascending.
    std::vector<int> getGoalKinds() const;
    /// The boss setting in use, or 1.
    int getKillBossSelectedConfigNum() const;

    /// Makes ready for a new play. The boosters chosen stay.
    void clearPlayData();
    void calculateEasyHardP();
    void updateIAPBoosterBeforeMission(int index, int count);
    /// Scores goal units, which the caller has already added to their kind's entry of `finishUnitNums`.
    void addFinishUnitNum(int count);
    void updateFinishGradeWithPercent(float percent);
    /// Marks the start of super time after this many moves; only the first call of a play counts.
    void setFinishUseStep(int step);
    bool isMissionCompleted() const;
    /// How full the progress bar is. Unmet goals fill it up to the first star mark; it may pass 1.
    float getMissionFinishPercent() const;

    int getTotalRequireUnitNum() const { return totalRequireUnitNum; }
    void setTotalRequireUnitNum(int value) { totalRequireUnitNum = value; }
    int getFinishUnitNum() const { return m_finishUnitNum; }
    void setFinishUnitNum(int value) { m_finishUnitNum = value; }
    int getFinishScore() const { return m_finishScore; }
    void setFinishScore(int value) { m_finishScore = value; }
    int getFinishGrade() const { return m_finishGrade; }
    void setFinishGrade(int value) { m_finishGrade = value; }
    int getFinishPercent() const { return m_finishPercent; }
    void setFinishPercent(int value) { m_finishPercent = value; }
    int getFinishBestScore() const { return m_finishBestScore; }
    void setFinishBestScore(int value) { m_finishBestScore = value; }
    int getFinishBestGrade() const { return m_finishBestGrade; }
    void setFinishBestGrade(int value) { m_finishBestGrade = value; }
    int getFinishBestPercent() const { return m_finishBestPercent; }
    void setFinishBestPercent(int value) { m_finishBestPercent = value; }
    int getKillBossFinishPercent() const { return m_killBossFinishPercent; }
    void setKillBossFinishPercent(int value) { m_killBossFinishPercent = value; }
    int getFinishUseStepNum() const { return m_finishUseStepNum; }
    void setFinishUseStepNum(int value) { m_finishUseStepNum = value; }
    bool getIsInSuperTime() const { return m_isInSuperTime; }
    void setIsInSuperTime(bool value) { m_isInSuperTime = value; }
    int getLeftMoveNum() const { return m_leftMoveNum; }
    void setLeftMoveNum(int value) { m_leftMoveNum = value; }
    int getRows() const { return m_rows; }
    void setRows(int value) { m_rows = value; }
    int getCols() const { return m_cols; }
    void setCols(int value) { m_cols = value; }
    const std::string& getKillBossSelectedConfig() const { return m_killBossSelectedConfig; }
    void setKillBossSelectedConfig(std::string name) { m_killBossSelectedConfig = std::move(name); }

    int missionId = 0;
    /// The refill's bias for and against the player, from 0 to 100.
    int easyP = 0;
    int hardP = 0;
    /// Collected in this play, by goal kind.
    GoalCounts finishUnitNums{};
    /// How many of each booster the player brings into the level, by item type.
    std::array<int, kBoosterSlots> iapBoostersBeforeMission{};

private:
    bool areGoalsMet() const;
    /// The mean share collected of each goal, from 0 to 1.
    float getGoalProgress() const;
    float getFinishRatio() const;
    void awardStars(float percent);

    const PlayerHistory* m_history = nullptr;
    int m_finishUnitNum = 0;
    int m_finishScore = 0;
    int m_finishGrade = 0;
    /// 100 when the goals are exactly met.
    int m_finishPercent = 0;
    int m_finishBestScore = 0;
    int m_finishBestGrade = 0;
    int m_finishBestPercent = 0;
    int m_killBossFinishPercent = 0;
    int m_finishUseStepNum = 0;
    bool m_isInSuperTime = false;
    int m_leftMoveNum = 0;
    int m_rows = kBoardSize;
    int m_cols = kBoardSize;
    std::string m_killBossSelectedConfig;
};
