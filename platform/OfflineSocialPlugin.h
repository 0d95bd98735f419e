// The social plugin of a host that has no network: it is never connected, and says so to whatever is asked of it.
#pragma once

#include "platform/DeferredCalls.h"
#include "platform/SocialPlugin.h"

// Answers each log-in, log-out, fetch, request and wall post with a fixed result, a failure except
// for the log-out. The answers go through m_later, so the listener hears them on a later frame and
// not inside its own call. The remaining methods reply at once with false, an empty list or no
// photo.
class OfflineSocialPlugin final : public SocialPlugin {
public:
    void logIn() override { answer(&SocialListener::onSession, SocialCode::LoginRefused); }
    void logOut() override { answer(&SocialListener::onSession, SocialCode::LoggedOut); }
    bool isSessionActive() const override { return false; }

    void fetchUserDetails() override {
        answer(&SocialListener::onUserDetails, SocialCode::FetchFailed, SocialUserRef{});
    }
    void fetchFriends(const FriendQuery&) override {
        answer(&SocialListener::onFriends, SocialCode::FetchFailed, SocialUsers{});
    }

    void sendRequest(const SocialRequest&) override {
        answer(&SocialListener::onRequestSent, SocialCode::SendNetworkFailure, std::vector<std::string>{});
    }
    void enableRequestChecks() override {}
    std::vector<IncomingRequest> getIncomingRequests() const override { return {}; }
    bool setRequestConsumed(std::int64_t, bool) override { return false; }

    void postOnWall(const WallPost&) override { answer(&SocialListener::onWallPost, SocialCode::PostFailed); }

    // The callback is dropped uncalled, as no photo will ever arrive.
    std::optional<engine::Picture> requestPhoto(const SocialUserRef&, engine::Size, PhotoCallback) override {
        return std::nullopt;
    }

private:
    template <class Handler, class... Payload>
    void answer(Handler handler, SocialCode code, Payload... payload) {
        // Handler and payload are copied, because the caller's values are gone by then. Capturing
        // this is sound because m_later dies with the plugin and takes unanswered calls with it.
        m_later.post([=, this] { report(handler, {code}, payload...); });
    }

    DeferredCalls m_later;
};
