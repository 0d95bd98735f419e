// A photo that arrived late, as the photo notifications carry it. It holds the picture rather than a sprite, since
// any number of places may want to show it.
//
//     keep(notifications().observe<FacebookPhotoNode>(social::kMapUserPhoto, [this](const auto& photo) { ... }));
#pragma once

#include "platform/SocialPlugin.h"

class FacebookPhotoNode {
public:
    FacebookPhotoNode(engine::Picture picture, SocialUserRef user, std::string userName, std::string profileId)
        : m_picture(std::move(picture)), m_user(std::move(user)), m_userName(std::move(userName)),
          m_profileId(std::move(profileId)) {}

    const engine::Picture& getPicture() const { return m_picture; }
    const SocialUserRef& getUser() const { return m_user; }
    const std::string& getUserName() const { return m_userName; }
    void setUserName(std::string name) { m_userName = std::move(name); }
    const std::string& getProfileId() const { return m_profileId; }
    void setProfileId(std::string id) { m_profileId = std::move(id); }

private:
    engine::Picture m_picture;
    SocialUserRef m_user;
    std::string m_userName;
    std::string m_profileId;
};
