/*
 * Plays the social network for the game. Requests from the game are mostly posted to m_later, do
 * their work on m_network there, and answer through `report` to the listener. Beside them, a
 * callback on every frame drives tick, which hands out late photos and, once checks are enabled
 * and a user is connected, polls the network for news. The stored session flag gates the requests,
 * and m_requests, m_lastReportedId and m_reportedFriends remember what this session has seen until
 * logOut clears them.
 */
#include "desktop/DesktopSocialPlugin.h"

#include "desktop/social/Avatar.h"
#include "desktop/social/MemberChooser.h"
#include "engine/core/KeyValueStore.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr std::string_view kSessionKey = "DesktopSocialSession";
// In seconds, as is the delay below.
constexpr float kCheckInterval = 2;
constexpr float kPhotoDelay = 0.25f;

void storeSession(bool active) {
    store().setBool(kSessionKey, active);
    store().flush();
}

} // namespace

DesktopSocialPlugin::DesktopSocialPlugin(const std::string& dataFolder, const std::string& profile)
    : m_player(std::make_shared<SocialUser>(SocialUser{.profileId = profile, .name = profile, .firstName = profile})),
      m_network(dataFolder, profile), m_clock(director().everyFrame([this](float seconds) { tick(seconds); })) {}

bool DesktopSocialPlugin::isSessionActive() const {
    return store().getBool(kSessionKey);
}

void DesktopSocialPlugin::logIn() {
    m_later.post([this] {
        const bool hasJoined = m_network.join();
        // Stored before the report, so a listener that asks isSessionActive in its callback is
        // told yes.
        if (hasJoined)
            storeSession(true);
        // A refusal, unlike a network failure, makes the waiting screen take down its overlay.
        report(&SocialListener::onSession, {hasJoined ? SocialCode::LoggedIn : SocialCode::LoginRefused});
    });
}

void DesktopSocialPlugin::logOut() {
    m_later.post([this] {
        // All traces of the session go before the listener hears of it. Without the reset of
        // m_lastReportedId, the first check after the next login would stay silent unless
        // something new had come.
        storeSession(false);
        setCurrentUser(nullptr);
        m_requests.clear();
        m_lastReportedId.reset();
        m_reportedFriends.reset();
        report(&SocialListener::onSession, {SocialCode::LoggedOut});
    });
}

void DesktopSocialPlugin::fetchUserDetails() {
    m_later.post([this] {
        // Without a session no join is tried. With one, joining again makes sure that the network
        // still knows this member.
        if (isSessionActive() && m_network.join())
            report(&SocialListener::onUserDetails, {SocialCode::DetailsFetched}, m_player);
        else
            report(&SocialListener::onUserDetails, {SocialCode::FetchFailed}, SocialUserRef{});
    });
}

void DesktopSocialPlugin::fetchFriends(const FriendQuery&) {
    m_later.post([this] {
        // No names means either no session or a network that cannot be read. An empty list is a
        // success and is reported as one.
        if (const auto names = isSessionActive() ? m_network.getFriends() : std::nullopt)
            reportFriends(*names);
        else
            report(&SocialListener::onFriends, {SocialCode::FetchFailed}, SocialUsers{});
    });
}

void DesktopSocialPlugin::reportFriends(const SocialNetwork::Names& names) {
    // checkForNews compares against this list, so a change is reported once and not at every
    // check.
    m_reportedFriends = names;
    SocialUsers friends;
    std::ranges::transform(names, std::back_inserter(friends), SocialNetwork::asFriend);
    report(&SocialListener::onFriends, {SocialCode::FriendsFetched}, friends);
}

// A request that names its recipients goes straight out. One without them first asks the player,
// and the answer comes only after the choice.
void DesktopSocialPlugin::sendRequest(const SocialRequest& request) {
    m_later.post([this, request] {
        if (!isSessionActive())
            report(&SocialListener::onRequestSent, {SocialCode::SendNetworkFailure}, SocialNetwork::Names{});
        else if (request.recipients.empty())
            chooseRecipients(request);
        else
            deliver(request);
    });
}

void DesktopSocialPlugin::chooseRecipients(const SocialRequest& request) {
    // Invitations are for those who are not friends yet, any other request for those who are.
    const auto candidates =
        request.type == SocialRequestType::Invite ? m_network.getStrangers() : m_network.getFriends();
    if (!candidates)
        return report(&SocialListener::onRequestSent, {SocialCode::SendNetworkFailure}, SocialNetwork::Names{});
    // The lambda owns a copy of the request, as the choice may come after this call has returned,
    // and is mutable so that it can fill in the recipients.
    MemberChooser::ask(request.title, *candidates, [this, addressed = request](SocialNetwork::Names chosen) mutable {
        if (chosen.empty())
            return report(&SocialListener::onRequestSent, {SocialCode::SendCancelled}, chosen);
        addressed.recipients = std::move(chosen);
        deliver(addressed);
    });
}

void DesktopSocialPlugin::deliver(const SocialRequest& request) {
    if (m_network.send(request))
        report(&SocialListener::onRequestSent, {SocialCode::RequestSent}, request.recipients);
    else
        report(&SocialListener::onRequestSent, {SocialCode::SendNetworkFailure}, SocialNetwork::Names{});
}

void DesktopSocialPlugin::enableRequestChecks() {
    m_checksRequests = true;
    // With no time left, the next tick with a connected user checks at once.
    m_timeToCheck = 0;
}

std::vector<IncomingRequest> DesktopSocialPlugin::getIncomingRequests() const {
    return m_requests;
}

// The network is changed first, and the copy in m_requests only if that worked, so the two agree.
// An id that the copy does not hold still returns true.
bool DesktopSocialPlugin::setRequestConsumed(std::int64_t requestId, bool consumed) {
    if (!m_network.setConsumed(requestId, consumed))
        return false;
    if (const auto request = std::ranges::find(m_requests, requestId, &IncomingRequest::id);
        request != m_requests.end())
        request->isConsumed = consumed;
    return true;
}

void DesktopSocialPlugin::postOnWall(const WallPost& post) {
    m_later.post([this, post] {
        if (!isSessionActive())
            return report(&SocialListener::onWallPost, {SocialCode::PostRefused, "Connect first to share your score."});
        report(&SocialListener::onWallPost,
               {m_network.post(post) ? SocialCode::PostPublished : SocialCode::PostFailed});
    });
}

// A photo made before is returned at once and `arrived` is never called. Otherwise the result is
// empty and the callback comes from a later tick. The size plays no part.
std::optional<Picture> DesktopSocialPlugin::requestPhoto(const SocialUserRef& user, Size, PhotoCallback arrived) {
    if (const auto photo = m_photos.find(user->profileId); photo != m_photos.end())
        return photo->second;
    m_latePhotos.push_back({user, std::move(arrived), kPhotoDelay});
    return std::nullopt;
}

void DesktopSocialPlugin::tick(float seconds) {
    deliverPhotos(seconds);
    if (!m_checksRequests || !isConnected())
        return;
    // The countdown stands still while nobody is connected.
    m_timeToCheck -= seconds;
    if (m_timeToCheck <= 0) {
        m_timeToCheck = kCheckInterval;
        checkForNews();
    }
}

void DesktopSocialPlugin::deliverPhotos(float seconds) {
    // The list is emptied before the loop, so a callback that asks for another photo adds to the
    // new list and not to the one being walked. With frames of 0.1 s, a wait of 0.25 s ends on the
    // third.
    for (LatePhoto& photo : std::exchange(m_latePhotos, {})) {
        photo.wait -= seconds;
        // A photo that is due enters m_photos before its callback runs, so a request made from
        // there finds it.
        if (photo.wait > 0)
            m_latePhotos.push_back(std::move(photo));
        else
            photo.arrived(photo.user, m_photos[photo.user->profileId] = avatarFor(photo.user->profileId));
    }
}

void DesktopSocialPlugin::checkForNews() {
    // A network that begins afresh has lost its members, also those playing now, and Connect skips the join of a
    // connected game.
    m_network.rejoinIfAfresh();
    // When the requests cannot be read, the last known ones stay.
    if (auto requests = m_network.getRequests()) {
        m_requests = std::move(*requests);
        // Before the first report every positive id counts as new.
        const std::int64_t lastId = m_lastReportedId.value_or(0);
        const auto newCount = std::ranges::count_if(m_requests, [lastId](const auto& one) { return one.id > lastId; });
        // The first check of a session reports even a count of 0. After that only news counts:
        // with 7 as the last id and 5, 8, 9 in the list, the count is 2 and the last id becomes 9.
        // This relies on the newest request standing last.
        if (newCount > 0 || !m_lastReportedId) {
            m_lastReportedId = m_requests.empty() ? 0 : m_requests.back().id;
            report(&SocialListener::onIncomingRequests, {SocialCode::RequestsFetched}, static_cast<int>(newCount));
        }
    }
    // Someone may have taken up an invitation in another window, and the game asks again only after hours.
    if (m_reportedFriends)
        if (const auto names = m_network.getFriends(); names && names != m_reportedFriends)
            reportFriends(*names);
}
