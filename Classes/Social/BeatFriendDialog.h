// Shows the player beside the friend just overtaken on a level, and sends that friend a challenge.
#pragma once

#include "Classes/Dialogs/BaseDialog.h"
#include "platform/SocialPlugin.h"

class FacebookPhotoNode;

class BeatFriendDialog : public BaseDialog {
public:
    static engine::Ref<BeatFriendDialog> create() { return engine::make<BeatFriendDialog>(); }
    bool init();

    /// Each does nothing for a null user or a rank of 0.
    void updateMyInfo(const SocialUserRef& user, int score, int rank);
    void updateFriendInfo(const SocialUserRef& user, int score, int rank);

    void updateMyPhoto(const engine::Picture& photo);
    void updateFriendPhoto(const engine::Picture& photo);

private:
    void onPhoto(const FacebookPhotoNode& photo);
    void sendChallenge();

    SocialUserRef m_friend;
    engine::Subscription m_sending;
};
