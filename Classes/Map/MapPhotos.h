// The faces on the map: the player's in the hero marker, and each friend's beside the highest level they have passed.
#pragma once

#include "engine/scene/Node.h"
#include "platform/SocialPlugin.h"

class FacebookPhotoNode;
class FriendPhotoNode;
class MapMissionNode;
class WorldMap;

class MapPhotos {
public:
    /// The world must outlive this object.
    explicit MapPhotos(WorldMap& world);
    MapPhotos(const MapPhotos&) = delete;
    MapPhotos& operator=(const MapPhotos&) = delete;
    ~MapPhotos();

    /// Asks the network for whatever is still missing, and moves the friends who have advanced.
    void updateUserDetailAfterGetSuccess();

private:
    /// Takes away what another account left on the map.
    void startAccount(const std::string& profileId);
    void requestMyPhoto(const SocialUserRef& user);
    void updateMyPhotoAfterPhotoGetSuccess(const FacebookPhotoNode& photo);
    void applyPhoto(const SocialUserRef& user, const engine::Picture& photo);

    void updateStateAfterFBFriendsGetSuccess();
    void updateFriendsInfo(const SocialUsers& friends);
    void updateFriendPhotoAfterPhotoGetSuccess(const FacebookPhotoNode& photo);
    void updateFriendsPhoto(const SocialUserRef& user, const engine::Picture& photo);
    void updateFriendsLevelInfo(const SocialUsers& friends);
    void showFriend(const std::string& profileId, const engine::Picture& photo);
    /// Places those at the start afresh, and moves up the others.
    void onFriendLevelArrived();
    /// The friend's frame, new or moved up. Null when the level's node has no room for another.
    FriendPhotoNode* placeFriend(const std::string& profileId);
    FriendPhotoNode* addFrame(const std::string& profileId, MapMissionNode& node);
    void advance(FriendPhotoNode& frame) const;

    WorldMap& m_world;
    std::vector<engine::Ref<FriendPhotoNode>> m_frames;
    /// By profile id. Photos may be quicker than the cloud, and the first level has no room for all who wait there.
    std::map<std::string, engine::Picture> m_photosAtStart;
    std::vector<engine::Subscription> m_observers;
    /// The account whose photos these are.
    std::string m_accountId;
    bool m_isPhotoApplied = false;
    bool m_areFriendsShown = false;
};
