// The mailbox: hearts that friends gave or asked for, to tick and accept. Its owner keeps it and refills it for
// each opening.
#pragma once

#include "Classes/Dialogs/BaseDialog.h"
#include "platform/SocialPlugin.h"

namespace engine {
class CheckBox;
class ListView;
} // namespace engine

class MessageNode;

namespace social {
/// A heart that was asked for has been sent. It carries the row, as a Ref<MessageNode>.
inline constexpr std::string_view kMailboxHeartSent = "Notification_MailBox_SendHeart_Success";
} // namespace social

class MailDialog : public BaseDialog {
public:
    static engine::Ref<MailDialog> create() { return engine::make<MailDialog>(); }
    bool init();

    void clearMessage();
    /// Adds a row at the top, unless the request has no sender.
    void addInComingRequest(const IncomingRequest& request);
    void checkAllMsg(bool selected);
    void acceptSelectedMessages();

    void update(float seconds) override;

private:
    void receiveLife(const engine::Ref<MessageNode>& row);
    void giveLife(const MessageNode& row);
    void announceHeartSent(std::int64_t requestId) const;
    /// Consumes the row's request and removes the row. False when the request has to stay.
    bool consume(const engine::Ref<MessageNode>& row);
    void removeRow(const engine::Ref<MessageNode>& row);
    void checkMessageListView();

    engine::Ref<engine::ListView> m_list;
    engine::Ref<engine::CheckBox> m_checkAllBox;
    engine::Ref<engine::Widget> m_acceptButton;
    engine::Ref<engine::Node> m_emptyNote;
    /// Oldest first.
    std::vector<engine::Ref<MessageNode>> m_rows;
    /// The hearts on their way back, by the request they answer: a refill replaces the rows, but not these.
    std::map<std::int64_t, engine::Subscription> m_givingBack;
};
