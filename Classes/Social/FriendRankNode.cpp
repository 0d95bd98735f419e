/*
 * The row keeps one flag, m_isSendLifeEnabled, that decides whether it can be ticked and whether
 * its heart button works. The flag is set from isAllowSendLife at the start, when hearts settle
 * and after the row's own send. The tick has no field of its own: the visibility of its node is
 * the state.
 */
#include "Classes/Social/FriendRankNode.h"

#include "Classes/Services/social/FacebookDelegateLayer.h"
#include "Classes/Social/Photos.h"
#include "Classes/Widgets/LayoutNode.h"
#include "Classes/Widgets/Tap.h"
#include "engine/core/Notifications.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Text.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr int kMedalCount = 3;

} // namespace

bool FriendRankNode::init(FriendRankNodeType type, const SocialUserRef& user, int rank, int level) {
    if (!user)
        return false;
    // Type and id come first, because isAllowSendLife reads both further down.
    m_type = type;
    m_profileId = user->profileId;

    wrapLayout(*this, "FriendRankNode.json");
    showRank(rank);
    get<Label>("level_lb")->setText(fmt::format("Level {}", level));
    get<Text>("name_lb")->setText(user->name);
    m_tick = get("tick");
    m_heart.attach(*this, "sendheart", [this] { sendHeartToFriends(); });
    // This needs the tick and the attached button, so it has to follow them.
    setSendLifeEnabled(isAllowSendLife());
    if (type == FriendRankNodeType::Self) {
        m_heart.hide();
        get<Image>("card")->setPicture("list_row_gold.png");
    }
    setTouchEnabled(true);
    // The second function keeps a tap from counting while the row may not take part.
    bindTap(
        *this, [this] { setSelected(!isSelected()); }, [this] { return m_isSendLifeEnabled; });

    // Rows in the dialog's group send wait for the dialog to look again.
    keep(notifications().observe(social::kHeartsSettled, [this] {
        if (!m_isInGroupSend)
            updateSendLifeEnabled();
    }));
    keep(notifications().observe<FacebookPhotoNode>(social::kRankingPhoto, [this](const FacebookPhotoNode& photo) {
        if (photo.getProfileId() == m_profileId)
            updatePhoto(photo.getPicture());
    }));
    // The photo either comes back at once or arrives later through the notification above, which
    // is why the observer is in place before the question is asked.
    if (const auto photo = askForPhoto(user, user->name, &FacebookDelegateLayer::getFriendsPhotoCallBackForRankDialog))
        updatePhoto(*photo);
    return true;
}

void FriendRankNode::showRank(int rank) {
    get<Label>("rank_lb")->setText(std::to_string(rank));
    // Rank 2 shows "medal2.png"; rank 4, or a rank of 0, hides the medal.
    const bool hasMedal = rank >= 1 && rank <= kMedalCount;
    const auto medal = get<Image>("medal");
    medal->setVisible(hasMedal);
    if (hasMedal)
        medal->setPicture(fmt::format("medal{}.png", rank));
}

void FriendRankNode::setSendLifeEnabled(bool enabled) {
    m_isSendLifeEnabled = enabled;
    m_heart.setEnabled(enabled);
    get("tick_box")->setVisible(enabled);
    // Setting the tick to its own value looks idle, but setSelected drops it when the flag has
    // just become false. Enabling a row never adds a tick.
    setSelected(isSelected());
}

// The player's own row is turned down before the delegate is asked.
bool FriendRankNode::isAllowSendLife() const {
    return m_type == FriendRankNodeType::Friend && FacebookDelegateLayer::getInstance().isHeartAllowedFor(m_profileId);
}

void FriendRankNode::updateSendLifeEnabled() {
    setSendLifeEnabled(isAllowSendLife());
}

// A row in the dialog's group send stays out, so one friend is not sent two hearts at a time.
void FriendRankNode::sendHeartToFriends() {
    if (m_isSendLifeEnabled && !m_isInGroupSend)
        m_heart.send(m_profileId, [this] { updateSendLifeEnabled(); });
}

void FriendRankNode::updatePhoto(const Picture& photo) {
    showPhoto(*get("friendphoto"), photo);
}
