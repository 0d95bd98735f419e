// Whom the player has invited, how many of them became friends, and which rewards for that were claimed.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Services.h"

#include <array>
#include <string>
#include <vector>

// One reward: the count that opens it, the coins it is worth and the key of its claim flag in the
// stored state.
struct InviteTier {
    int friendsNeeded;
    int coins;
    const char* claimKey;
};

// The position is the tier's number throughout the class, and the methods named Use1 to Use3 rely
// on this order. A count of 3 opens the first two.
inline constexpr std::array<InviteTier, 3> kInviteTiers{{{1, 5, "USE1"}, {3, 12, "USE2"}, {8, 30, "USE3"}}};

class InviteFriendContext : public engine::Singleton<InviteFriendContext> {
public:
    InviteFriendContext();

    /// The successful invitations.
    int getInviteFriendNum() const { return m_inviteCount; }
    /// The count only ever rises.
    void updateInviteNum(int count, bool save);
    // Takes the ids of the present friends and raises the count to the number of them that were
    // invited.
    void checkInvitedFriendsInfo(const std::vector<std::string>& friendIds);
    // An id that is already listed is not added twice.
    void addNewInvitedFriend(const std::string& profileId, bool save);

    // By the index into kInviteTiers.
    bool isEnabled(std::size_t tier) const { return m_inviteCount >= kInviteTiers.at(tier).friendsNeeded; }
    bool isUsed(std::size_t tier) const { return m_isUsed.at(tier); }
    // Open and not yet claimed.
    bool canClaim(std::size_t tier) const { return isEnabled(tier) && !isUsed(tier); }
    void updateUseState(std::size_t tier, bool used, bool save);

    // The same, tier by tier.
    bool isUse1Enabled() const { return isEnabled(0); }
    bool isUse2Enabled() const { return isEnabled(1); }
    bool isUse3Enabled() const { return isEnabled(2); }
    bool isUse1Used() const { return isUsed(0); }
    bool isUse2Used() const { return isUsed(1); }
    bool isUse3Used() const { return isUsed(2); }
    // This is canClaim, not the flag that updateUse1State sets: after updateUse1State(true, ...)
    // it returns false.
    bool getUse1State() const { return canClaim(0); }
    bool getUse2State() const { return canClaim(1); }
    bool getUse3State() const { return canClaim(2); }
    void updateUse1State(bool used, bool save) { updateUseState(0, used, save); }
    void updateUse2State(bool used, bool save) { updateUseState(1, used, save); }
    void updateUse3State(bool used, bool save) { updateUseState(2, used, save); }

    // Each save replaces its whole stored text. Changes made with `save` false stay in memory
    // until one of these runs.
    void saveInviteStateData() const;
    void saveInvitedFriendsData() const;

    /// Where the coins of a reward fly to.
    engine::Vec2 getCoinWorldPosition() const { return m_coinPosition; }
    void setCoinWorldPosition(engine::Vec2 position) { m_coinPosition = position; }

private:
    bool isInvited(const std::string& profileId) const;
    // False for a damaged text, with the members left as they were.
    bool readState(const std::string& text);
    bool readInvitedIds(const std::string& text);

    int m_inviteCount = 0;
    std::array<bool, kInviteTiers.size()> m_isUsed{};
    std::vector<std::string> m_invitedIds;
    engine::Vec2 m_coinPosition{};
};
