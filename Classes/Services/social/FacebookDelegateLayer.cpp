#include "Classes/Services/social/FacebookDelegateLayer.h"

#include "Classes/Player/Context.h"
#include "Classes/Services/ParseCloudHelper.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Notifications.h"
#include "engine/core/WallClock.h"
#include "engine/ui/MessageBox.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr std::int64_t kFriendListLifetime = 4 * 60 * 60;
constexpr std::string_view kLoginFailedText = "Login Failed due to network problem, please try again later!";
constexpr std::string_view kReminderTitle = "Reminder";
constexpr std::string_view kSupportAddressKey = "SupportEmailAddress";

using Responses = std::map<int, std::string_view>;

void showResponse(const Responses& responses, int code, std::string_view title) {
    if (const auto found = responses.find(code); found != responses.end())
        return showMessageBox(found->second, title);
    showMessageBox("Unknown message code in email response. Please report back at " +
                       store().getString(kSupportAddressKey, "support@quillbrook.example"),
                   "[Email]: Unknown Response.");
}

} // namespace

FacebookDelegateLayer::FacebookDelegateLayer() {
    socialPlugin().setListener(this);
}

FacebookDelegateLayer::~FacebookDelegateLayer() {
    socialPlugin().setListener(nullptr);
}

std::string FacebookDelegateLayer::getCurrentUserProfileId() const {
    const SocialPlugin& plugin = socialPlugin();
    return plugin.isConnected() ? plugin.getCurrentUser()->profileId : store().getString(kCurrentUserIdKey);
}

bool FacebookDelegateLayer::isNeedFetchFBFriends() const {
    return m_fbFriendsVec.empty() || wallClock().seconds() - m_lastFriendStoreTime >= kFriendListLifetime;
}

bool FacebookDelegateLayer::isHeartAllowedFor(std::string_view friendId) const {
    return Context::getInstance().isSendHeartAllowdForFriend(friendId) && !m_requests.isHeartOutFor(friendId);
}

void FacebookDelegateLayer::storeFBFriend(const SocialUserRef& user) {
    if (!user)
        return;
    m_fbFriendsVec.push_back(user);
    m_friendsOwnerId = getCurrentUserProfileId();
    m_lastFriendStoreTime = wallClock().seconds();
}

void FacebookDelegateLayer::forgetFriends() {
    ParseCloudHelper::getInstance().clearFriendProfileId();
    clearFriendsVec();
}

void FacebookDelegateLayer::onSession(const SocialResult& result) {
    switch (result.code) {
    case SocialCode::LoggedIn:
        notifications().post(social::kLogin);
        socialPlugin().fetchUserDetails();
        break;
    case SocialCode::LoggedOut:
        notifications().post(social::kLogout);
        break;
    case SocialCode::LoginNetworkFailure:
        showMessageBox(kLoginFailedText, "Login Failed");
        break;
    default:
        showMessageBox(kLoginFailedText, "Login failed");
        notifications().post(social::kSessionFail);
    }
}

void FacebookDelegateLayer::onUserDetails(const SocialResult&, const SocialUserRef& user) {
    if (!user)
        return;
    if (user->profileId != m_friendsOwnerId)
        forgetFriends();
    socialPlugin().setCurrentUser(user);
    store().setString(kCurrentUserIdKey, user->profileId);
    store().flush();
    if (!user->profileId.empty())
        socialPlugin().enableRequestChecks();
    notifications().post(social::kUserDetail);

    ParseCloudHelper& cloud = ParseCloudHelper::getInstance();
    cloud.getUserGameData(user->profileId);
    Context& context = Context::getInstance();
    if (!context.getIsFBAccountCollected() && !user->email.empty()) {
        cloud.saveUserFBAccountData(user->profileId, user->email);
        context.setIsFBAccountCollected(true);
    }
}

void FacebookDelegateLayer::onFriends(const SocialResult& result, const SocialUsers& friends) {
    if (result.code != SocialCode::FriendsFetched)
        return;
    forgetFriends();
    int position = 0;
    for (const SocialUserRef& user : friends) {
        ++position;
        if (!user)
            continue;
        store().setString(fmt::format("Friend_ID_{}", position), user->profileId);
        storeFBFriend(user);
        ParseCloudHelper::getInstance().addFriendProfileId(user->profileId);
    }
    if (friends.empty())
        return;
    notifications().post(social::kFriendsDetail);
    store().setInt("FRIENDS_COUNT", position);
    store().flush();
}

void FacebookDelegateLayer::onRequestSent(const SocialResult& result, const std::vector<std::string>& recipients) {
    switch (result.code) {
    case SocialCode::RequestSent:
        m_requestRecipients = recipients;
        notifications().post(social::kRequestSent);
        m_requests.finish(SendOutcome::Sent, recipients);
        break;
    case SocialCode::SendNetworkFailure:
        showMessageBox("Send Invitation failed due to network problem, please try again later!", kReminderTitle);
        notifications().post(social::kRequestFailed);
        m_requests.finish(SendOutcome::Failed, {});
        break;
    default:
        notifications().post(social::kRequestCancelled);
        m_requests.finish(SendOutcome::Cancelled, {});
    }
}

void FacebookDelegateLayer::onIncomingRequests(const SocialResult&, int) {
    notifications().post(social::kIncomingRequest);
}

void FacebookDelegateLayer::onWallPost(const SocialResult& result) {
    if (result.code == SocialCode::PostPublished)
        notifications().post(social::kWallPostPublished);
    else if (result.code == SocialCode::PostRefused)
        showMessageBox(result.text, kReminderTitle);
    else
        showMessageBox("Facebook Share failed due to network problem, please try again later!", kReminderTitle);
}

void FacebookDelegateLayer::onEmail(int code) {
    showResponse({{1000, "There is error while sending the email"},
                  {1001, "Email sent sucessfully"},
                  {1002, "You have cancelled email."},
                  {1003, "Your email is stored in draft."}},
                 code, "Email Delegate Response ");
}

void FacebookDelegateLayer::onShortMessage(int code) {
    showResponse({{1100, "Tweeted! :)"}, {1101, "Sorry! You have cancelled the tweet."}}, code,
                 "Tweet Delegate Response ");
}

void FacebookDelegateLayer::getFriendsPhotoCallBack(const SocialUserRef& user, const Picture& photo,
                                                    const std::string& userName, const std::string& profileId) {
    notifications().post(social::kFriendsPhoto, FacebookPhotoNode(photo, user, userName, profileId));
}

void FacebookDelegateLayer::getFriendsPhotoCallBackForMailBox(const SocialUserRef& user, const Picture& photo,
                                                              const std::string& userName,
                                                              const std::string& profileId) {
    notifications().post(social::kMailboxPhoto, FacebookPhotoNode(photo, user, userName, profileId));
}

void FacebookDelegateLayer::getFriendsPhotoCallBackForRankDialog(const SocialUserRef& user, const Picture& photo,
                                                                 const std::string& userName,
                                                                 const std::string& profileId) {
    notifications().post(social::kRankingPhoto, FacebookPhotoNode(photo, user, userName, profileId));
}

void FacebookDelegateLayer::getFriendsPhotoCallBackForMap(const SocialUserRef& user, const Picture& photo) {
    if (user && user->isFriend)
        notifications().post(social::kMapFriendPhoto, FacebookPhotoNode(photo, user, user->name, user->profileId));
}

void FacebookDelegateLayer::getCurrentUserPhotoCallBackForMap(const SocialUserRef& user, const Picture& photo) {
    if (user && !user->isFriend)
        notifications().post(social::kMapUserPhoto, FacebookPhotoNode(photo, user, user->firstName, user->profileId));
}
