// The desktop's social network: the profiles of one data folder, so that people who share a computer play together.
// A member's id and name are the profile's name. It needs a running engine, and keeps the login in the engine's store.
#pragma once

#include "desktop/social/SocialNetwork.h"
#include "platform/DeferredCalls.h"

class DesktopSocialPlugin final : public SocialPlugin {
public:
    DesktopSocialPlugin(const std::string& dataFolder, const std::string& profile);

    void logIn() override;
    void logOut() override;
    bool isSessionActive() const override;

    /// A login that is resumed after a restart begins here, so this takes up waiting invitations too.
    void fetchUserDetails() override;
    /// Every member plays, and the file needs no paging: the answer is the whole list.
    void fetchFriends(const FriendQuery& query = {}) override;

    void sendRequest(const SocialRequest& request) override;
    void enableRequestChecks() override;
    std::vector<IncomingRequest> getIncomingRequests() const override;
    bool setRequestConsumed(std::int64_t requestId, bool consumed) override;

    void postOnWall(const WallPost& post) override;

    std::optional<engine::Picture> requestPhoto(const SocialUserRef& user, engine::Size size,
                                                PhotoCallback arrived) override;

private:
    struct LatePhoto {
        SocialUserRef user;
        PhotoCallback arrived;
        float wait;
    };

    void chooseRecipients(const SocialRequest& request);
    void deliver(const SocialRequest& request);
    void reportFriends(const SocialNetwork::Names& names);
    void tick(float seconds);
    void deliverPhotos(float seconds);
    void checkForNews();

    SocialUserRef m_player;
    SocialNetwork m_network;
    DeferredCalls m_later;
    engine::Subscription m_clock;

    bool m_checksRequests = false;
    float m_timeToCheck = 0;
    std::vector<IncomingRequest> m_requests;
    /// The newest request that the listener has heard of; nothing before the session's first report.
    std::optional<std::int64_t> m_lastReportedId;
    /// The list that the listener last heard.
    std::optional<SocialNetwork::Names> m_reportedFriends;

    std::vector<LatePhoto> m_latePhotos;
    std::map<std::string, engine::Picture> m_photos;
};
