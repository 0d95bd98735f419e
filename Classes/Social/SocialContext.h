// The player's rank among friends on each level as it stood before the level was played. It is never saved.
#pragma once

#include "engine/core/Services.h"

#include <array>

class SocialContext : public engine::Singleton<SocialContext> {
public:
    void updateMissionRankScoreBeforePlayVec(int levelId, int rank, int /*score*/) {
        if (isLevel(levelId))
            m_ranks[static_cast<std::size_t>(levelId - 1)] = rank;
    }

    /// 0 when none was recorded.
    int getMissionRankBeforePlay(int levelId) const {
        return isLevel(levelId) ? m_ranks[static_cast<std::size_t>(levelId - 1)] : 0;
    }

private:
    static constexpr int kLevels = 200;

    static bool isLevel(int levelId) { return levelId >= 1 && levelId <= kLevels; }

    std::array<int, kLevels> m_ranks{};
};
