// A row of the mailbox: one incoming request, with its sender's photo and a tick box.
#pragma once

#include "engine/ui/Image.h"
#include "platform/SocialPlugin.h"

enum class MailMsgType { GiveLife = 1, AskLife = 2, Invite = 3, BeatScore = 4 };

class MessageNode : public engine::Widget {
public:
    /// Null for a request without a sender.
    static engine::Ref<MessageNode> create(const IncomingRequest& request) {
        return engine::make<MessageNode>(request);
    }
    bool init(const IncomingRequest& request);

    MailMsgType getMsgType() const { return m_type; }
    void setMsgType(MailMsgType type) { m_type = type; }
    /// How many rows the mailbox held when this one was added.
    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    std::int64_t getRequestId() const { return m_request.id; }
    const std::string& getSenderID() const { return m_request.sender->profileId; }

    bool isSelected() const { return m_tickBox->isSelected(); }
    void checkMsgItem(bool selected) { m_tickBox->setSelected(selected); }
    /// False when the plugin could not record it.
    bool setConsumed(bool consumed) const;
    void updatePhoto(const engine::Picture& photo);

private:
    IncomingRequest m_request;
    MailMsgType m_type = MailMsgType::Invite;
    int m_index = 0;
    engine::Ref<engine::CheckBox> m_tickBox;
};
