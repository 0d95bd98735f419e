/*
 * A request's type string picks an entry of a fixed table, and that entry settles the row's type,
 * icon and text. The mailbox then reads the type to choose what accepting does, and calls
 * setConsumed to record the request as done.
 */
#include "Classes/Social/MessageNode.h"

#include "Classes/Services/social/SocialRequests.h"
#include "Classes/Social/Photos.h"
#include "Classes/Widgets/LayoutNode.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

struct MessageKind {
    std::string_view requestType;
    MailMsgType type;
    std::string_view icon;
    /// Empty for the request's own message.
    std::string_view text;
};

constexpr MessageKind kKnownKinds[] = {
    {social::kAskLife, MailMsgType::AskLife, "heart_m.png", "asked you for one heart!"},
    {social::kGiveLife, MailMsgType::GiveLife, "heart76.png", "gave you one heart!"},
    {social::kBeatScore, MailMsgType::BeatScore, "", ""},
};
constexpr MessageKind kOtherKind{"", MailMsgType::Invite, "", "Invite you play quillbrook game!"};

// A missing or unknown type falls back to the invitation, so every request gets a kind.
const MessageKind& kindOf(const IncomingRequest& request) {
    if (const auto type = request.data.find(social::kTypeKey); type != request.data.end())
        for (const MessageKind& kind : kKnownKinds)
            if (kind.requestType == type->second)
                return kind;
    return kOtherKind;
}

} // namespace

bool MessageNode::init(const IncomingRequest& request) {
    // getSenderID reads the sender without a test, so no row may exist without one.
    if (!request.sender)
        return false;
    m_request = request;
    const MessageKind& kind = kindOf(request);
    m_type = kind.type;

    wrapLayout(*this, "MessageNode.json");
    m_tickBox = get<CheckBox>("checkbox");
    get<Text>("sender")->setText(request.sender->name);
    // A beaten score has no text in the table and shows the request's own message.
    get<Text>("message")->setText(kind.text.empty() ? request.message : kind.text);
    const auto icon = get<Image>("messagetype");
    icon->setPicture(kind.icon);
    // Kinds without an icon hide the picture.
    icon->setVisible(!kind.icon.empty());
    return true;
}

bool MessageNode::setConsumed(bool consumed) const {
    return socialPlugin().setRequestConsumed(m_request.id, consumed);
}

void MessageNode::updatePhoto(const Picture& photo) {
    showPhoto(*get("friendphoto"), photo);
}
