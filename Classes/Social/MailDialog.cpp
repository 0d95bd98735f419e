/*
 * The owner fills the mailbox with requests, and the player ticks rows and accepts them. A gift or
 * any other message is consumed at once, while a heart that was asked for has to be sent first and
 * its row leaves only when the sending has succeeded. Both ways end in removeRow, which tells the
 * map's counter and closes the panel after the last row.
 */
#include "Classes/Social/MailDialog.h"

#include "Classes/Player/Context.h"
#include "Classes/Services/social/FacebookDelegateLayer.h"
#include "Classes/Services/social/SocialRequests.h"
#include "Classes/Social/HeartButton.h"
#include "Classes/Social/MailNode.h"
#include "Classes/Social/MessageNode.h"
#include "Classes/Social/Photos.h"
#include "engine/core/Notifications.h"
#include "engine/ui/MessageBox.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

using namespace engine;

bool MailDialog::init() {
    initDialog("EmailDialog.json", {.isReused = true});
    m_list = get<ListView>("mail_listview");
    m_checkAllBox = get<CheckBox>("checkbox");
    m_acceptButton = get<Widget>("accept_btn");
    m_emptyNote = get("empty_note");
    bindCloseButton("close");
    bindButton("accept_btn", [this] { acceptSelectedMessages(); });
    bindButton("checkall_btn", [this] { checkAllMsg(!m_checkAllBox->isSelected()); });
    bindButton("checkbox", [this] { checkAllMsg(m_checkAllBox->isSelected()); });

    // A photo belongs to a sender, who may have several rows, so the search goes on after the
    // first match.
    keep(notifications().observe<FacebookPhotoNode>(social::kMailboxPhoto, [this](const FacebookPhotoNode& photo) {
        for (const auto& row : m_rows)
            if (row->getSenderID() == photo.getProfileId())
                row->updatePhoto(photo.getPicture());
    }));
    keep(notifications().observe<Ref<MessageNode>>(social::kMailboxHeartSent,
                                                   [this](const Ref<MessageNode>& row) { removeRow(row); }));
    startFrameStep();
    return true;
}

// Working both out from the rows on each update spares a handler for the single tick boxes.
void MailDialog::update(float) {
    m_checkAllBox->setSelected(std::ranges::all_of(m_rows, &MessageNode::isSelected));
    m_acceptButton->setBright(std::ranges::any_of(m_rows, &MessageNode::isSelected));
}

// This goes past removeRow, so a refill neither lowers the map's counter nor closes the panel.
void MailDialog::clearMessage() {
    m_rows.clear();
    m_list->removeAllItems();
    m_emptyNote->setVisible(true);
}

void MailDialog::addInComingRequest(const IncomingRequest& request) {
    const auto row = MessageNode::create(request);
    if (!row)
        return;
    // The sender can be read here because create gives no row without one.
    if (const auto photo = askForPhoto(request.sender, request.sender->name,
                                       &FacebookDelegateLayer::getFriendsPhotoCallBackForMailBox))
        row->updatePhoto(*photo);
    // The newest row is on top of the list but last in m_rows. The first row added gets index 0,
    // the second 1.
    m_list->insertItem(row, 0);
    row->setIndex(static_cast<int>(m_rows.size()));
    m_rows.push_back(row);
    m_emptyNote->setVisible(false);
}

void MailDialog::checkAllMsg(bool selected) {
    m_checkAllBox->setSelected(selected);
    for (const auto& row : m_rows)
        row->checkMsgItem(selected);
}

void MailDialog::acceptSelectedMessages() {
    // A copy, because rows leave as they are accepted.
    for (const auto& row : std::vector(m_rows)) {
        if (!row->isSelected())
            continue;
        if (row->getMsgType() == MailMsgType::AskLife)
            giveLife(*row);
        else if (row->getMsgType() == MailMsgType::GiveLife)
            receiveLife(row);
        else
            consume(row);
    }
}

void MailDialog::receiveLife(const Ref<MessageNode>& row) {
    Context& context = Context::getInstance();
    // Tested before consuming, so a gift that cannot be used now stays in the mailbox for later.
    if (context.hasFullLives())
        return showMessageBox("You Life is Full,Please accept later!", "Reminder");
    // The life is given only once the request is recorded as consumed; otherwise a failure would
    // leave the row there to be accepted for another life.
    if (consume(row))
        context.receiveLifeFromFriends(1);
}

void MailDialog::giveLife(const MessageNode& row) {
    const std::int64_t requestId = row.getRequestId();
    const std::string& friendId = row.getSenderID();
    // A heart already on its way for this request blocks a second, even if a refill has replaced
    // the row since.
    if (friendId.empty() || m_givingBack[requestId])
        return;
    // The id and the friend are captured by value, because the row may be gone when the request
    // ends.
    const auto record = [requestId, friendId](const auto&) {
        recordHeartGiven(friendId);
        socialPlugin().setRequestConsumed(requestId, true);
    };
    const auto finished = [this, requestId](SendOutcome outcome) {
        // The entry goes whatever the outcome, so after a failure the player can accept the row
        // again.
        m_givingBack.erase(requestId);
        if (outcome == SendOutcome::Sent)
            announceHeartSent(requestId);
    };
    m_givingBack[requestId] =
        FacebookDelegateLayer::getInstance().send(social::giveHeartRequest(friendId), {record, finished});
}

void MailDialog::announceHeartSent(std::int64_t requestId) const {
    // The row is looked up by its request, since a refill may have put a new one in its place. If
    // none is left, nothing is posted.
    if (const auto row = std::ranges::find(m_rows, requestId, &MessageNode::getRequestId); row != m_rows.end())
        notifications().post(social::kMailboxHeartSent, *row);
}

bool MailDialog::consume(const Ref<MessageNode>& row) {
    // On failure the row stays, so that the player can try again.
    if (!row->setConsumed(true)) {
        showMessageBox("This message could not be accepted, please try again later!", "Reminder");
        return false;
    }
    removeRow(row);
    return true;
}

void MailDialog::removeRow(const Ref<MessageNode>& row) {
    // A row that has already left must not lower the map's counter a second time.
    if (std::erase(m_rows, row) == 0)
        return;
    m_list->removeItem(*row);
    notifications().post(social::kMailReduceOne);
    checkMessageListView();
}

void MailDialog::checkMessageListView() {
    if (m_rows.empty())
        closePanel();
}
