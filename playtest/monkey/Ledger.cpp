/*
 * Keeps books on what the player owns, and throws Stuck when something changes without a known
 * cause. An audit reads the present holdings and lets each explain method move the last ones
 * towards them, as far as a cause is found, counting that cause. What still differs afterwards is
 * unexplained. The methods share m_last, so their order matters, and the present holdings become
 * the last ones only when all is well.
 */
#include "playtest/monkey/Ledger.h"

#include "Classes/Play/PlayLayer.h"
#include "Classes/Player/Context.h"
#include "Classes/Services/social/SocialRequests.h"
#include "Classes/Social/InviteFriendContext.h"
#include "engine/core/WallClock.h"
#include "playtest/game/Game.h"
#include "playtest/monkey/View.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

namespace {

bool isHeart(const IncomingRequest& request) {
    const auto type = request.data.find(social::kTypeKey);
    return type != request.data.end() && type->second == social::kGiveLife;
}

int countOf(const std::map<int, int>& items, int item) {
    return items.contains(item) ? items.at(item) : 0;
}

// Gives the play screen only if its play ended this way, and null otherwise.
Ref<PlayLayer> findPlayThat(PlayOutcome outcome) {
    const auto play = findPlayScreen();
    return play && play->getOutcome() == outcome ? play : nullptr;
}

void requireEqual(std::string_view what, int explained, int found) {
    if (explained != found)
        throw Stuck(fmt::format("{} went from {} to {} without a cause", what, explained, found));
}

} // namespace

Ledger::Holdings Ledger::Holdings::read() {
    const Context& player = Context::getInstance();
    int rewards = 0;
    // Adds up the coins of the invitation tiers already used, so a newly claimed tier shows as a
    // rise in this sum.
    for (std::size_t tier = 0; tier < kInviteTiers.size(); ++tier)
        rewards += InviteFriendContext::getInstance().isUsed(tier) ? kInviteTiers[tier].coins : 0;
    return {wallClock().seconds(),
            player.getGoldCoin(),
            player.getLives(),
            player.getPassedMaxMission(),
            rewards,
            static_cast<int>(std::ranges::count_if(socialPlugin().getPendingRequests(), isHeart)),
            player.getMissionHighScores(),
            player.getPropsPurchased()};
}

// `button` is the name of the button just tapped, and empty if there was none. Some causes count
// only with the right one.
void Ledger::audit(std::string_view button) {
    Holdings now = Holdings::read();
    explainIncome(now);
    explainSpending(now, button);
    explainLives(now, button);
    explainProgress(now);

    requireEqual("coins", m_last.coins, now.coins);
    requireEqual("lives", m_last.lives, now.lives);
    requireEqual("levels passed", m_last.passedLevels, now.passedLevels);
    if (now.scores != m_last.scores)
        throw Stuck("a best score changed without a cause");
    // Runs even when each change was explained, since a purchase with a proper cause could still
    // leave less than nothing.
    if (now.coins < 0 || std::ranges::any_of(now.items, [](const auto& item) { return item.second < 0; }))
        throw Stuck("the player spent coins or boosters that were not there");
    m_last = std::move(now);
}

// Rewards are taken off first, so that the rest can be held against the coins owed for purchases.
// With 100 coins before, 180 now and 30 in new rewards, 50 are left, which must be covered by
// m_coinsOwed. A larger gain stays unexplained and fails the audit.
void Ledger::explainIncome(const Holdings& now) {
    if (now.rewardsClaimed > m_last.rewardsClaimed) {
        m_last.coins += now.rewardsClaimed - m_last.rewardsClaimed;
        count(Cause::InviteReward);
    }
    if (const int gain = now.coins - m_last.coins; 0 < gain && gain <= m_coinsOwed) {
        m_last.coins += gain;
        m_coinsOwed -= gain;
        count(Cause::Purchase);
    }
}

void Ledger::explainSpending(const Holdings& now, std::string_view button) {
    if (button == "buynow") {
        // Raising the last lives here keeps explainLives from looking for another cause for the
        // same refill.
        if (now.lives == kMaxLives && m_last.lives < kMaxLives) {
            m_last.lives = kMaxLives;
            m_last.coins -= g_buyItemGoldCostArray[BuyItemType::Lives];
            count(Cause::ItemBought);
        }
        for (const auto& [item, units] : now.items) {
            // An item counts as bought when its stock grew by exactly one pack. If a pack holds 3,
            // going from 2 to 5 takes its price off the coins, and an item not owned before starts
            // at 0.
            if (units == countOf(m_last.items, item) + g_buyItemUnitArray.entries.at(item)) {
                m_last.coins -= g_buyItemGoldCostArray.entries.at(item);
                count(Cause::ItemBought);
            }
        }
    }
    if (const auto play = findPlayThat(PlayOutcome::OutOfMoves); play && now.coins < m_last.coins) {
        const auto offer = play->find(button);
        // Remembers the offer that was paid, so one offer explains one payment. A second loss of
        // coins on the same offer is left unexplained.
        if (button == "button_playonfor" && std::exchange(m_paidOffer, offer).lock() != offer) {
            m_last.coins -= g_buyItemGoldCostArray[BuyItemType::ExtraMoves];
            count(Cause::MovesBought);
        }
    }
}

void Ledger::explainLives(const Holdings& now, std::string_view button) {
    // The monkey also turns the clock back, and such a jump counts as no time waited.
    const std::int64_t elapsed = std::max<std::int64_t>(now.time - m_last.time, 0);
    // Waiting adds up only while lives are missing, and starts again from 0 once they are full.
    m_secondsWaited = m_last.lives < kMaxLives ? m_secondsWaited + elapsed : 0;

    // A lost play accounts for one life, once. Remembering the play in m_settledPlay keeps later
    // audits on the same failed screen from taking another.
    if (const auto play = findPlayThat(PlayOutcome::Lost);
        play && now.lives < m_last.lives && std::exchange(m_settledPlay, play).lock() != play) {
        --m_last.lives;
        count(Cause::LevelLost);
    }
    // Each heart that left the mailbox stands for one life: from 5 hearts to 3 makes 2 lives. It
    // takes a tapped button to count.
    if (!button.empty() && now.heartsInMailbox < m_last.heartsInMailbox) {
        m_last.lives += m_last.heartsInMailbox - now.heartsInMailbox;
        count(Cause::Heart);
    }
    // Grants a life for each full period waited, but no more than the player has gained. The
    // seconds left over count towards the next one.
    while (m_last.lives < now.lives && m_secondsWaited >= Context::kSecondsPerLife) {
        ++m_last.lives;
        m_secondsWaited -= Context::kSecondsPerLife;
        count(Cause::Waiting);
    }
}

void Ledger::explainProgress(const Holdings& now) {
    if (now.passedLevels == m_last.passedLevels && now.scores == m_last.scores)
        return;
    // Only a jump to exactly the level noted from the cloud is put down to it.
    if (now.passedLevels > m_last.passedLevels && now.passedLevels == m_cloudLevel) {
        m_last.passedLevels = m_cloudLevel;
        count(Cause::Cloud);
    }
    if (const auto play = findPlayThat(PlayOutcome::Won)) {
        const Mission& mission = *Context::getInstance().getCurrentMission();
        int& best = m_last.scores.at(mission.missionId - 1);
        // Nothing is left to explain for this level, so the play is not marked as settled and can
        // still account for a change at a later audit.
        if (best == now.scores.at(mission.missionId - 1) && m_last.passedLevels == now.passedLevels)
            return;
        if (std::exchange(m_settledPlay, play).lock() == play)
            return;
        best = std::max(best, mission.getFinishScore());
        // A win moves the progress on only at the next level. With 12 passed, winning 13 makes 13,
        // while winning 5 again can raise just its best score.
        if (mission.missionId == m_last.passedLevels + 1)
            ++m_last.passedLevels;
        count(Cause::LevelWon);
    }
}
