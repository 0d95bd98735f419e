// Comes between the game and the desktop's host and social network, and makes their answers late, or failures.
#pragma once

#include "engine/core/Random.h"
#include "engine/core/Subscription.h"
#include "platform/Host.h"
#include "platform/SocialPlugin.h"

#include <deque>

class BadConnection final : public Host, private SocialListener {
public:
    /// Serves until the running game ends.
    static BadConnection& install(engine::Random& dice);
    explicit BadConnection(engine::Random& dice);

    /// The coins of the pack last asked for.
    int getCoinsOnOffer() const { return m_coinsOnOffer; }

    bool purchaseItem(const std::string& productId, bool isSubscription) override;
    bool checkItemsPurchase(const std::string& productIds) override;
    void getUserGameData(const std::string& profileId) override;
    void saveUserGameData(const std::string& profileId, int passedMax, const std::string& gameJson,
                          const std::string& otherJson) override;

private:
    void onSession(const SocialResult& result) override;
    void onUserDetails(const SocialResult& result, const SocialUserRef& user) override;
    void onFriends(const SocialResult& result, const SocialUsers& friends) override;
    void onRequestSent(const SocialResult& result, const std::vector<std::string>& recipients) override;
    void onIncomingRequests(const SocialResult& result, int newCount) override;
    void onWallPost(const SocialResult& result) override;

    bool fails();
    /// The result, or now and then one of the failures.
    SocialResult spoil(const SocialResult& result, std::initializer_list<SocialCode> failures);
    /// Answers keep their order.
    void delay(std::function<void()> answer) { m_answers.push_back(std::move(answer)); }
    void tick(float seconds);

    engine::Random& m_dice;
    Host& m_host = host();
    SocialListener& m_game;
    engine::Subscription m_clock;
    std::deque<std::function<void()>> m_answers;
    float m_silence = 0;
    int m_coinsOnOffer = 0;
};
