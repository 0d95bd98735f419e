// A friend's framed photo, pinned to the map beside a level.
#pragma once

#include "engine/ui/Image.h"

// Ties a picture to a profile ID and a passed level. The two setters only store their value; the
// picture changes through `updateFriendPhoto` alone.
class FriendPhotoNode : public engine::Widget {
public:
    static engine::Ref<FriendPhotoNode> create() { return engine::make<FriendPhotoNode>(); }
    bool init();

    // Needs `init` to have run, since the image is looked up there.
    void updateFriendPhoto(const engine::Picture& photo) { m_photo->setPicture(photo); }

    const std::string& getProfileID() const { return m_profileId; }
    void setProfileID(std::string profileId) { m_profileId = std::move(profileId); }
    int getPassedLevel() const { return m_passedLevel; }
    void setPassedLevel(int level) { m_passedLevel = level; }

private:
    std::string m_profileId;
    int m_passedLevel = 0;
    engine::Ref<engine::Image> m_photo;
};
