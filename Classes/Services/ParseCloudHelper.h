// The bridge to the host's cloud save, which is keyed by social profile id. It uploads the player's progress, merges
// what comes back into the player's state, and keeps the friends' progress for the screens that show it.
#pragma once

#include "Classes/Services/StringMap.h"
#include "engine/core/Services.h"

#include <span>
#include <vector>

/// Posted when the progress of someone other than the player has arrived.
inline constexpr std::string_view kCloudFriendDataNotification = "ParseCloud_Data_Friend";

class ParseCloudHelper : public engine::Singleton<ParseCloudHelper> {
public:
    enum class RequestState { Requested, Answered };

    /// Also asks for the friend's data.
    void addFriendProfileId(const std::string& profileId);
    void clearFriendProfileId() { m_friendProfileIds.clear(); }
    void updateFriendDataState(const std::string& profileId, RequestState state) { m_friendStates[profileId] = state; }
    void getUserGameData(const std::string& profileId);

    /// 1 for a profile of which nothing is known.
    int getUserMaxLevel(const std::string& profileId) const;
    /// 0 when it is not known.
    int getUserHighScore(const std::string& profileId, int level) const;

    /// Uploads the player's progress under the id of whoever is, or last was, logged in.
    void saveGameLevelData();
    void saveUserGameData(const std::string& profileId, int passedMax, const StringMap& game, const StringMap& other);
    void saveUserFBAccountData(const std::string& profileId, const std::string& email);
    /// The level goes up with the game data, so there is nothing left to do here.
    void saveUserPassedMaxMission(const std::string& /*profileId*/, int /*level*/) {}

    void addUserGameLevelData(const std::string& profileId, int level);
    void addUserGameData(const std::string& profileId, const std::string& json, bool merge);
    void giveGoldCoinAfterFirstLogin(const std::string& profileId);

    // The host's answers, on the engine's thread.
    void callBackUserDataGetSuccess(const std::string& profileId, int maxLevel, const std::string& gameJson);
    /// The cloud has no data for this profile.
    void callBackUserDataGetFail(const std::string& profileId);
    void callBackUserDataSaveSuccess();
    void callBackUserDataSaveFail();

    // The cloud's form of the best scores, which are indexed by level - 1.
    static StringMap makeGameMap(std::span<const int> scores);
    static std::string getJsonString(const StringMap& map) { return toJsonObject(map); }
    /// False, leaving `scores` alone, unless the text is a JSON object.
    static bool convertJsonStrToVec(std::string_view json, std::vector<int>& scores);

private:
    std::vector<std::string> m_friendProfileIds;
    std::map<std::string, RequestState> m_friendStates;
    std::map<std::string, std::vector<int>> m_highScores;
    std::map<std::string, int> m_maxLevels;
};
