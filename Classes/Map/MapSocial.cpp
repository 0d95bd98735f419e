/*
 * Builds the social controls of a screen and answers their taps. The constructor makes the buttons
 * and dialogs before it subscribes to the network and sets what is visible, because the handlers
 * and updateFBBtns use those nodes. Login, logout and failure all lead back to updateFBBtns, which
 * shows either the invite or the connect button. Inviting, the ranking, asking for a heart and
 * giving an account name first go through showFBConnectRemindDialog, and stop there if it opens
 * the reminder.
 */
#include "Classes/Map/MapSocial.h"

#include "Classes/Dialogs/SmallDialogs.h"
#include "Classes/Map/MapOrder.h"
#include "Classes/Map/WorldMap.h"
#include "Classes/Player/Context.h"
#include "Classes/Services/ParseCloudHelper.h"
#include "Classes/Services/StatHelper.h"
#include "Classes/Services/social/FacebookDelegateLayer.h"
#include "Classes/Services/social/SocialRequests.h"
#include "Classes/Social/FBInviteFriendDialog.h"
#include "Classes/Social/FriendRankDialog.h"
#include "Classes/Social/MailDialog.h"
#include "Classes/Social/MailNode.h"
#include "Classes/Widgets/EffectHelper.h"
#include "Classes/Widgets/Tap.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kHintPause = 6;
constexpr float kHintScale = 0.7f;
constexpr float kInviteScale = 0.8f;
/// From the window's lower-right corner.
constexpr Vec2 kInviteMargin{20, 10};
constexpr Vec2 kGiftBadgeOffset{55, -5};
/// From the invite button's upper-right corner.
constexpr Vec2 kGiftBoxInset{20, 45};
constexpr float kSparkleScale = 0.6f;
constexpr float kLeftMargin = 10;
constexpr float kGapAboveMail = 40;
constexpr float kGapAboveRanking = 30;

const SocialUsers& friends() {
    return FacebookDelegateLayer::getInstance().getFriends();
}

Ref<Button> addButton(Node& screen, std::string name, std::string_view picture, std::function<void()> action) {
    auto button = screen.addChild(Button::create(picture), MapOrder::kSocialButton);
    button->setName(std::move(name));
    bindTap(*button, std::move(action));
    return button;
}

// The position is worked out from the unscaled size. In a window 960 wide, a button 100 wide
// stands at x = 960 - 20 - 50 = 890.
void standInCorner(Node& button) {
    const Vec2 half = button.getContentSize().center();
    button.setPosition({windowSize().width - kInviteMargin.x - half.x, kInviteMargin.y + half.y});
    button.setScale(kInviteScale);
}

/// Gives the height of its lower edge.
float hangOnLeft(Node& button, float top) {
    const Size size = button.getContentSize();
    // The sums below place the node's centre, so the anchor has to be the centre whatever the node
    // came with.
    button.setAnchor(kCenter);
    button.setPosition({kLeftMargin + size.width / 2, top - size.height / 2});
    return top - size.height;
}

/// The heartbeat ends at full size, so it is a holder that keeps the picture small.
Ref<Node> makeHint(std::string_view picture, Vec2 position) {
    auto holder = Node::create();
    holder->setPosition(position);
    holder->setScale(kHintScale);
    holder->addChild(Sprite::create(picture))->run(EffectHelper::getHintScaleAction(kHintPause));
    return holder;
}

void decorateWithGift(Node& button) {
    // The box and the sparkle are children of the button, so this place is in the button's own
    // coordinates and both hide and shrink with it. A button of 150 by 120 gives (130, 75).
    const Vec2 place = button.getContentSize().extent() - kGiftBoxInset;
    button.addChild(makeHint("giftbox.png", place));
    const auto sparkle = button.addChild(Particles::create("border.plist"));
    sparkle->setPosition(place);
    sparkle->setScale(kSparkleScale);
    sparkle->setAdditive(true);
}

/// The friends and the player, the best first.
std::vector<FriendRankInfo> makeRanking() {
    std::vector<FriendRankInfo> ranking;
    for (const SocialUserRef& user : friends())
        ranking.push_back({user, ParseCloudHelper::getInstance().getUserMaxLevel(user->profileId)});
    // The player's own level is read from Context, while the friends' levels come from the cloud
    // helper.
    ranking.push_back(
        {socialPlugin().getCurrentUser(), Context::getInstance().getPassedMaxMission(), FriendRankNodeType::Self});
    // A stable sort keeps equals in the order they were added, and the player was added last. With
    // friends on 12 and 30 and the player on 30, the order is the friend on 30, the player, then
    // the friend on 12.
    std::ranges::stable_sort(ranking, compareFriendRank);
    return ranking;
}

// It uses singletons only and nothing of MapSocial, so it does not depend on the map screen still
// being there.
void updateStateAfterRequestSendSuccess(const std::vector<std::string>& recipients) {
    log::info("MapLayer::updateStateAfterRequestSendSuccessCallBack");
    StatHelper::getInstance().logAskHeartFromFriend(
        Context::getInstance().getPassedMaxMission(),
        {{"FriendsNum", std::to_string(recipients.size())},
         {"FBID", FacebookDelegateLayer::getInstance().getCurrentUserProfileId()}});
}

} // namespace

// The comparison has to stay strict: sorting needs equal levels to come before neither, which >=
// would break.
bool compareFriendRank(const FriendRankInfo& first, const FriendRankInfo& second) {
    return first.level > second.level;
}

MapSocial::MapSocial(Node& screen, float ceiling) : m_screen(screen) {
    addInviteButtons();
    addMailAndRanking(ceiling);
    addDialogs();
    observeNetwork();
    updateFBBtns();
}

void MapSocial::addInviteButtons() {
    m_inviteButton = addButton(m_screen, "invite", "invite02.png", [this] { inviteFriends(); });
    m_connectButton = addButton(m_screen, "invite_connect", "invite02_connect.png", [this] { logIn(); });
    // Both buttons stand in the same corner, and updateFBBtns shows one of them at a time.
    standInCorner(*m_inviteButton);
    standInCorner(*m_connectButton);
    decorateWithGift(*m_inviteButton);

    // The badge goes on the screen and not on the connect button, so it can lie above the buttons,
    // but updateFBBtns has to hide it separately. The button must already be in its corner, as its
    // position is read here.
    m_giftBadge = makeHint("get20.png", m_connectButton->getPosition() + kGiftBadgeOffset);
    m_screen.addChild(m_giftBadge, MapOrder::kSocialBadge)->setName("login_gift");
}

void MapSocial::addMailAndRanking(float ceiling) {
    m_mailBadge = m_screen.addChild(MailNode::create(), MapOrder::kSocialButton);
    bindTap(m_mailBadge->getMailButton(), [this] { emailClicked(); });
    // With a ceiling of 700 and a mail node 60 high, the mail hangs from 660 down to 600, and the
    // ranking button's top comes at 570.
    const float belowMail = hangOnLeft(*m_mailBadge, ceiling - kGapAboveMail);

    const auto ranking = addButton(m_screen, "ranking", "haoyoupaihang.png", [this] { friendRankCliked(); });
    hangOnLeft(*ranking, belowMail - kGapAboveRanking);
}

// These four are made once and shown again through showPanel, so what they hold from the last time
// has to be cleared by whoever fills them. The account dialog, by contrast, is opened afresh.
void MapSocial::addDialogs() {
    constexpr int kOrder = MapOrder::kSocialDialog;
    m_mailDialog = m_screen.addChild(MailDialog::create(), kOrder);
    m_rankDialog = m_screen.addChild(FriendRankDialog::create(), kOrder);
    m_inviteDialog = m_screen.addChild(FBInviteFriendDialog::create(), kOrder);
    m_reminder = m_screen.addChild(ReminderDialog::create([this] { reminderDialogBtnClicked(); }), kOrder);
}

// The handlers hang on the screen and capture this, so the object must live as long as the screen
// can still deliver to them.
void MapSocial::observeNetwork() {
    m_screen.observe(social::kLogin, [this] { updateStateAfterLoginSuccess(); });
    m_screen.observe(social::kSessionFail, [this] { updateStateAfterRequestFailed(); });
    m_screen.observe(social::kLogout, [this] { updateStateAfterLogoutSuccess(); });
    m_screen.observe(social::kUserDetail, [this] { updateMailBadge(); });
    m_screen.observe(social::kIncomingRequest, [this] { updateMailMsgAfterInComingRequestGet(); });
}

void MapSocial::updateFBBtns() {
    const bool isLoggedIn = socialPlugin().isSessionActive();
    m_inviteButton->setVisible(isLoggedIn);
    m_connectButton->setVisible(!isLoggedIn);
    m_giftBadge->setVisible(!isLoggedIn && Context::getInstance().isFirstLoginGiftOnOffer());
}

void MapSocial::logIn() {
    // The wait begins before the login, so that an answer given at once still finds something to
    // end.
    m_loginWait.begin(m_screen);
    socialPlugin().logIn();
}

void MapSocial::updateStateAfterLoginSuccess() {
    log::info("MapLayer::updateStateAfterLoginSuccess");
    updateFBBtns();
    m_loginWait.end();
}

void MapSocial::updateStateAfterLogoutSuccess() {
    log::info("MapLayer::updateStateAfterLogoutSuccess!");
    updateFBBtns();
    updateMailBadge();
}

void MapSocial::updateStateAfterRequestFailed() {
    updateFBBtns();
    m_loginWait.end();
}

// It serves as a guard: true means that the reminder has been opened and the caller has to stop.
bool MapSocial::showFBConnectRemindDialog() {
    if (socialPlugin().isConnected())
        return false;
    m_reminder->showPanel();
    return true;
}

void MapSocial::reminderDialogBtnClicked() {
    // No wait is begun on this path, so m_loginWait.end() in the login handlers has to bear being
    // called without a begin.
    socialPlugin().logIn();
    m_reminder->closePanel();
}

void MapSocial::askFriendForLifeClicked() {
    // Nothing on the screen waits for the outcome, so the subscription is not kept.
    if (!showFBConnectRemindDialog())
        FacebookDelegateLayer::getInstance()
            .send(social::askForHeartRequest(), {.record = updateStateAfterRequestSendSuccess})
            .end();
}

void MapSocial::updateMailBadge() {
    // The number is counted afresh rather than added to, so repeated calls cannot make it drift.
    m_mailBadge->updateMailNum(static_cast<int>(social::getMailboxRequests().size()));
}

void MapSocial::updateMailMsgAfterInComingRequestGet() {
    const auto pending = socialPlugin().getPendingRequests();
    // The pending requests are only logged. The badge takes its number from getMailboxRequests.
    for (const IncomingRequest& request : pending) {
        log::info("key string {}", request.id);
        log::info("Receive incoming request {}", request.message);
        for (const auto& [key, value] : request.data)
            log::info("Data {}, {}", key, value);
    }
    updateMailBadge();
    log::info("Recevie Incoming request Total new requests = 0\n Total pending requests = {}, num={}", pending.size(),
              m_mailBadge->getMailNum());
}

void MapSocial::emailClicked() {
    m_mailDialog->showPanel();
    // The dialog is reused, so without clearing it a second opening would list the same requests
    // twice.
    m_mailDialog->clearMessage();
    for (const IncomingRequest& request : social::getMailboxRequests()) {
        log::info("Receive incoming request {}", request.message);
        m_mailDialog->addInComingRequest(request);
    }
    updateMailBadge();
}

void MapSocial::friendRankCliked() {
    if (showFBConnectRemindDialog())
        return;
    m_rankDialog->showPanel();
    m_rankDialog->clearFriendsList();
    // Without friends the panel stays open with its list cleared, and the player is not listed
    // alone.
    if (friends().empty())
        return;
    // Each row goes in at the top, so the last goes first.
    const auto ranking = makeRanking();
    // Ranks count from 1 and rows from 0, so three rows go in as ranks 3, 2 and 1. The index is
    // unsigned, and stopping at 1 keeps it from wrapping below zero.
    for (auto rank = ranking.size(); rank >= 1; --rank)
        m_rankDialog->addFacebookFriend(ranking[rank - 1].user, static_cast<int>(rank), ranking[rank - 1].level);
}

void MapSocial::inviteFriends() {
    if (showFBConnectRemindDialog())
        return;
    m_inviteDialog->showPanel();
    log::info("FacebookDelegateLayer::getInstance()->m_fbFriendsVec {}", friends().size());
    // The panel is open by now even for a player without friends; only the check of invited ids is
    // left out.
    if (friends().empty())
        return;
    std::vector<std::string> profileIds;
    for (const SocialUserRef& user : friends())
        profileIds.push_back(user->profileId);
    log::info("MapLayer::inviteFriends size {}", profileIds.size());
    m_inviteDialog->checkInvitedFriendInfo(profileIds);
}

void MapSocial::checkFBAccountCollection() {
    const Context& player = Context::getInstance();
    // The level has to match exactly, so a player who is already further on is not asked. The weak
    // reference keeps a second dialog from opening over the first.
    if (player.getPassedMaxMission() != WorldMap::kLastLevelBelowClouds || player.getIsFBAccountCollected() ||
        !m_accountDialog.expired())
        return;
    const auto onAccount = [this](const std::string& account) { return fbAccountCollectBtnCliked(account); };
    m_accountDialog = openDialog(m_screen, CollectFBAccountDialog::create(onAccount), MapOrder::kPrompt);
}

bool MapSocial::fbAccountCollectBtnCliked(const std::string& account) {
    if (showFBConnectRemindDialog())
        return false;
    ParseCloudHelper::getInstance().saveUserFBAccountData(socialPlugin().getCurrentUser()->profileId, account);
    // Marked only once the account has been handed over, so a player who was sent to connect first
    // can still be asked again.
    Context::getInstance().setIsFBAccountCollected(true);
    return true;
}
