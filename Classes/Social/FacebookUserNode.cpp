/*
 * Draws one row of the ranking with name, rank, score, photo and a heart to send. The account
 * logged in at creation is remembered, so the panel can tell whose ranking the cell belongs to.
 * The heart's state is set at creation and again after a send or when hearts are settled.
 */
#include "Classes/Social/FacebookUserNode.h"

#include "Classes/Services/social/FacebookDelegateLayer.h"
#include "Classes/Social/Photos.h"
#include "Classes/Widgets/LayoutNode.h"
#include "engine/core/Notifications.h"
#include "engine/ui/Label.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

/// The photo is this much smaller than the head that holds it.
constexpr float kPhotoMargin = 5;

} // namespace

bool FacebookUserNode::init(const std::string& profileId, std::string_view name, int score, int rank) {
    m_profileId = profileId;
    if (const SocialUserRef& player = socialPlugin().getCurrentUser())
        m_accountId = player->profileId;
    wrapLayout(*this, "FaceBookConnectedNode.ExportJson");
    m_head = get("head");
    get<Text>("font_name")->setText(name);
    get<Label>("font_rank1")->setText(std::to_string(rank));
    get<Label>("font_score")->setText(std::to_string(score));
    m_heart.attach(*this, "sheart", [this] { sendHeartToFriends(); });
    updateSendHeartState();
    keep(notifications().observe(social::kHeartsSettled, [this] { updateSendHeartState(); }));
    return true;
}

float FacebookUserNode::getPhotoWidth() const {
    // A head 80 wide gives a photo width of 75. It needs m_head, which init sets.
    return m_head->getContentSize().width - kPhotoMargin;
}

float FacebookUserNode::getPhotoHeight() const {
    return m_head->getContentSize().height - kPhotoMargin;
}

void FacebookUserNode::updatePhoto(const Picture& photo) {
    // The first photo with a texture wins and later ones are ignored. The texture is tested first,
    // so an empty photo does not use up that one chance.
    if (photo.texture && !std::exchange(m_hasPhoto, true))
        showPhoto(*m_head, photo);
}

void FacebookUserNode::updateSendHeartState() {
    get("own_card")->setVisible(isOwnCell());
    if (isOwnCell())
        m_heart.hide();
    // For the player's own cell the test stops early, and the delegate is not asked about sending
    // a heart to oneself.
    m_heart.setEnabled(!isOwnCell() && FacebookDelegateLayer::getInstance().isHeartAllowedFor(m_profileId));
}

void FacebookUserNode::sendHeartToFriends() {
    if (!isOwnCell())
        m_heart.send(m_profileId, [this] { updateSendHeartState(); });
}
