/*
 * Fills the two sides of a comparison between the player and a beaten friend, and sends the friend
 * a challenge. The owner supplies each side through the update methods; the friend's side also
 * stores the user, which sending and photo matching depend on. Photos at hand are shown during
 * filling, and later ones arrive by notification and are matched by profile id. A finished send
 * closes the dialog.
 */
#include "Classes/Social/BeatFriendDialog.h"

#include "Classes/Player/Context.h"
#include "Classes/Services/StatHelper.h"
#include "Classes/Services/social/FacebookDelegateLayer.h"
#include "Classes/Services/social/SocialRequests.h"
#include "Classes/Social/Photos.h"
#include "engine/core/Notifications.h"
#include "engine/ui/Label.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

/// The names of the widgets on one side of the dialog.
struct Side {
    const char* name;
    const char* score;
    const char* rank;
    const char* photoFrame;
};

constexpr Side kMySide{"my_name", "my_score", "upranknum", "photoimg"};
constexpr Side kFriendSide{"friend_name", "friend_score", "downranknum", "photoimg_friend"};

// Both sides share this code and differ only in widget names. The user must not be null, which the
// two callers check beforehand.
void fill(const Node& panel, const Side& side, const SocialUserRef& user, int score, int rank) {
    panel.get<Text>(side.name)->setText(user->name);
    panel.get<Label>(side.score)->setText(std::to_string(score));
    panel.get<Label>(side.rank)->setText(std::to_string(rank));
    if (const auto photo = askForPhoto(user, user->name, &FacebookDelegateLayer::getFriendsPhotoCallBack))
        showPhoto(*panel.get(side.photoFrame), *photo);
}

} // namespace

bool BeatFriendDialog::init() {
    initDialog("BeatFriend.json");
    bindCloseButton("close");
    // The button starts dim because no friend is known yet; updateFriendInfo brightens it. A tap
    // before that is stopped by the check of m_friend in sendChallenge.
    bindButton("send_btn", [this] { sendChallenge(); })->setBright(false);
    keep(notifications().observe<FacebookPhotoNode>(social::kFriendsPhoto,
                                                    [this](const FacebookPhotoNode& photo) { onPhoto(photo); }));
    return true;
}

void BeatFriendDialog::updateMyInfo(const SocialUserRef& user, int score, int rank) {
    if (user && rank != 0)
        fill(getPanel(), kMySide, user, score, rank);
}

void BeatFriendDialog::updateFriendInfo(const SocialUserRef& user, int score, int rank) {
    if (!user || rank == 0)
        return;
    // Stored before the photo is asked for, so that a photo notification can already be matched to
    // this friend.
    m_friend = user;
    fill(getPanel(), kFriendSide, user, score, rank);
    get<Text>("beattext")->setText("You Beat " + user->name);
    get<Widget>("send_btn")->setBright(true);
}

void BeatFriendDialog::updateMyPhoto(const Picture& photo) {
    showPhoto(*get(kMySide.photoFrame), photo);
}

void BeatFriendDialog::updateFriendPhoto(const Picture& photo) {
    showPhoto(*get(kFriendSide.photoFrame), photo);
}

void BeatFriendDialog::onPhoto(const FacebookPhotoNode& photo) {
    // This comes before the current user is dereferenced below.
    if (!socialPlugin().isConnected())
        return;
    // The friend is tried first, then the player; a photo of somebody else matches neither and is
    // ignored.
    if (m_friend && photo.getProfileId() == m_friend->profileId)
        updateFriendPhoto(photo.getPicture());
    else if (photo.getProfileId() == socialPlugin().getCurrentUser()->profileId)
        updateMyPhoto(photo.getPicture());
}

void BeatFriendDialog::sendChallenge() {
    const Mission* mission = Context::getInstance().getCurrentMission();
    // A send under way makes m_sending true, so a second tap does not send the challenge twice.
    if (!m_friend || !mission || m_sending)
        return;
    auto& delegate = FacebookDelegateLayer::getInstance();
    const StringMap players{{"FriendId", m_friend->profileId}, {"UserId", delegate.getCurrentUserProfileId()}};
    const int level = mission->missionId;
    // The recording callback holds copies of the level and the ids and needs nothing from the
    // dialog. The finishing one uses the dialog, and closes it whatever the outcome.
    m_sending = delegate.send(
        social::challengeRequest(m_friend->profileId, level),
        {.record = [level, players](const auto&) { StatHelper::getInstance().logChallengeFriend(level, players); },
         .finished = [this](SendOutcome) { closePanel(); }});
}
