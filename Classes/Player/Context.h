// Everything the game knows about the player, and the rules by which it changes. It is loaded on first use, and an
// operation that changes it saves it unless its comment says otherwise. Plain setters never save: what they change
// goes with the next save.
#pragma once

#include "Classes/Player/ContextSaveBlob.h"
#include "engine/core/Services.h"

#include <memory>

/// Posted when the cloud has raised the highest level passed.
inline constexpr std::string_view kCloudMaxLevelNotification = "ParseCloud_Data_MaxLevel";
/// The stored setting that holds the social profile id of whoever last logged in.
inline constexpr std::string_view kCurrentUserIdKey = "KLV_FB_CURRENT_USER_ID";

class Context : public engine::Singleton<Context>, public PlayerHistory {
public:
    static constexpr int kSecondsPerLife = 900;
    /// The stored setting that holds the sealed record: the player's whole progress, which a damaged file is worth
    /// keeping for.
    static constexpr std::string_view kRecordKey = "data";

    Context();

    void Save();

    /// The level being shown or played; null before the first.
    Mission* getCurrentMission() const { return m_currentMission.get(); }
    /// Also lets the level tune its difficulty to this player.
    void setCurrentMission(std::unique_ptr<Mission> mission);

    // Lives.
    int getLives() const { return m_record.m_lives; }
    bool hasFullLives() const { return m_record.m_lives >= kMaxLives; }
    bool hasInfiniteLives() const;
    /// False when there is none to spend.
    bool useLife();
    /// Regains the lives that are due, however long ago it was last called.
    void countDownLifeTimer();
    /// The time to the next life, as "14 : 59".
    std::string getLifeCountTimerStr() const;
    bool addLifeToFull();
    /// True when more was given than there was room for.
    bool receiveLifeFromFriends(int count);
    /// Only for a player with no life left. Does not save.
    bool addLife(int count);
    /// Does not save.
    void addLifeInfiniteTime(std::int64_t seconds);
    std::int64_t getLifeInfiniteEnd() const { return m_record.m_lifeInfiniteEnd; }
    std::int64_t getLifeCountDownTimer() const { return m_lifeCountDownTimer; }
    void setLifeCountDownTimer(std::int64_t seconds) { m_lifeCountDownTimer = seconds; }

    // Gold.
    int getGoldCoin() const { return m_record.m_goldCoin; }
    void addGoldCoin(int count);
    /// The caller checks the balance.
    void useGoldCoin(int count) { addGoldCoin(-count); }
    bool isFirstLoginGiftOnOffer() const { return m_record.m_facebookLoginCoinGived <= 0; }
    bool giveGoldCoinAfterFirstLogin();
    void setIsFacebookLoginCoinGived(bool given) { m_record.m_facebookLoginCoinGived = given; }

    // Progress. Getters take a level id, from 1, and give 0 for one that names no level. The `update` operations
    // take an index, from 0, and ignore one that is out of range.
    int getPassedMaxMission() const override { return m_record.m_passedMaxMission; }
    /// Never lowers it.
    void setPassedMaxMission(int missionId);
    /// Takes in the highest level passed according to the cloud.
    void setStoredPassedMaxMission(int missionId);
    int getMissionGradeByID(int missionId) const;
    int getMissionHighScoreByID(int missionId) const;
    /// A MissionMode as a number.
    int getMissionTypeByID(int missionId) const;
    bool isBossMission(int missionId) const;
    const ContextSaveBlob::PerLevel& getMissionHighScores() const { return m_record.m_missionHighScores; }
    /// These two keep the better result.
    void updateMissionGrades(int index, int stars);
    void updateMissionHighScores(int index, int score);
    void updateMissionTypes(int index, MissionMode mode);
    /// True when the cloud had a better score for any level.
    bool synchronizeHighScoreWithCloudData(const std::vector<int>& scores);

    // Difficulty. EasyP and HardP, from 0 to 100, bias the refill for and against the player.
    void addMissionFailCounter(int missionId);
    void addMissionSuccessCounter(int missionId);
    int getMissionFailCounter(int missionId) const override;
    int getMissionSuccessCounter(int missionId) const override;
    int getMissionBaseEasyP(int missionId) const override;
    int getMissionCalculatedHardP(int missionId) const override;
    void setMissionBaseEasyP(int missionId, int value);

    // Boosters.
    bool isMissionBoosterUnLock(BuyItemType type, int missionId) const;
    /// The level introduces this booster, and its free unit has not been given yet.
    bool isMissionBoosterFirstUnLock(BuyItemType type, int missionId) const;
    /// The level introduces this booster, and its popup has not been shown yet.
    bool isMissionBoosterFirstUnLockNotShow(BuyItemType type, int missionId) const;
    bool isPropGived(BuyItemType type) const;
    void updatePropGived(BuyItemType type, int value);
    void updatePropsUnlockShowed(BuyItemType type, int value);
    /// How many units the player owns.
    int getPropCount(BuyItemType type) const;
    const std::map<int, int>& getPropsPurchased() const { return m_record.m_propsPurchased; }
    const ContextSaveBlob::PerItem& getPropsActived() const { return m_record.m_propsActived; }
    void addPropsPurchased(BuyItemType type, int count);
    void usePropsPurchased(BuyItemType type, int count);
    void updatePropsPurchased(BuyItemType type, int count);
    int getIAPBoosterUseCountNum(BuyItemType type) const;
    void updateIAPBoosterUseCountNum(BuyItemType type, int count);
    void addIAPBoosterUseCountNum(BuyItemType type, int count);
    /// A booster's first two uses count as gifts.
    bool isUseIAPBoosterGift(BuyItemType type) const;

    // Tutorial.
    int getGuideShow(int stepId) const;
    void updateGuideShow(int stepId, int value);
    const std::map<int, int>& getGuideShowMap() const { return m_record.m_guideShowMap; }

    // Friends.
    std::string getInviteFriendStateInfo() const;
    void updateInviteFriendStateInfo(std::string_view json);
    std::string getInvitedFriendsIdInfo() const;
    void updateInvitedFriendsIdInfo(std::string_view json);
    /// Each friend may be sent one heart a day.
    bool isSendHeartAllowdForFriend(std::string_view profileId) const;
    void updateSendHeartTimeForFriend(std::string_view profileId);

    // Switches and flags.
    bool getIsSoundEffectOn() const { return m_isSoundEffectOn; }
    void setIsSoundEffectOn(bool on, bool save);
    bool getIsBackgroundMusicOn() const { return m_isBackgroundMusicOn; }
    void setIsBackgroundMusicOn(bool on, bool save);
    /// Whether to ask for a rating now: on the third launch and every second one after, once in a run.
    bool getIsRateAllowed() const;
    void setIsRateAllowed(bool allowed) { m_isRateAllowed = allowed; }
    /// Ads are shown only around a level, and only until the first purchase.
    bool getIsAdAllowed() const;
    bool getIsAdFreeTipAllowed() const { return m_record.m_isAdAllowed; }
    /// Saves.
    void setIsAdAllowed(bool allowed);
    std::int64_t getLastExitGameTime() const { return m_record.m_lastExitGameTime; }
    /// Saves.
    void setLastExitGameTime(std::int64_t time);
    bool getIsFBAccountCollected() const { return m_record.m_isFBAccountCollected; }
    void setIsFBAccountCollected(bool value) { m_record.m_isFBAccountCollected = value; }
    int getGameOpenCounter() const { return m_gameOpenCounter; }
    void setGameOpenCounter(int value) { m_gameOpenCounter = value; }

    // For this run only.
    int getTotalMissionNum() const { return m_totalMissionNum; }
    void setTotalMissionNum(int value) { m_totalMissionNum = value; }
    bool getIsRetryMission() const { return m_isRetryMission; }
    void setIsRetryMission(bool value) { m_isRetryMission = value; }
    bool getIsPlayNextMission() const { return m_isPlayNextMission; }
    void setIsPlayNextMission(bool value) { m_isPlayNextMission = value; }
    int getLastPlayedMission() const { return m_lastPlayedMission; }
    void setLastPlayedMission(int value) { m_lastPlayedMission = value; }
    int getWillPlayedMission() const { return m_willPlayedMission; }
    void setWillPlayedMission(int value) { m_willPlayedMission = value; }
    bool getIsCollectionFBAccount() const { return m_isCollectionFBAccount; }
    void setIsCollectionFBAccount(bool value) { m_isCollectionFBAccount = value; }
    bool getIsRateShowedAfterOpenGame() const { return m_isRateShowedAfterOpenGame; }
    void setIsRateShowedAfterOpenGame(bool value) { m_isRateShowedAfterOpenGame = value; }

private:
    void calculateLifeAfterInit();
    /// For a damaged record, whose times cannot be trusted: the next life is a whole wait away.
    void restartLifeClock(std::int64_t now);
    /// Stops the countdown once the lives are full.
    void gainLives(std::int64_t count);
    void keepBest(ContextSaveBlob::PerLevel& results, int index, int result);
    void calculateMissionBaseEasyP();
    void calculateMissionBaseHardP();
    bool isIntroducedBy(BuyItemType type, int missionId) const;
    void setItemFlag(ContextSaveBlob::PerItem& flags, BuyItemType type, int value);

    ContextSaveBlob m_record;

    // Saved under keys of their own.
    int m_version = 1;
    bool m_isSoundEffectOn = true;
    bool m_isBackgroundMusicOn = true;
    bool m_isRateAllowed = true;
    int m_gameOpenCounter = 0;

    std::unique_ptr<Mission> m_currentMission;
    /// Seconds from `m_lifeTimerReference` to the next life; 0 while the lives are full.
    std::int64_t m_lifeCountDownTimer = 0;
    std::int64_t m_lifeTimerReference = 0;
    int m_storedPassedMaxMission = 0;
    /// The gift for the first login is switched off.
    bool m_firstLoginGiftFlag = false;
    int m_totalMissionNum = Mission::getMissionCount();
    bool m_isRetryMission = false;
    bool m_isPlayNextMission = false;
    int m_lastPlayedMission = 1;
    int m_willPlayedMission = 0;
    /// An upload of the account's e-mail address is under way.
    bool m_isCollectionFBAccount = false;
    bool m_isRateShowedAfterOpenGame = false;
};
