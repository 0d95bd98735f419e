// The game's one door to a social network: the session, friends, requests between them, wall posts and photos.
// A front door provides it as a service. Every result reaches the listener later, on the engine's thread, and never
// from inside the call that asked for it.
#pragma once

#include "engine/core/Services.h"
#include "engine/gfx/Pictures.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SocialUser {
    std::string profileId;
    /// The full name.
    std::string name{};
    /// These two are known only for the player.
    std::string firstName{};
    std::string email{};
    /// False for the player.
    bool isFriend = false;
};

using SocialUserRef = std::shared_ptr<const SocialUser>;
using SocialUsers = std::vector<SocialUserRef>;

enum class SocialRequestType { Heart = 0, Challenge = 1, Invite = 2 };

using SocialRequestData = std::map<std::string, std::string>;

struct SocialRequest {
    SocialRequestType type = SocialRequestType::Heart;
    std::string message{};
    /// Profile ids. With none, the plugin lets the player choose.
    std::vector<std::string> recipients{};
    SocialRequestData data{};
    std::string title{};
};

struct IncomingRequest {
    std::int64_t id = 0;
    SocialRequestType type = SocialRequestType::Heart;
    /// Null when the network does not say.
    SocialUserRef sender{};
    std::string receiverId{};
    std::string message{};
    SocialRequestData data{};
    bool isConsumed = false;
};

struct WallPost {
    std::string heading;
    std::string caption;
    std::string message;
    std::string description;
    std::string pictureLink;
    std::string pageLink;
};

struct FriendQuery {
    enum class Kind { Everyone = 0, Players = 1 };

    Kind kind = Kind::Players;
    int start = 0;
    int limit = 8;
};

enum class SocialCode {
    LoginNetworkFailure = 104,
    LoggedIn = 200,
    LoginRefused = 201,
    LoggedOut = 202,
    PostFailed = 300,
    /// The result's text gives the reason.
    PostRefused = 301,
    PostPublished = 302,
    SendNetworkFailure = 500,
    SendCancelled = 501,
    RequestSent = 502,
    FetchFailed = 600,
    DetailsFetched = 601,
    FriendsFetched = 651,
    RequestsFetched = 701,
};

struct SocialResult {
    SocialCode code;
    std::string text{};
};

class SocialListener {
public:
    virtual void onSession(const SocialResult& result) = 0;
    /// The user is null after a failure.
    virtual void onUserDetails(const SocialResult& result, const SocialUserRef& user) = 0;
    /// Entries may be null.
    virtual void onFriends(const SocialResult& result, const SocialUsers& friends) = 0;
    virtual void onRequestSent(const SocialResult& result, const std::vector<std::string>& recipients) = 0;
    virtual void onIncomingRequests(const SocialResult& result, int newCount) = 0;
    virtual void onWallPost(const SocialResult& result) = 0;

protected:
    ~SocialListener() = default;
};

class SocialPlugin {
public:
    using PhotoCallback = std::function<void(const SocialUserRef&, const engine::Picture&)>;

    static constexpr engine::Size kDefaultPhotoSize{100, 100};

    virtual ~SocialPlugin() = default;

    /// Null for none.
    void setListener(SocialListener* listener) { m_listener = listener; }

    /// Both are answered by onSession.
    virtual void logIn() = 0;
    virtual void logOut() = 0;
    virtual bool isSessionActive() const = 0;

    /// Null until the details have arrived, and after a logout.
    const SocialUserRef& getCurrentUser() const { return m_currentUser; }
    void setCurrentUser(SocialUserRef user) { m_currentUser = std::move(user); }
    /// There is a session and its user is known.
    bool isConnected() const { return isSessionActive() && m_currentUser; }

    virtual void fetchUserDetails() = 0;
    virtual void fetchFriends(const FriendQuery& query = {}) = 0;

    /// Answered by exactly one onRequestSent. The game sends through FacebookDelegateLayer::send.
    virtual void sendRequest(const SocialRequest& request) = 0;
    /// Has the plugin look for incoming requests by itself, in this run and the next.
    virtual void enableRequestChecks() = 0;
    /// Oldest first. Consumed requests may be among them.
    virtual std::vector<IncomingRequest> getIncomingRequests() const = 0;
    /// Those that are not consumed.
    std::vector<IncomingRequest> getPendingRequests() const {
        auto requests = getIncomingRequests();
        std::erase_if(requests, [](const IncomingRequest& request) { return request.isConsumed; });
        return requests;
    }
    /// False when the change could not be recorded.
    virtual bool setRequestConsumed(std::int64_t requestId, bool consumed) = 0;

    virtual void postOnWall(const WallPost& post) = 0;

    /// The photo, if the plugin has it. Otherwise `arrived` is called once, when it has been fetched.
    /// `size` is a wish: the picture may have another.
    virtual std::optional<engine::Picture> requestPhoto(const SocialUserRef& user, engine::Size size,
                                                        PhotoCallback arrived) = 0;

protected:
    /// Calls one of the listener's handlers, if there is a listener.
    template <class Handler, class... Payload>
    void report(Handler handler, const SocialResult& result, const Payload&... payload) const {
        if (m_listener)
            (m_listener->*handler)(result, payload...);
    }

private:
    SocialListener* m_listener = nullptr;
    SocialUserRef m_currentUser;
};

inline SocialPlugin& socialPlugin() {
    return engine::service<SocialPlugin>();
}
