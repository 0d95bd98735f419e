/*
 * Rows are added by the owner, ticked by the player and then served by one shared heart request.
 * The ticks live in the rows; the select-all box and the send button are worked out from them on
 * each update. While a request is out, m_sending blocks a second one and the rows it covers are
 * marked; its end clears both and may close the panel.
 */
#include "Classes/Social/FriendRankDialog.h"

#include "Classes/Services/social/FacebookDelegateLayer.h"
#include "Classes/Services/social/SocialRequests.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

using namespace engine;

bool FriendRankDialog::init() {
    initDialog("FriendRank.json", {.isReused = true});
    m_list = get<ListView>("friend_listview");
    m_selectAllBox = get<CheckBox>("checkbox");
    m_sendButton = get<Widget>("send_btn");
    bindCloseButton("close");
    bindButton("send_btn", [this] { sendSelectedMessages(); });
    // This button asks for the opposite of the box's state, while the box itself passes on the
    // state it shows.
    bindButton("selectall_btn", [this] { checkAllMsg(!m_selectAllBox->isSelected()); });
    bindButton("checkbox", [this] { checkAllMsg(m_selectAllBox->isSelected()); });
    startFrameStep();
    return true;
}

void FriendRankDialog::update(float) {
    const auto ticked = std::ranges::count_if(m_rows, &FriendRankNode::isSelected);
    const auto tickable = std::ranges::count_if(m_rows, &FriendRankNode::getSendLifeEnabled);
    // Rows that cannot have a heart are left out: with 5 rows, 3 of them tickable, 3 ticks fill
    // the box. Without the first test, 0 of 0 would fill it too.
    m_selectAllBox->setSelected(ticked > 0 && ticked == tickable);
    m_sendButton->setBright(ticked > 0);
}

void FriendRankDialog::clearFriendsList() {
    m_rows.clear();
    m_list->removeAllItems();
    get("empty_note")->setVisible(true);
}

void FriendRankDialog::addFacebookFriend(const SocialUserRef& user, int rank, int level) {
    const auto type = user == socialPlugin().getCurrentUser() ? FriendRankNodeType::Self : FriendRankNodeType::Friend;
    const auto row = FriendRankNode::create(type, user, rank, level);
    if (!row)
        return;
    // The row to stand on top has to be added last; m_rows runs in the reverse order of the list.
    m_list->insertItem(row, 0);
    m_rows.push_back(row);
    get("empty_note")->setVisible(false);
}

void FriendRankDialog::checkAllMsg(bool selected) {
    m_selectAllBox->setSelected(selected);
    // A row that may not have a heart refuses the tick by itself.
    for (const auto& row : m_rows)
        row->setSelected(selected);
}

void FriendRankDialog::sendSelectedMessages() {
    std::vector<std::string> friendIds;
    // The permission is asked for again, because a tick can be older than a heart sent from
    // another list.
    for (const auto& row : m_rows)
        if (row->isSelected() && row->isAllowSendLife())
            friendIds.push_back(row->getProfileID());
    if (friendIds.empty() || m_sending)
        return;
    const auto record = [](const std::vector<std::string>& recipients) {
        for (const std::string& id : recipients)
            recordHeartGiven(id);
    };
    m_sending = FacebookDelegateLayer::getInstance().send(
        social::giveHeartsRequest(friendIds),
        {.record = record, .finished = [this](SendOutcome) { onGroupSendFinished(); }, .isOncePerDay = true});
    if (m_sending)
        for (const auto& row : m_rows)
            row->setInGroupSend(std::ranges::count(friendIds, row->getProfileID()) > 0);
}

void FriendRankDialog::onGroupSendFinished() {
    // Ended first, or the test in sendSelectedMessages would block the next round.
    m_sending.end();
    for (const auto& row : m_rows)
        if (row->isInGroupSend()) {
            // Whatever the outcome, the row now catches up with the permission it ignored while it
            // was marked.
            row->setInGroupSend(false);
            row->updateSendLifeEnabled();
        }
    checkMessageListView();
}

void FriendRankDialog::checkMessageListView() {
    if (std::ranges::none_of(m_rows, &FriendRankNode::isAllowSendLife))
        closePanel();
}
