// A social network that a test sets up and inspects through public members. It answers with the next frame.
//
//     FakeSocialPlugin& social = FakeSocialPlugin::install();
//     social.connect();
//     social.addFriend("ann", "Ann Archer");
//     social.sendCode = SocialCode::SendNetworkFailure;
#pragma once

#include "platform/DeferredCalls.h"
#include "platform/SocialPlugin.h"

#include <set>

class FakeSocialPlugin final : public SocialPlugin {
public:
    static FakeSocialPlugin& install() { return engine::provide<SocialPlugin>(std::make_unique<FakeSocialPlugin>()); }

    SocialUser player{"me", "Robin Reed", "Robin"};
    SocialUsers friends;
    std::vector<IncomingRequest> incoming;
    /// Whom the player picks when a request names nobody.
    std::vector<std::string> chosenRecipients;
    bool hasSession = false;

    // The codes of the answers to come.
    SocialCode loginCode = SocialCode::LoggedIn;
    SocialCode detailsCode = SocialCode::DetailsFetched;
    SocialCode friendsCode = SocialCode::FriendsFetched;
    SocialCode sendCode = SocialCode::RequestSent;
    SocialResult postResult{SocialCode::PostPublished};
    bool canConsume = true;

    // What the game asked for.
    int loginCount = 0;
    int friendFetchCount = 0;
    bool checksRequests = false;
    std::vector<SocialRequest> sent;
    std::vector<WallPost> posts;

    /// Logged in with the details known, as after a restart. Nothing is reported.
    void connect() {
        hasSession = true;
        setCurrentUser(std::make_shared<SocialUser>(player));
    }

    static SocialUserRef makeFriend(const std::string& id, const std::string& name = {}) {
        return std::make_shared<SocialUser>(
            SocialUser{.profileId = id, .name = name.empty() ? id : name, .isFriend = true});
    }
    SocialUserRef addFriend(const std::string& id, const std::string& name = {}) {
        return friends.emplace_back(makeFriend(id, name));
    }

    /// A request arrives; it is given an id.
    void receive(IncomingRequest request) {
        request.id = static_cast<std::int64_t>(incoming.size()) + 1;
        incoming.push_back(std::move(request));
        answer([this] { report(&SocialListener::onIncomingRequests, {SocialCode::RequestsFetched}, 1); });
    }

    /// Keeps all answers and late photos back until `releaseAnswers`.
    void holdAnswers() { m_isHolding = true; }
    void releaseAnswers() {
        m_isHolding = false;
        for (auto& held : std::exchange(m_held, {}))
            m_later.post(std::move(held));
    }

    void logIn() override {
        ++loginCount;
        answer([this] {
            hasSession = loginCode == SocialCode::LoggedIn;
            report(&SocialListener::onSession, {loginCode});
        });
    }
    void logOut() override {
        answer([this] {
            hasSession = false;
            setCurrentUser(nullptr);
            report(&SocialListener::onSession, {SocialCode::LoggedOut});
        });
    }
    bool isSessionActive() const override { return hasSession; }

    void fetchUserDetails() override {
        answer([this] {
            const bool found = detailsCode == SocialCode::DetailsFetched;
            report(&SocialListener::onUserDetails, {detailsCode},
                   found ? std::make_shared<const SocialUser>(player) : nullptr);
        });
    }
    void fetchFriends(const FriendQuery& = {}) override {
        ++friendFetchCount;
        answer([this] { report(&SocialListener::onFriends, {friendsCode}, friends); });
    }

    void sendRequest(const SocialRequest& request) override {
        sent.push_back(request);
        answer([this, named = request.recipients] {
            report(&SocialListener::onRequestSent, {sendCode}, named.empty() ? chosenRecipients : named);
        });
    }
    void enableRequestChecks() override { checksRequests = true; }
    std::vector<IncomingRequest> getIncomingRequests() const override { return incoming; }
    bool setRequestConsumed(std::int64_t requestId, bool consumed) override {
        for (IncomingRequest& request : incoming)
            if (canConsume && request.id == requestId)
                request.isConsumed = consumed;
        return canConsume;
    }

    void postOnWall(const WallPost& post) override {
        posts.push_back(post);
        answer([this] { report(&SocialListener::onWallPost, postResult); });
    }

    /// A user's photo comes late the first time, and at once afterwards.
    std::optional<engine::Picture> requestPhoto(const SocialUserRef& user, engine::Size,
                                                PhotoCallback arrived) override {
        if (m_fetchedPhotos.contains(user->profileId))
            return photo();
        answer([this, user, arrived = std::move(arrived)] {
            m_fetchedPhotos.insert(user->profileId);
            arrived(user, photo());
        });
        return std::nullopt;
    }

private:
    /// A loose file, so that no sheet has to be loaded.
    static engine::Picture photo() { return engine::pictures().find("icon.png"); }

    void answer(std::function<void()> callback) {
        if (m_isHolding)
            m_held.push_back(std::move(callback));
        else
            m_later.post(std::move(callback));
    }

    DeferredCalls m_later;
    bool m_isHolding = false;
    std::vector<std::function<void()>> m_held;
    std::set<std::string> m_fetchedPhotos;
};
