/*
 * Moves progress between the local Context and the host's cloud save, and caches levels and scores
 * by profile id for the player and friends alike. Uploads start in saveGameLevelData, which fills
 * the caches before it calls the host. Downloads arrive in callBackUserDataGetSuccess, which
 * stores the level, then the scores, and uploads again if the merge asks for it. Data under the
 * connected player's own id also changes the Context; a friend's scores stay in the cache.
 */
#include "Classes/Services/ParseCloudHelper.h"

#include "Classes/Player/Context.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "platform/Host.h"
#include "platform/SocialPlugin.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kTotalLevelKey = "totalLevel";

std::string scoreKey(std::size_t level) {
    return fmt::format("L{}", level);
}

// The connection is tested first, since getCurrentUser is dereferenced right after it. While
// disconnected no id counts as the player's, not even the one that uploadTarget takes from the
// store.
bool isPlayer(const std::string& profileId) {
    return socialPlugin().isConnected() && socialPlugin().getCurrentUser()->profileId == profileId;
}

/// Empty when it is not known whose progress this is.
std::string uploadTarget() {
    // Without a session the id kept in the store is used, so progress can still be uploaded under
    // it. With a session but no user yet the result is empty, and saveGameLevelData then does
    // nothing.
    if (!socialPlugin().isSessionActive())
        return store().getString(kCurrentUserIdKey);
    const auto& user = socialPlugin().getCurrentUser();
    return user ? user->profileId : std::string();
}

} // namespace

void ParseCloudHelper::addFriendProfileId(const std::string& profileId) {
    m_friendProfileIds.push_back(profileId);
    // Marked before the request goes out, so that an answer is never overwritten by Requested.
    updateFriendDataState(profileId, RequestState::Requested);
    getUserGameData(profileId);
}

void ParseCloudHelper::getUserGameData(const std::string& profileId) {
    host().getUserGameData(profileId);
    log::info("ParseCloudHelper: getUserGameData end!");
}

int ParseCloudHelper::getUserMaxLevel(const std::string& profileId) const {
    const auto found = m_maxLevels.find(profileId);
    if (found == m_maxLevels.end())
        return 1;
    log::info("getUserMaxLevel MaxLevel, id={} data={}", profileId, found->second);
    return found->second;
}

int ParseCloudHelper::getUserHighScore(const std::string& profileId, int level) const {
    const auto found = m_highScores.find(profileId);
    // Levels count from 1 and the list from 0, so level 3 reads index 2. The search result is
    // tested first because the later conditions look inside it.
    const bool isKnown = found != m_highScores.end() && 1 <= level && level <= std::ssize(found->second);
    const int score = isKnown ? found->second[level - 1] : 0;
    log::info("===getUserHighScore, id={}, level={}, score={}", profileId, level, score);
    return score;
}

void ParseCloudHelper::saveGameLevelData() {
    const auto& context = Context::getInstance();
    if (const std::string target = uploadTarget(); !target.empty())
        saveUserGameData(target, context.getPassedMaxMission(), makeGameMap(context.getMissionHighScores()), {});
}

void ParseCloudHelper::saveUserGameData(const std::string& profileId, int passedMax, const StringMap& game,
                                        const StringMap& other) {
    const std::string gameJson = getJsonString(game);
    // The local copies are updated without waiting for the host, so the getters show the new
    // values even if the upload fails later.
    addUserGameLevelData(profileId, passedMax);
    // Merging is off because a merge can call saveGameLevelData, which would lead back here.
    addUserGameData(profileId, gameJson, false);
    host().saveUserGameData(profileId, passedMax, gameJson, getJsonString(other));
    log::info("ParseCloudHelper: saveUserGameData end!");
}

void ParseCloudHelper::saveUserFBAccountData(const std::string& profileId, const std::string& email) {
    host().saveUserFBAccountData(profileId, email);
    log::info("ParseCloudHelper: saveUserFBAccountData end!");
}

void ParseCloudHelper::addUserGameLevelData(const std::string& profileId, int level) {
    // 0 is valid and means that no level has been passed. A level out of range changes neither the
    // cache nor the Context, though callBackUserDataGetSuccess still goes on to the scores.
    if (level < 0 || level > Mission::kMissionCount) {
        log::warning("The cloud's level {} for {} does not exist", level, profileId);
        return;
    }
    m_maxLevels[profileId] = level;
    log::info("===addMaxLevelData, not find add one id={}, level={}, totolSize={}", profileId, level,
              m_maxLevels.size());

    auto& context = Context::getInstance();
    // Happens for a friend's profile as well as the player's; the stored level below is changed
    // only for the player.
    context.setIsFacebookLoginCoinGived(true);
    if (isPlayer(profileId))
        context.setStoredPassedMaxMission(level);
}

void ParseCloudHelper::addUserGameData(const std::string& profileId, const std::string& json, bool merge) {
    // Starts empty and stays so when the text cannot be read. The empty list still replaces the
    // cached one, and getUserHighScore then answers 0 for that profile.
    std::vector<int> scores;
    convertJsonStrToVec(json, scores);
    m_highScores[profileId] = scores;
    log::info("====addGameData, profileId={} gamedata={}, size={}", profileId, json, m_highScores.size());

    // When the synchronization reports true, the Context's scores are uploaded. That upload comes
    // back to this method with merge off, so it ends after one round.
    if (merge && isPlayer(profileId) && Context::getInstance().synchronizeHighScoreWithCloudData(scores))
        saveGameLevelData();
}

void ParseCloudHelper::giveGoldCoinAfterFirstLogin(const std::string& profileId) {
    log::info("ParseCloudHelper::giveGoldCoinAfterFirstLogin {}", profileId);
    if (!isPlayer(profileId))
        return;
    // The coins come before the upload, because the upload passes through addUserGameLevelData,
    // which marks the login coins as given.
    Context::getInstance().giveGoldCoinAfterFirstLogin();
    saveGameLevelData();
}

void ParseCloudHelper::callBackUserDataGetSuccess(const std::string& profileId, int maxLevel,
                                                  const std::string& gameJson) {
    log::info("The cloud has {} at level {}", profileId, maxLevel);
    // The level must go first: the scores may trigger an upload, and that upload reads the passed
    // level from the Context.
    addUserGameLevelData(profileId, maxLevel);
    addUserGameData(profileId, gameJson, true);
    updateFriendDataState(profileId, RequestState::Answered);
    // Posted last, so a listener that asks for the friend's level or scores finds them in place.
    if (!isPlayer(profileId))
        notifications().post(kCloudFriendDataNotification);
}

void ParseCloudHelper::callBackUserDataGetFail(const std::string& profileId) {
    log::info("The cloud has no data for {}", profileId);
    giveGoldCoinAfterFirstLogin(profileId);
}

void ParseCloudHelper::callBackUserDataSaveSuccess() {
    log::info("The upload to the cloud succeeded");
    auto& context = Context::getInstance();
    // The answer does not name the upload it belongs to, so this flag decides whether the account
    // now counts as collected.
    if (context.getIsCollectionFBAccount()) {
        context.setIsCollectionFBAccount(false);
        context.setIsFBAccountCollected(true);
    }
}

void ParseCloudHelper::callBackUserDataSaveFail() {
    log::warning("The upload to the cloud failed");
}

// Scores of 500, 0 and 300 become totalLevel "3", L1 "500" and L3 "300". Levels without a score
// are left out, and totalLevel preserves the length of the list.
StringMap ParseCloudHelper::makeGameMap(std::span<const int> scores) {
    StringMap game{{kTotalLevelKey, std::to_string(scores.size())}};
    for (std::size_t index = 0; index < scores.size(); ++index)
        if (scores[index] > 0)
            game[scoreKey(index + 1)] = std::to_string(scores[index]);
    return game;
}

bool ParseCloudHelper::convertJsonStrToVec(std::string_view json, std::vector<int>& scores) {
    const auto game = parseJsonObject(json);
    if (!game) {
        if (game.error() == kNotAnObject)
            log::info("rapidjson::Document is NULL, content={}", json);
        else
            log::info("convertJsonStrToVec parse error,error={},content={}", game.error(), json);
        return false;
    }

    // The clamp keeps a damaged count from reaching resize: -3 would turn into a huge unsigned
    // size, but gives an empty list instead.
    scores.resize(std::clamp(intMember(*game, kTotalLevelKey), 0, Mission::kMissionCount));
    for (std::size_t level = 1; level <= scores.size(); ++level) {
        const std::string longKey = fmt::format("Level{}", level);
        // Both key forms are read, and the long one wins: with Level7 and L7 present, Level7
        // counts. makeGameMap writes the short form only.
        scores[level - 1] = intMember(*game, game->contains(longKey) ? longKey : scoreKey(level));
    }
    return true;
}
