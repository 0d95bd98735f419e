// The record that holds most of what the game remembers about the player, and its stored form: decimal numbers
// separated by spaces, scrambled, in base64.
#pragma once

#include "Classes/Mission/Mission.h"
#include "Classes/Player/BuyItems.h"

#include <cstdint>

inline constexpr int kMaxLives = 5;
inline constexpr std::int64_t kSecondsPerDay = 86400;
inline constexpr std::array kBossLevels{10, 20, 35, 50, 65, 80, 95, 110, 125, 140, 155, 170, 185, 200};

/// The members are in the order in which they are stored. Times are seconds since the epoch.
struct ContextSaveBlob {
    /// Indexed by level id - 1.
    using PerLevel = std::array<int, Mission::kMissionCount>;
    using PerItem = std::array<int, kBuyItemTypeCount>;

    int m_lives = kMaxLives;
    /// Lives cost nothing until then.
    std::int64_t m_lifeInfiniteEnd = 0;
    std::int64_t m_lastLifeChangeTime = 0;
    int m_goldCoin = 0;
    int m_passedMaxMission = 0;
    /// 0 at first, 1 once cloud data was seen, or the coins paid for the first login.
    int m_facebookLoginCoinGived = 0;
    bool m_isAdAllowed = true;
    bool m_isFBAccountCollected = false;
    std::int64_t m_lastExitGameTime = 0;
    PerLevel m_missionGrades{};
    PerLevel m_missionFailCounter{};
    PerLevel m_missionSuccessCounter{};
    PerLevel m_missionBaseEasyP{};
    PerLevel m_missionCalculatedHardP{};
    PerLevel m_missionHighScores{};
    /// Owned units by item type.
    std::map<int, int> m_propsPurchased;
    PerItem m_propsActived{};
    PerItem m_propGived{};
    PerItem m_propsUnlockShowed{};
    PerLevel m_missionTypes = defaultMissionTypes();
    std::map<int, int> m_guideShowMap;

    std::string toText() const;
    /// False when the text ends early or is damaged; what came before the damage is kept. Values that cannot be
    /// right at the time `now` are repaired.
    bool readText(std::string_view text, std::int64_t now);

    static std::string seal(std::string text);
    /// Empty when the data is not base64.
    static std::string unseal(std::string_view data);
    static PerLevel defaultMissionTypes();

    bool operator==(const ContextSaveBlob&) const = default;
};
