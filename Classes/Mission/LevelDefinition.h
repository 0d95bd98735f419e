// What a level file defines.
#pragma once

#include "Classes/Mission/MatrixDataHelper.h"
#include "Classes/Mission/UnitCode.h"
#include "engine/core/Result.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Only Classic and KillBoss have rules of their own.
enum class MissionMode { Classic = 1, KillBoss, Dropdown, Timelimit };

/// A level's chapter and its number within the chapter, both from 1.
struct ChapterLevel {
    int chapter = -1;
    int level = -1;

    bool operator==(const ChapterLevel&) const = default;
};

struct LevelDefinition {
    static constexpr int kBoardSize = 8;
    /// Indexed [row][column]; row 0 is the bottom of the board.
    using Grid = std::array<std::array<int, kBoardSize>, kBoardSize>;
    using GoalCounts = std::array<int, GoalKind::kCount>;

    MissionMode missionMode = MissionMode::Classic;
    int moveLimit = 6;
    /// The finish percent needed for one, two and three stars.
    std::array<int, 3> scoreTargets{300, 400, 500};
    int randomSeed = 0;

    Grid tileMap{};
    /// The starting piece of each cell, or UnitCode::kRandom.
    Grid spritesMap{};

    /// The codes of the pieces that the refill creates, and how often it picks each. The lists may differ in length.
    std::vector<int> dropKinds;
    std::vector<int> weights;
    int dropKindCount = 6;

    GoalCounts requiredUnitNums{};
    int totalRequireUnitNum = 0;
    /// A boss's settings by name.
    std::map<std::string, int> gameModeConfig;

    /// Skips a kind that cannot be a goal. A kind named twice keeps its last count, while both go into the total.
    void addGoal(int kind, int count);
};

/// Reads the text of a level file, which must say that it is the `expected` level. `path` goes into the error.
engine::Result<LevelDefinition> parseLevel(std::string_view text, ChapterLevel expected, std::string_view path);
