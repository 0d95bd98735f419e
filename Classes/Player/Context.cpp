// Loading and saving, gold, the switches, and what is stored beside the record.
#include "Classes/Player/Context.h"

#include "Classes/Mission/Saturate.h"
#include "Classes/Sound/SoundHelper.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/WallClock.h"

using namespace engine;

namespace {

// These names find values that earlier runs have stored. If one is changed, the old value is no
// longer found and the default applies.
constexpr std::string_view kVersionKey = "version";
constexpr std::string_view kSoundKey = "isSoundEffectOn";
constexpr std::string_view kMusicKey = "isBackgroundMusicOn";
constexpr std::string_view kRateKey = "isRateAllowed";
constexpr std::string_view kOpenCounterKey = "gameOpenCounter";
constexpr std::string_view kInviteStateKey = "inviteFriendInfo";
constexpr std::string_view kInvitedIdsKey = "invitedFriendIDs";

constexpr int kFirstLoginGift = 20;
constexpr int kFirstLaunchToAskForRating = 3;

std::string heartTimeKey(std::string_view profileId) {
    // Each friend has an entry of their own: profile 42 is stored under "42_sendlive".
    return fmt::format("{}_sendlive", profileId);
}

void storeAtOnce(std::string_view key, std::string_view value) {
    store().setString(key, value);
    store().flush();
}

} // namespace

Context::Context() {
    const std::int64_t now = wallClock().seconds();
    // A new game has no record to read, so its last exit counts as the present moment.
    m_record.m_lastExitGameTime = now;

    m_version = store().getInt(kVersionKey, m_version);
    m_isRateAllowed = store().getBool(kRateKey, true);
    m_gameOpenCounter = store().getInt(kOpenCounterKey);
    // Saving is off for both switches: the stored record has not been read yet, and Save() would
    // write the fresh one over it.
    setIsBackgroundMusicOn(store().getBool(kMusicKey, true), false);
    setIsSoundEffectOn(store().getBool(kSoundKey, true), false);

    // A file with no record is a new game; an empty record is as damaged as one that does not read whole.
    if (store().has(kRecordKey) && !m_record.readText(ContextSaveBlob::unseal(store().getString(kRecordKey)), now)) {
        log::warning("The saved game is damaged; what could be read of it is kept");
        restartLifeClock(now);
        // Once the old file is safe, the record is written whole at once, so the player hears of it once.
        if (store().keepDamagedCopy())
            Save();
        return;
    }
    calculateLifeAfterInit();
    calculateMissionBaseEasyP();
    log::info("lastExitGame {}l", m_record.m_lastExitGameTime);
}

// The plain settings are set first and the sealed record last, through storeAtOnce(), so that a
// single flush covers them all.
void Context::Save() {
    store().setInt(kVersionKey, m_version);
    store().setBool(kSoundKey, m_isSoundEffectOn);
    store().setBool(kMusicKey, m_isBackgroundMusicOn);
    store().setBool(kRateKey, m_isRateAllowed);
    store().setInt(kOpenCounterKey, m_gameOpenCounter);
    storeAtOnce(kRecordKey, ContextSaveBlob::seal(m_record.toText()));
}

// Takes ownership, and the previous mission is destroyed. Null is allowed and means that no
// mission is current; getIsAdAllowed() then answers false. A new mission is given this object as
// its player history.
void Context::setCurrentMission(std::unique_ptr<Mission> mission) {
    m_currentMission = std::move(mission);
    if (m_currentMission)
        m_currentMission->setPlayerHistory(this);
}

void Context::addGoldCoin(int count) {
    m_record.m_goldCoin = saturatedSum(m_record.m_goldCoin, count);
    Save();
}

bool Context::giveGoldCoinAfterFirstLogin() {
    if (!m_firstLoginGiftFlag || m_record.m_facebookLoginCoinGived > 0)
        return false;
    log::info("First Loginto FB, give 20 gold coin!");
    // Marked before the coins are added, because addGoldCoin() saves: mark and coins reach the
    // store together. In the other order, a game ended between the two could hand out the gift
    // again.
    m_record.m_facebookLoginCoinGived = kFirstLoginGift;
    addGoldCoin(kFirstLoginGift);
    return true;
}

int Context::getGuideShow(int stepId) const {
    // Looked up with find(), so that asking about an unknown step does not add it to the record.
    // Such a step reads as 0, which Tutorial takes as not shown yet.
    const auto found = m_record.m_guideShowMap.find(stepId);
    if (found == m_record.m_guideShowMap.end()) {
        log::info("getGuideShow, not find");
        return 0;
    }
    log::info("getGuideShow key={}, num={}", stepId, found->second);
    return found->second;
}

void Context::updateGuideShow(int stepId, int value) {
    m_record.m_guideShowMap[stepId] = value;
    Save();
}

std::string Context::getInviteFriendStateInfo() const {
    return store().getString(kInviteStateKey);
}

void Context::updateInviteFriendStateInfo(std::string_view json) {
    storeAtOnce(kInviteStateKey, json);
}

std::string Context::getInvitedFriendsIdInfo() const {
    return store().getString(kInvitedIdsKey);
}

void Context::updateInvitedFriendsIdInfo(std::string_view json) {
    storeAtOnce(kInvitedIdsKey, json);
}

// True when a full day has passed since the last heart for this friend: one sent at second 100000
// allows the next from 186400 on. A friend with no readable entry counts as sent at 0 and may get
// one. If the stored time lies in the future, the entry is set to now, but the answer is still
// false, since lastSent keeps the value that was read.
bool Context::isSendHeartAllowdForFriend(std::string_view profileId) const {
    const std::int64_t now = wallClock().seconds();
    const std::int64_t lastSent = parseInteger(store().getString(heartTimeKey(profileId))).value_or(0);
    // A heart given while the clock was fast was given now, as far as can be told, and the friend's day starts here.
    if (lastSent > now)
        storeAtOnce(heartTimeKey(profileId), std::to_string(now));
    return lastSent <= now - kSecondsPerDay;
}

void Context::updateSendHeartTimeForFriend(std::string_view profileId) {
    storeAtOnce(heartTimeKey(profileId), std::to_string(wallClock().seconds()));
}

// Acts on the sounds at once, besides passing the switch on to SoundHelper. `save` is false while
// the constructor loads the settings.
void Context::setIsSoundEffectOn(bool on, bool save) {
    m_isSoundEffectOn = on;
    auto& sound = SoundHelper::getInstance();
    if (on)
        sound.resumeAllSoundEffect();
    else
        sound.stopAllSoundEffect();
    sound.setIsSoundEffectOn(on);
    if (save)
        Save();
}

// Works like the sound switch, except that the music is paused rather than stopped, so there is
// something to resume when it is turned on again.
void Context::setIsBackgroundMusicOn(bool on, bool save) {
    m_isBackgroundMusicOn = on;
    auto& sound = SoundHelper::getInstance();
    if (on)
        sound.resumeBackgroundMusic();
    else
        sound.pauseBackgroundMusic();
    sound.setIsBackgroundEffectOn(on);
    if (save)
        Save();
}

bool Context::getIsRateAllowed() const {
    if (!m_isRateAllowed)
        return false;
    log::info("getIsRateAllowed {} {:d}", m_gameOpenCounter, m_isRateShowedAfterOpenGame);
    // The count has to be odd and at least 3: counts 3, 5 and 7 qualify, while 1 and 4 do not. The
    // last condition holds the question back once it has been shown since the game was opened.
    return m_gameOpenCounter >= kFirstLaunchToAskForRating && m_gameOpenCounter % 2 == 1 &&
           !m_isRateShowedAfterOpenGame;
}

bool Context::getIsAdAllowed() const {
    // The mission is tested first, as it may be null. Without a current mission, or with an id of
    // 0 or below, the answer is false whatever the stored switch says.
    return m_currentMission && m_currentMission->missionId > 0 && m_record.m_isAdAllowed;
}

void Context::setIsAdAllowed(bool allowed) {
    m_record.m_isAdAllowed = allowed;
    Save();
}

void Context::setLastExitGameTime(std::int64_t time) {
    m_record.m_lastExitGameTime = time;
    // Saved at once, so the time is kept even if the game ends right after this call.
    Save();
}
