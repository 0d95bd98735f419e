/*
 * Lets the player invite friends and claim a coin reward for each tier reached. The invite context
 * holds the count and the claims, and updateInviteFriendInfo redraws the tiers and the progress
 * text from it, so changes go to the context first and the view follows. Sending records the
 * invited ids and closes the dialog. Claiming pays the coins at once, then plays a flight of coins
 * whose landings trigger the redraw.
 */
#include "Classes/Social/FBInviteFriendDialog.h"

#include "Classes/Player/Context.h"
#include "Classes/Services/StatHelper.h"
#include "Classes/Services/social/FacebookDelegateLayer.h"
#include "Classes/Services/social/SocialRequests.h"
#include "Classes/Social/InviteFriendContext.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Text.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr int kCoinZ = 5;
constexpr int kSparkleZ = 10;
constexpr float kCoinInterval = 0.04f;
// With coins leaving 0.04 s apart, about eight are in the air at once. Ten coins take 9 * 0.04 +
// 0.32 = 0.68 s from the first start to the last landing.
constexpr float kCoinFlightTime = 0.32f;

void recordInvitations(const std::vector<std::string>& recipients) {
    InviteFriendContext& invites = InviteFriendContext::getInstance();
    // A network may report several ids in one entry.
    for (const std::string& entry : recipients)
        for (const std::string_view id : split(entry, ';'))
            invites.addNewInvitedFriend(std::string(id), false);
    // Saved once after the loops, not per friend. An entry such as "12;34" has by then added two
    // ids.
    invites.saveInvitedFriendsData();

    const std::string playerId = FacebookDelegateLayer::getInstance().getCurrentUserProfileId();
    StatHelper::getInstance().logFBInviteInfo(
        playerId, {{"InviteNum", std::to_string(recipients.size())},
                   {"FBID", playerId},
                   {"PassedMaxID", std::to_string(Context::getInstance().getPassedMaxMission())}});
}

} // namespace

bool FBInviteFriendDialog::init() {
    // The dialog is shown again after closing, so state left from one showing carries over to the
    // next; invite() and showPanel() allow for that.
    initDialog("InviteFriends.json", {.isReused = true});
    bindCloseButton("close");
    bindButton("invite_btn", [this] { invite(); });
    for (std::size_t tier = 0; tier < kInviteTiers.size(); ++tier) {
        // Tiers count from 0 but the layout's names from 1: tier 0 uses invite_panel1, use1_btn
        // and used1.
        const std::size_t number = tier + 1;
        const auto panel = get(fmt::format("invite_panel{}", number));
        m_tiers.push_back({panel, bindButton(fmt::format("use{}_btn", number), [this, tier] { claim(tier); }),
                           panel->get(fmt::format("used{}", number))});

        const auto sparkle = panel->addChild(Particles::create("starblink.plist"), kSparkleZ);
        sparkle->setAdditive(true);
        // The marker for the sparkle is named differently in the first panel than in the others.
        sparkle->setPosition(panel->get(tier == 0 ? "starblink" : "starblink1")->getPosition());
    }
    updateInviteFriendInfo();
    return true;
}

void FBInviteFriendDialog::showPanel() {
    // The counts may have changed since the last showing, so the widgets are refreshed before they
    // appear.
    updateInviteFriendInfo();
    BaseDialog::showPanel();
}

void FBInviteFriendDialog::checkInvitedFriendInfo(const std::vector<std::string>& friendIds) {
    InviteFriendContext::getInstance().checkInvitedFriendsInfo(friendIds);
    updateInviteFriendInfo();
}

// A used tier shows its mark in place of the button. An unused one shows the button, bright and
// touchable only when the tier can be claimed.
void FBInviteFriendDialog::updateInviteFriendInfo() {
    const InviteFriendContext& invites = InviteFriendContext::getInstance();
    for (std::size_t tier = 0; tier < m_tiers.size(); ++tier) {
        const TierView& view = m_tiers[tier];
        view.button->setBright(invites.canClaim(tier));
        view.button->setTouchEnabled(invites.canClaim(tier));
        view.button->setVisible(!invites.isUsed(tier));
        view.claimedMark->setVisible(invites.isUsed(tier));
    }

    const int count = invites.getInviteFriendNum();
    // Finds the first tier that needs strictly more friends than the count, which requires the
    // tiers to be in ascending order of friendsNeeded. If they needed 5, 10 and 20, a count of 5
    // would select 10 and show 5 still to go. The strict comparison keeps that remainder at 1 or
    // more; past the last tier the total is shown instead.
    const auto next = std::ranges::upper_bound(kInviteTiers, count, {}, &InviteTier::friendsNeeded);
    const bool hasNext = next != kInviteTiers.end();
    const auto total = get<Label>("invitenum_lb");
    total->setVisible(!hasNext);
    get("text_panel")->setVisible(hasNext);
    if (hasNext) {
        get<Label>("friendsnum")->setText(std::to_string(next->friendsNeeded - count));
        get<Label>("coinnum")->setText(std::to_string(next->coins));
    } else {
        total->setText(fmt::format("You totally Invited {} \nfriends, Well Done!", count));
    }
}

void FBInviteFriendDialog::invite() {
    if (m_sending)
        return;
    const auto finished = [this](SendOutcome) {
        // The subscription must be ended by hand because the dialog is reused: left active, it
        // would make the check at the top of invite() turn away the next invitation.
        m_sending.end();
        closePanel();
    };
    m_sending = FacebookDelegateLayer::getInstance().send(social::inviteRequest(), {recordInvitations, finished});
}

void FBInviteFriendDialog::claim(std::size_t tier) {
    InviteFriendContext& invites = InviteFriendContext::getInstance();
    if (!invites.canClaim(tier))
        return;
    const int coins = kInviteTiers[tier].coins;
    Context& context = Context::getInstance();
    // Groups the used mark and the coins, so that a tier is not stored as used without its
    // payment, or paid without the mark.
    const KeyValueStore::Transaction transaction(store());
    invites.updateUseState(tier, true, true);
    context.addGoldCoin(coins);

    const TierView& view = m_tiers[tier];
    // The redraw waits for the first coin to land, so the button is made deaf now to stop further
    // taps during the flight.
    view.button->setTouchEnabled(false);
    addCoin(coins, *view.panel, view.panel->get("coin")->getPosition(), invites.getCoinWorldPosition());
    StatHelper::getInstance().logInviteFriendGift(context.getPassedMaxMission(),
                                                  {{"GiftCoinNum", std::to_string(coins)}});
}

void FBInviteFriendDialog::addCoin(int count, Node& panel, Vec2 start, Vec2 worldTarget) {
    // The target is converted because the coins are children of the panel and move in its
    // coordinates. Removal comes last, after the redraw, since it takes away the coin that runs
    // the sequence.
    const Action flight = sequence(moveTo(kCoinFlightTime, panel.toLocal(worldTarget)),
                                   call([this] { updateInviteFriendInfo(); }), removeSelf());
    for (int index = 0; index < count; ++index) {
        const auto coin = panel.addChild(Sprite::create("coinbuy.png"), kCoinZ);
        coin->setPosition(start);
        // The flight is shared and only the delay differs: the first coin leaves at once, the
        // fourth after 0.12 s.
        coin->run(sequence(delay(static_cast<float>(index) * kCoinInterval), flight));
    }
}
