// The player's rank among friends on each level as it stood before the level was played. It is never saved.
#pragma once

#include "Classes/Mission/Mission.h"
#include "engine/core/Services.h"

#include <array>

class SocialContext : public engine::Singleton<SocialContext> {
public:
    void updateMissionRankScoreBeforePlayVec(int levelId, int rank, int /*score*/) {
        if (Mission::isMissionId(levelId))
            m_ranks[levelId - 1] = rank;
    }

    /// 0 when none was recorded.
    int getMissionRankBeforePlay(int levelId) const { return Mission::isMissionId(levelId) ? m_ranks[levelId - 1] : 0; }

private:
    std::array<int, Mission::kMissionCount> m_ranks{};
};
