/*
 * Puts social photos on the map: the current user's in the hero marker, and friends' in frames
 * beside level nodes. Notifications drive it. News of the user leads to requests for photos and
 * friends, and a photo comes back either at once from requestPhoto or later as a notification,
 * both ways ending in applyPhoto or updateFriendsPhoto. The frames are held in m_frames while each
 * node counts its own places, so the two have to be cleared together.
 */
#include "Classes/Map/MapPhotos.h"

#include "Classes/Map/FriendPhotoNode.h"
#include "Classes/Map/WorldMap.h"
#include "Classes/Mission/Mission.h"
#include "Classes/Services/ParseCloudHelper.h"
#include "Classes/Services/social/FacebookDelegateLayer.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"

#include <algorithm>

using namespace engine;

namespace {

/// Where a friend stands whose level is not known.
constexpr int kStartLevel = 1;
/// Where a node's frames stand, in the order they are taken: from its centre, in shares of its width.
constexpr std::array kFramePlaces{-0.5f, 0.5f};

FacebookDelegateLayer& delegate() {
    return FacebookDelegateLayer::getInstance();
}

// A value that isMissionId rejects becomes 1, so to the callers an unknown friend looks the same
// as one who really is on level 1.
int levelOf(const std::string& profileId) {
    const int level = ParseCloudHelper::getInstance().getUserMaxLevel(profileId);
    return Mission::isMissionId(level) ? level : kStartLevel;
}

/// The delegate keeps only the current account's friends.
bool isFriendOfThisAccount(const std::string& profileId) {
    return std::ranges::any_of(delegate().getFriends(),
                               [&](const SocialUserRef& user) { return user && user->profileId == profileId; });
}

// A node at x = 300 that is 80 wide gives x = 260 for place 0 and x = 340 for place 1. The index
// is not checked here: addFrame tests it first, and advance passes 0.
Vec2 framePlace(const MapMissionNode& node, std::size_t place) {
    return node.getPosition() + Vec2{node.getContentSize().width * kFramePlaces[place], 0};
}

} // namespace

MapPhotos::MapPhotos(WorldMap& world) : m_world(world) {
    NotificationCenter& center = notifications();
    m_observers.push_back(center.observe(social::kUserDetail, [this] { updateUserDetailAfterGetSuccess(); }));
    m_observers.push_back(center.observe(social::kFriendsDetail, [this] { updateStateAfterFBFriendsGetSuccess(); }));
    m_observers.push_back(center.observe(kCloudFriendDataNotification, [this] { onFriendLevelArrived(); }));
    m_observers.push_back(center.observe<FacebookPhotoNode>(
        social::kMapUserPhoto, [this](const auto& photo) { updateMyPhotoAfterPhotoGetSuccess(photo); }));
    m_observers.push_back(center.observe<FacebookPhotoNode>(
        social::kMapFriendPhoto, [this](const auto& photo) { updateFriendPhotoAfterPhotoGetSuccess(photo); }));
    // Raised once all the handlers are in place and lowered in the destructor, so it is up just as
    // long as this object can take photos.
    delegate().setIsFBPhotosAllowUpdateMap(true);
}

MapPhotos::~MapPhotos() {
    delegate().setIsFBPhotosAllowUpdateMap(false);
}

void MapPhotos::updateUserDetailAfterGetSuccess() {
    SocialPlugin& network = socialPlugin();
    const SocialUserRef user = network.getCurrentUser();
    // With a session but no user yet, the details are asked for and kUserDetail leads back here.
    // With no session, what is on the map stays.
    if (!user) {
        if (network.isSessionActive())
            network.fetchUserDetails();
        return;
    }
    // This has to come before the photo request. applyPhoto compares the user with m_accountId,
    // and would drop a photo given back at once if the old id were still there.
    if (user->profileId != m_accountId)
        startAccount(user->profileId);
    if (!m_isPhotoApplied)
        requestMyPhoto(user);
    if (m_areFriendsShown && !delegate().isNeedFetchFBFriends())
        updateFriendsLevelInfo(delegate().getFriends());
    else
        network.fetchFriends();
}

void MapPhotos::startAccount(const std::string& profileId) {
    m_accountId = profileId;
    for (const auto& frame : std::exchange(m_frames, {})) {
        // The passed level is the one the frame was added under, so it names the node that counted
        // the frame, even if advance has since moved it.
        if (MapMissionNode* node = m_world.getNode(frame->getPassedLevel()))
            node->clearFriends();
        frame->removeFromParent();
    }
    m_photosAtStart.clear();
    m_areFriendsShown = false;
    // Clearing the flag also lets updateUserDetailAfterGetSuccess ask for the new account's photo.
    if (std::exchange(m_isPhotoApplied, false))
        m_world.showDefaultHeroPhoto();
}

void MapPhotos::requestMyPhoto(const SocialUserRef& user) {
    const Size size = m_world.getHeroSize();
    log::info("get FacebookUser image! {} {}", size.width, size.height);
    // An empty result only means that there is no photo yet. One that comes later reaches
    // applyPhoto through the kMapUserPhoto handler.
    if (const auto photo =
            socialPlugin().requestPhoto(user, size, &FacebookDelegateLayer::getCurrentUserPhotoCallBackForMap))
        applyPhoto(user, *photo);
}

void MapPhotos::updateMyPhotoAfterPhotoGetSuccess(const FacebookPhotoNode& photo) {
    applyPhoto(photo.getUser(), photo.getPicture());
}

void MapPhotos::applyPhoto(const SocialUserRef& user, const Picture& photo) {
    // One asked for by an account that has since logged out may still come.
    if (!photo.texture || !user || user->profileId != m_accountId)
        return;
    log::info("[MapLayer] UserPhoto size {}, {}", photo.size().width, photo.size().height);
    m_world.showHeroPhoto(photo);
    m_isPhotoApplied = true;
}

void MapPhotos::updateStateAfterFBFriendsGetSuccess() {
    updateFriendsInfo(delegate().getFriends());
}

void MapPhotos::updateFriendsInfo(const SocialUsers& friends) {
    log::info("MapLayer::updateFriendsInfo {}", friends.size());
    for (const SocialUserRef& user : friends) {
        if (const auto photo = socialPlugin().requestPhoto(user, SocialPlugin::kDefaultPhotoSize,
                                                           &FacebookDelegateLayer::getFriendsPhotoCallBackForMap)) {
            log::info("MapLayer::updateFriendsInfo friends photo != null");
            updateFriendsPhoto(user, *photo);
        }
    }
}

void MapPhotos::updateFriendPhotoAfterPhotoGetSuccess(const FacebookPhotoNode& photo) {
    updateFriendsPhoto(photo.getUser(), photo.getPicture());
}

void MapPhotos::updateFriendsPhoto(const SocialUserRef& user, const Picture& photo) {
    if (!photo.texture)
        return;
    m_areFriendsShown = true;
    // A late reply for a friend of an earlier account ends here, before it can take a place on a
    // node.
    if (!user || !user->isFriend || !isFriendOfThisAccount(user->profileId))
        return;
    const Size size = photo.size();
    log::info("add photo {}, {}, {}, name={}", size.width, size.height, levelOf(user->profileId), user->name);
    log::info("Friend Photo Size {} {}", size.width, size.height);
    showFriend(user->profileId, photo);
}

void MapPhotos::showFriend(const std::string& profileId, const Picture& photo) {
    // With three friends on level 1, the third finds both places taken and gets no frame, but the
    // photo is kept for onFriendLevelArrived to try again.
    if (levelOf(profileId) == kStartLevel)
        m_photosAtStart[profileId] = photo;
    if (FriendPhotoNode* frame = placeFriend(profileId))
        frame->updateFriendPhoto(photo);
}

void MapPhotos::onFriendLevelArrived() {
    const auto isAtStart = [](const Ref<FriendPhotoNode>& frame) { return frame->getPassedLevel() == kStartLevel; };
    for (const auto& frame : m_frames)
        isAtStart(frame) ? frame->removeFromParent() : advance(*frame);
    std::erase_if(m_frames, isAtStart);
    // The node's count has to be cleared along with its frames, or addFrame would still find the
    // places taken.
    if (MapMissionNode* start = m_world.getNode(kStartLevel))
        start->clearFriends();
    // showFriend puts back the photos of those still on level 1, so the loop runs over the old map
    // while the member starts empty.
    for (const auto& [profileId, photo] : std::exchange(m_photosAtStart, {}))
        showFriend(profileId, photo);
}

// placeFriend also adds a frame for a friend who has none, so this may add as well as move.
void MapPhotos::updateFriendsLevelInfo(const SocialUsers& friends) {
    if (socialPlugin().isSessionActive())
        for (const SocialUserRef& user : friends)
            placeFriend(user->profileId);
}

FriendPhotoNode* MapPhotos::placeFriend(const std::string& profileId) {
    MapMissionNode* node = m_world.getNode(levelOf(profileId));
    if (!node)
        return nullptr;
    log::info("find node {}, {}", node->getPosition().x, node->getFriendPhotoNum());

    const auto known = std::ranges::find(m_frames, profileId, &FriendPhotoNode::getProfileID);
    // A known friend keeps the frame even where the new node is full, since advance does not count
    // places.
    if (known == m_frames.end())
        return addFrame(profileId, *node);
    log::info("firend Node already existe, update Level!");
    advance(**known);
    return known->get();
}

FriendPhotoNode* MapPhotos::addFrame(const std::string& profileId, MapMissionNode& node) {
    // The number of frames already on the node is the index of the next place: 0, then 1, and at 2
    // the node is full.
    const auto place = static_cast<std::size_t>(node.getFriendPhotoNum());
    if (place >= kFramePlaces.size())
        return nullptr;
    // This reference points into m_frames, so no other frame may be added before the return.
    const auto& frame = m_frames.emplace_back(FriendPhotoNode::create());
    frame->setProfileID(profileId);
    frame->setPassedLevel(node.getMissionNum());
    frame->setPosition(framePlace(node, place));
    m_world.pin(frame);
    node.addFriendPhotoNum(1);
    node.addFriendID(profileId);
    return frame.get();
}

// Frames only move forward. One added on level 5 goes to the first place of node 8 when the
// friend's level is 8, and stays put when it is 5 or 4.
void MapPhotos::advance(FriendPhotoNode& frame) const {
    const int level = levelOf(frame.getProfileID());
    if (const MapMissionNode* node = m_world.getNode(level); node && frame.getPassedLevel() < level)
        frame.setPosition(framePlace(*node, 0));
}
