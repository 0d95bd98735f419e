// The analytics events, one operation each. Where an operation takes parameters it adds its own to them, and never
// replaces one that the caller gave.
#pragma once

#include "Classes/Player/BuyItems.h"
#include "Classes/Services/StringMap.h"
#include "engine/core/Services.h"

class StatHelper : public engine::Singleton<StatHelper> {
public:
    static std::string getJsonString(const StringMap& params);

    void logEnterFirstPage(int passedMax);
    void logEnterMapPage(int passedMax);

    void logWillPlayMission(int level);
    void logPlayMission(int level);
    void logIAPBoosterWhenPlayGame(int level, std::string_view name, int number);
    /// Counts one use of a booster during a level and reports it, as a gift if it is among the first.
    void countInLevelBoosterUse(int level, BuyItemType type);
    void logFailedMission(int level, StringMap params);
    void logFailedMissionKillBoss(int level, int percent);
    void logSuccessMission(int level, StringMap params);
    void logSuccessMissionKillBoss(int level, int percent);
    void logQuitMissionByMenu(int level, StringMap params);
    void logEasyPHardP(int level, StringMap params);

    void logClickBuyCoin(int passedMaxPlusOne, StringMap params);
    void logPurchaseGoldCoin(std::string_view productId, float price, int passedMaxPlusOne);
    void logMissionIdWhenPurchaseGoldCoin(int level);

    void logFBShare(int level, StringMap params);
    void logFBInviteInfo(const std::string& profileId, StringMap params);
    void logInviteFriendGift(int passedMax, StringMap params);
    void logAskHeartFromFriend(int passedMax, StringMap params);
    void logSendHeart(int level, const std::string& profileIds, int friendsNum);
    void logSendHeartToFriend(int level, StringMap params);
    void logChallengeFriend(int level, StringMap params);
};
