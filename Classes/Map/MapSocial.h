// The map's buttons for friends, and the dialogs behind them: connect or invite, the mailbox and the ranking.
#pragma once

#include "Classes/Dialogs/WaitOverlays.h"

class CollectFBAccountDialog;
class FBInviteFriendDialog;
class FriendRankDialog;
class MailDialog;
class MailNode;
class ReminderDialog;
struct FriendRankInfo;

/// The higher level comes first.
bool compareFriendRank(const FriendRankInfo& first, const FriendRankInfo& second);

class MapSocial {
public:
    /// Everything goes on `screen`, which must own this object. The buttons on the left hang below `ceiling`.
    MapSocial(engine::Node& screen, float ceiling);
    MapSocial(const MapSocial&) = delete;
    MapSocial& operator=(const MapSocial&) = delete;

    void updateFBBtns();
    void updateMailBadge();
    void askFriendForLifeClicked();
    /// Asks a player who has passed the first half of the map for the name of their account.
    void checkFBAccountCollection();

private:
    void addInviteButtons();
    void addMailAndRanking(float ceiling);
    void addDialogs();
    void observeNetwork();

    /// False when the player is connected, so that there is nothing to remind of.
    bool showFBConnectRemindDialog();
    void reminderDialogBtnClicked();
    void logIn();
    void updateStateAfterLoginSuccess();
    void updateStateAfterLogoutSuccess();
    void updateStateAfterRequestFailed();
    void updateMailMsgAfterInComingRequestGet();
    void emailClicked();
    void friendRankCliked();
    void inviteFriends();
    /// False when the player has to connect first.
    bool fbAccountCollectBtnCliked(const std::string& account);

    engine::Node& m_screen;
    engine::Ref<engine::Node> m_inviteButton;
    engine::Ref<engine::Node> m_connectButton;
    engine::Ref<engine::Node> m_giftBadge;
    engine::Ref<MailNode> m_mailBadge;
    engine::Ref<MailDialog> m_mailDialog;
    engine::Ref<FriendRankDialog> m_rankDialog;
    engine::Ref<FBInviteFriendDialog> m_inviteDialog;
    engine::Ref<ReminderDialog> m_reminder;
    engine::Weak<CollectFBAccountDialog> m_accountDialog;
    SocialWait m_loginWait;
};
