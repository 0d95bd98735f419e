// Sends invitations, and pays coins in three tiers for those that made a friend. Its owner keeps it.
#pragma once

#include "Classes/Dialogs/BaseDialog.h"

class FBInviteFriendDialog : public BaseDialog {
public:
    static engine::Ref<FBInviteFriendDialog> create() { return engine::make<FBInviteFriendDialog>(); }
    bool init();

    void showPanel() override;
    /// Counts the invited among the player's friends, and redraws.
    void checkInvitedFriendInfo(const std::vector<std::string>& friendIds);
    void updateInviteFriendInfo();

private:
    struct TierView {
        engine::Ref<engine::Node> panel;
        engine::Ref<engine::Widget> button;
        engine::Ref<engine::Node> claimedMark;
    };

    void invite();
    void claim(std::size_t tier);
    /// Only the flight: the coins are the player's before it starts.
    void addCoin(int count, engine::Node& panel, engine::Vec2 start, engine::Vec2 worldTarget);

    std::vector<TierView> m_tiers;
    engine::Subscription m_sending;
};
