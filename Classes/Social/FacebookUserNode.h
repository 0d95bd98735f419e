// A cell of the top list: a photo, a name, a rank and a score, and for a friend a button that gives a heart.
#pragma once

#include "Classes/Social/HeartButton.h"

class FacebookUserNode : public engine::Widget {
public:
    static engine::Ref<FacebookUserNode> create(const std::string& profileId, std::string_view name, int score,
                                                int rank) {
        return engine::make<FacebookUserNode>(profileId, name, score, rank);
    }
    bool init(const std::string& profileId, std::string_view name, int score, int rank);

    const std::string& getProfileID() const { return m_profileId; }
    /// The player for whom the cell was drawn.
    const std::string& getAccountId() const { return m_accountId; }

    float getPhotoWidth() const;
    float getPhotoHeight() const;
    /// A cell takes one photo only.
    void updatePhoto(const engine::Picture& photo);
    bool hasPhoto() const { return m_hasPhoto; }

    void updateSendHeartState();
    void sendHeartToFriends();

private:
    /// The player's own cell never offers a heart.
    bool isOwnCell() const { return m_profileId == m_accountId; }

    std::string m_profileId;
    std::string m_accountId;
    engine::Ref<engine::Node> m_head;
    HeartButton m_heart;
    bool m_hasPhoto = false;
};
