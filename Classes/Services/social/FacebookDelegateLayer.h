// The social plugin's listener. It turns the plugin's results into notifications, keeps the friend list, starts the
// cloud look-ups that follow a login, relays late photos, and is the one way of sending a request.
#pragma once

#include "Classes/Services/social/FacebookPhotoNode.h"
#include "Classes/Services/social/RequestQueue.h"
#include "Classes/Services/social/SocialNotifications.h"

class FacebookDelegateLayer final : public engine::Singleton<FacebookDelegateLayer>, public SocialListener {
public:
    FacebookDelegateLayer();
    ~FacebookDelegateLayer();

    /// The connected player's id, or else that of the last one.
    std::string getCurrentUserProfileId() const;

    /// The friends in the plugin's order; none is null.
    const SocialUsers& getFriends() const { return m_fbFriendsVec; }
    bool isNeedFetchFBFriends() const;
    void clearFriendsVec() { m_fbFriendsVec.clear(); }
    void storeFBFriend(const SocialUserRef& user);

    /// Queues one of the requests of SocialRequests.h; see RequestQueue.
    ///
    ///     m_sending = delegate.send(social::inviteRequest(), {.finished = [this](SendOutcome) { closePanel(); }});
    engine::Subscription send(SocialRequest request, SendHandlers handlers) {
        return m_requests.send(std::move(request), std::move(handlers));
    }
    /// Whether a friend may be given a heart now: none in the last day, and none waiting or out. Every list asks this.
    bool isHeartAllowedFor(std::string_view friendId) const;
    /// Whom the last successful request reached.
    const std::vector<std::string>& getRequestRecipients() const { return m_requestRecipients; }

    // Whether a screen still takes photos.
    bool getIsFBPhotosAllowUpdateMissionBefore() const { return m_isFBPhotosAllowUpdateMissionBefore; }
    void setIsFBPhotosAllowUpdateMissionBefore(bool allowed) { m_isFBPhotosAllowUpdateMissionBefore = allowed; }
    bool getIsFBPhotosAllowUpdateMissionFail() const { return m_isFBPhotosAllowUpdateMissionFail; }
    void setIsFBPhotosAllowUpdateMissionFail(bool allowed) { m_isFBPhotosAllowUpdateMissionFail = allowed; }
    bool getIsFBPhotosAllowUpdateMissionSuccess() const { return m_isFBPhotosAllowUpdateMissionSuccess; }
    void setIsFBPhotosAllowUpdateMissionSuccess(bool allowed) { m_isFBPhotosAllowUpdateMissionSuccess = allowed; }
    bool getIsFBPhotosAllowUpdateMap() const { return m_isFBPhotosAllowUpdateMap; }
    void setIsFBPhotosAllowUpdateMap(bool allowed) { m_isFBPhotosAllowUpdateMap = allowed; }

    // Callbacks for SocialPlugin::requestPhoto; each posts its screen's photo notification. The first three need
    // the name and the id bound, and the map's two are passed as they are.
    static void getFriendsPhotoCallBack(const SocialUserRef& user, const engine::Picture& photo,
                                        const std::string& userName, const std::string& profileId);
    static void getFriendsPhotoCallBackForMailBox(const SocialUserRef& user, const engine::Picture& photo,
                                                  const std::string& userName, const std::string& profileId);
    static void getFriendsPhotoCallBackForRankDialog(const SocialUserRef& user, const engine::Picture& photo,
                                                     const std::string& userName, const std::string& profileId);
    static void getFriendsPhotoCallBackForMap(const SocialUserRef& user, const engine::Picture& photo);
    static void getCurrentUserPhotoCallBackForMap(const SocialUserRef& user, const engine::Picture& photo);

    void onSession(const SocialResult& result) override;
    void onUserDetails(const SocialResult& result, const SocialUserRef& user) override;
    void onFriends(const SocialResult& result, const SocialUsers& friends) override;
    void onRequestSent(const SocialResult& result, const std::vector<std::string>& recipients) override;
    void onIncomingRequests(const SocialResult& result, int newCount) override;
    void onWallPost(const SocialResult& result) override;
    // For a plugin that also sends e-mails and short messages.
    static void onEmail(int code);
    static void onShortMessage(int code);

private:
    void forgetFriends();

    std::int64_t m_lastFriendStoreTime = 0;
    SocialUsers m_fbFriendsVec;
    /// The account whose friends those are.
    std::string m_friendsOwnerId;
    std::vector<std::string> m_requestRecipients;
    RequestQueue m_requests;
    bool m_isFBPhotosAllowUpdateMissionBefore = false;
    bool m_isFBPhotosAllowUpdateMissionFail = false;
    bool m_isFBPhotosAllowUpdateMissionSuccess = false;
    bool m_isFBPhotosAllowUpdateMap = false;
};
