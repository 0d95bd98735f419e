/*
 * Builds the game's analytics events and hands them to FlurryHelper as a name with text
 * parameters. Most operations go through sendForLevel or sendForProgress, which add the level or
 * the progress to the parameters, and these end in send. Nothing is kept here; the booster counts
 * live in the Context.
 */
#include "Classes/Services/StatHelper.h"

#include "Classes/Player/Context.h"
#include "Classes/Services/CoinPacks.h"
#include "Classes/Services/FlurryHelper.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

void send(const std::string& event, const StringMap& params) {
    FlurryHelper::getInstance().logEventWithParamsMap(event, params);
}

// The map is taken by value, so adding to it never touches the caller's copy. emplace leaves an
// existing key alone: if the caller already gave LevelID "5", a level of 7 does not replace it.
void sendForLevel(const std::string& event, int level, StringMap params = {}) {
    params.emplace("LevelID", std::to_string(level));
    send(event, params);
}

// Works as sendForLevel does, but under PassedMaxID. The number goes out as given, so a caller
// that means the next level must add the 1 itself.
void sendForProgress(const std::string& event, int passedMax, StringMap params = {}) {
    params.emplace("PassedMaxID", std::to_string(passedMax));
    send(event, params);
}

} // namespace

// FlurryHelper calls this for each event with a parameter map, so the JSON in the log is exactly
// the text that the host receives.
std::string StatHelper::getJsonString(const StringMap& params) {
    std::string json = toJsonObject(params);
    log::info("Json String is :{}", json);
    return json;
}

void StatHelper::logEnterFirstPage(int passedMax) {
    sendForProgress("EnterFirstPage", passedMax);
}

void StatHelper::logEnterMapPage(int passedMax) {
    sendForProgress("EnterMapPage", passedMax);
}

void StatHelper::logWillPlayMission(int level) {
    sendForLevel("WillPlayMission", level);
}

void StatHelper::logPlayMission(int level) {
    sendForLevel("PlayMission", level);
}

void StatHelper::logIAPBoosterWhenPlayGame(int level, std::string_view name, int number) {
    sendForLevel("BoosterUseInfo", level,
                 {{"boosterName", std::string(name)}, {"boosterNumber", std::to_string(number)}});
}

void StatHelper::countInLevelBoosterUse(int level, BuyItemType type) {
    // The type is used below as an index into the name table, so any other value has to leave
    // here, before something is counted.
    if (!isBuyItemType(type))
        return;
    auto& context = Context::getInstance();
    // Counted before the gift question is asked, so the answer already takes this use into
    // account.
    context.addIAPBoosterUseCountNum(type, 1);
    const std::string name(g_buyItemNameArray[type]);
    // A gift differs from a paid use only in the name, which gets " Gift" at its end. The number
    // is 1 because each call reports a single use.
    logIAPBoosterWhenPlayGame(level, context.isUseIAPBoosterGift(type) ? name + " Gift" : name, 1);
}

void StatHelper::logFailedMission(int level, StringMap params) {
    sendForLevel("MissionFail", level, std::move(params));
}

// The percentage is sent as bare digits, so 40 becomes "40" without a sign.
void StatHelper::logFailedMissionKillBoss(int level, int percent) {
    sendForLevel("MissionKillBossFail", level, {{"percent", std::to_string(percent)}});
}

void StatHelper::logSuccessMission(int level, StringMap params) {
    sendForLevel("MissionSuccess", level, std::move(params));
}

void StatHelper::logSuccessMissionKillBoss(int level, int percent) {
    sendForLevel("MissionKillBossSuccess", level, {{"percent", std::to_string(percent)}});
}

void StatHelper::logQuitMissionByMenu(int level, StringMap params) {
    sendForLevel("QuitMissionDirectly", level, std::move(params));
}

void StatHelper::logEasyPHardP(int level, StringMap params) {
    sendForLevel("MissionEasyPHardP", level, std::move(params));
}

// Shares PassedMaxID with the page events, but its caller passes the level after the last one
// passed: 13 when 12 are done.
void StatHelper::logClickBuyCoin(int passedMaxPlusOne, StringMap params) {
    sendForProgress("PlanBuyCoin", passedMaxPlusOne, std::move(params));
}

// Calls send directly, because sendForProgress would add its own spelling of the key. The price
// goes out as formatted text, such as "$4.99", and not as a plain number.
void StatHelper::logPurchaseGoldCoin(std::string_view productId, float price, int passedMaxPlusOne) {
    // Unlike every other event's, this one's "passedMaxID" starts in lower case.
    send("PurchaseGoldCoins", {{"passedMaxID", std::to_string(passedMaxPlusOne)},
                               {"goldCoinId", std::string(productId)},
                               {"goldCoinCash", formatPrice(price)}});
}

void StatHelper::logMissionIdWhenPurchaseGoldCoin(int level) {
    sendForLevel("MaxMissionIDWhenPurchaseGoldCoin", level);
}

void StatHelper::logFBShare(int level, StringMap params) {
    sendForLevel("FacebookShare", level, std::move(params));
}

// Belongs to no level, so the profile id takes the place of LevelID; an FBID given by the caller
// is kept.
void StatHelper::logFBInviteInfo(const std::string& profileId, StringMap params) {
    params.emplace("FBID", profileId);
    send("FacebookInvite", params);
}

void StatHelper::logInviteFriendGift(int passedMax, StringMap params) {
    sendForProgress("InviteFriendGift", passedMax, std::move(params));
}

void StatHelper::logAskHeartFromFriend(int passedMax, StringMap params) {
    sendForProgress("AskHeartFromFriend", passedMax, std::move(params));
}

// Packs the number of friends and their ids, then relies on logSendHeartToFriend to add the level,
// so both operations report the same SendHeart event.
void StatHelper::logSendHeart(int level, const std::string& profileIds, int friendsNum) {
    logSendHeartToFriend(level, {{"FriendsNum", std::to_string(friendsNum)}, {"FBID", profileIds}});
}

void StatHelper::logSendHeartToFriend(int level, StringMap params) {
    sendForLevel("SendHeart", level, std::move(params));
}

void StatHelper::logChallengeFriend(int level, StringMap params) {
    sendForLevel("ChallengeFriend", level, std::move(params));
}
