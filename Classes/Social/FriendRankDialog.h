// The player and the friends by the highest level passed, with hearts to send to one friend or to many. Its owner
// keeps it and refills it for each opening.
#pragma once

#include "Classes/Dialogs/BaseDialog.h"
#include "Classes/Social/FriendRankNode.h"

namespace engine {
class CheckBox;
class ListView;
} // namespace engine

/// An entry for the owner to sort.
struct FriendRankInfo {
    SocialUserRef user;
    int level = 0;
    FriendRankNodeType type = FriendRankNodeType::Friend;
};

class FriendRankDialog : public BaseDialog {
public:
    static engine::Ref<FriendRankDialog> create() { return engine::make<FriendRankDialog>(); }
    bool init();

    void clearFriendsList();
    /// Adds a row at the top.
    void addFacebookFriend(const SocialUserRef& user, int rank, int level);
    void checkAllMsg(bool selected);
    void sendSelectedMessages();

    void update(float seconds) override;

private:
    void onGroupSendFinished();
    void checkMessageListView();

    engine::Ref<engine::ListView> m_list;
    engine::Ref<engine::CheckBox> m_selectAllBox;
    engine::Ref<engine::Widget> m_sendButton;
    std::vector<engine::Ref<FriendRankNode>> m_rows;
    engine::Subscription m_sending;
};
