/*
 * Passes calls from the game to the real host, and social results back to the game, but spoils
 * some and holds many back. What is held back waits in one queue that tick() empties from the
 * front, at most one answer a frame. Failures and silences are rolled with the monkey's dice, one
 * roll in eight. Some answers fail at once, some fail when their turn comes, and some never
 * arrive.
 */
#include "playtest/monkey/BadConnection.h"

#include "Classes/Services/CoinPacks.h"
#include "Classes/Services/MarketPurchase.h"
#include "Classes/Services/ParseCloudHelper.h"
#include "Classes/Services/social/FacebookDelegateLayer.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr int kCallsPerFailure = 8;
constexpr int kLongestSilence = 6;

} // namespace

// The object is built before it is provided, so its m_host still takes the host that served until
// now. Built the other way round, it would pass calls to itself.
BadConnection& BadConnection::install(Random& dice) {
    return provide<Host>(std::make_unique<BadConnection>(dice));
}

BadConnection::BadConnection(Random& dice)
    : m_dice(dice), m_game(FacebookDelegateLayer::getInstance()),
      m_clock(director().everyFrame([this](float seconds) { tick(seconds); })) {
    socialPlugin().setListener(this);
}

// False means a refusal on the spot, with no callback to follow. Otherwise two more rolls are made
// when the answer's turn comes: 8 of 64 purchases fail, 7 are cancelled and 49 reach the real
// host.
bool BadConnection::purchaseItem(const std::string& productId, bool isSubscription) {
    if (fails())
        return false;
    m_coinsOnOffer = g_buyCoinNumArray[toIndex(findCoinPack(productId))];
    // The id is captured by value, since the caller's string may be gone by the time this runs.
    delay([this, productId, isSubscription] {
        if (fails())
            MarketPurchaseCallback::purchaseFailCallback(productId);
        else if (fails())
            MarketPurchaseCallback::purchaseCancelCallback(productId, true, "The store is closed.");
        else
            m_host.purchaseItem(productId, isSubscription);
    });
    return true;
}

// A roll that fails adds a late report of a failed setup, and the query goes to the real host
// either way.
bool BadConnection::checkItemsPurchase(const std::string& productIds) {
    if (fails())
        delay(MarketPurchaseCallback::setupFailCallback);
    return m_host.checkItemsPurchase(productIds);
}

// Of 64 requests, 8 are answered with a failure, 7 get no answer at all, and 49 are passed on
// late.
void BadConnection::getUserGameData(const std::string& profileId) {
    if (fails())
        delay([profileId] { ParseCloudHelper::getInstance().callBackUserDataGetFail(profileId); });
    else if (!fails())
        delay([this, profileId] { m_host.getUserGameData(profileId); });
}

void BadConnection::saveUserGameData(const std::string& profileId, int passedMax, const std::string& gameJson,
                                     const std::string& otherJson) {
    // A failed save never reaches the real host, so the data stored there stays as it was.
    if (fails())
        delay([] { ParseCloudHelper::getInstance().callBackUserDataSaveFail(); });
    else
        m_host.saveUserGameData(profileId, passedMax, gameJson, otherJson);
}

void BadConnection::onSession(const SocialResult& result) {
    // The result is spoiled on arrival but delivered later, so the lambda owns copies of what it
    // needs.
    delay([this, heard = spoil(result, {SocialCode::LoginNetworkFailure, SocialCode::LoginRefused})] {
        m_game.onSession(heard);
    });
}

void BadConnection::onUserDetails(const SocialResult& result, const SocialUserRef& user) {
    delay([this, user, heard = spoil(result, {SocialCode::FetchFailed})] {
        // A failed fetch comes without a user, whether the failure was real or made here.
        m_game.onUserDetails(heard, heard.code == SocialCode::FetchFailed ? nullptr : user);
    });
}

void BadConnection::onFriends(const SocialResult& result, const SocialUsers& friends) {
    SocialUsers list = friends;
    // Puts an empty entry in front of the friends. This roll is apart from the one in spoil(), so
    // the entry can come with a good result.
    if (fails())
        list.insert(list.begin(), nullptr);
    delay([this, list, heard = spoil(result, {SocialCode::FetchFailed})] { m_game.onFriends(heard, list); });
}

void BadConnection::onRequestSent(const SocialResult& result, const std::vector<std::string>& recipients) {
    delay([this, recipients, heard = spoil(result, {SocialCode::SendNetworkFailure, SocialCode::SendCancelled})] {
        m_game.onRequestSent(heard, recipients);
    });
}

void BadConnection::onIncomingRequests(const SocialResult& result, int newCount) {
    delay([this, result, newCount] { m_game.onIncomingRequests(result, newCount); });
}

void BadConnection::onWallPost(const SocialResult& result) {
    delay(
        [this, heard = spoil(result, {SocialCode::PostFailed, SocialCode::PostRefused})] { m_game.onWallPost(heard); });
}

bool BadConnection::fails() {
    return m_dice.below(kCallsPerFailure) == 0;
}

SocialResult BadConnection::spoil(const SocialResult& result, std::initializer_list<SocialCode> failures) {
    if (!fails())
        return result;
    // Picks evenly among the given failures, which must not be empty.
    return {failures.begin()[m_dice.below(static_cast<int>(failures.size()))], "The network is down."};
}

// Rolls only when an answer is waiting and the silence is over. A failed roll starts a new silence
// of 0 to 5 seconds for the whole queue, which keeps the order.
void BadConnection::tick(float seconds) {
    m_silence -= seconds;
    if (m_silence > 0 || m_answers.empty())
        return;
    if (fails()) {
        m_silence = static_cast<float>(m_dice.below(kLongestSilence));
        return;
    }
    // Taken out of the queue before it is called, because the call may queue further answers.
    const auto answer = std::move(m_answers.front());
    m_answers.pop_front();
    answer();
}
