// A row of the friends ranking. A tap on it ticks it for the next round of hearts.
#pragma once

#include "Classes/Social/HeartButton.h"

enum class FriendRankNodeType { Friend = 1, Self = 2 };

class FriendRankNode : public engine::Widget {
public:
    static engine::Ref<FriendRankNode> create(FriendRankNodeType type, const SocialUserRef& user, int rank, int level) {
        return engine::make<FriendRankNode>(type, user, rank, level);
    }
    bool init(FriendRankNodeType type, const SocialUserRef& user, int rank, int level);

    const std::string& getProfileID() const { return m_profileId; }
    FriendRankNodeType getUserType() const { return m_type; }
    void setUserType(FriendRankNodeType type) { m_type = type; }

    /// Whether the row may take part in a heart request. It follows `isAllowSendLife` whenever a heart settles.
    bool getSendLifeEnabled() const { return m_isSendLifeEnabled; }
    void setSendLifeEnabled(bool enabled);
    /// Whether the friend may be given a heart now.
    bool isAllowSendLife() const;
    /// Lets the row take part in heart requests exactly while the friend may have one.
    void updateSendLifeEnabled();
    /// While the dialog has a heart out to this friend, the row sends none of its own.
    bool isInGroupSend() const { return m_isInGroupSend; }
    void setInGroupSend(bool included) { m_isInGroupSend = included; }

    bool isSelected() const { return m_tick->isVisible(); }
    void setSelected(bool selected) { m_tick->setVisible(selected && m_isSendLifeEnabled); }

    void sendHeartToFriends();
    void updatePhoto(const engine::Picture& photo);

private:
    void showRank(int rank);

    std::string m_profileId;
    FriendRankNodeType m_type = FriendRankNodeType::Friend;
    bool m_isSendLifeEnabled = true;
    bool m_isInGroupSend = false;
    engine::Ref<engine::Node> m_tick;
    HeartButton m_heart;
};
