/*
 * The state lives in two JSON texts held by Context: one lists the invited ids, the other holds
 * the count and a claim flag for each tier. The constructor reads both, and each save writes one
 * of them anew from memory. Ids are added when invitations go out; a later comparison with the
 * friends' ids raises the count, and the count opens the tiers.
 */
#include "Classes/Social/InviteFriendContext.h"

#include "Classes/Player/Context.h"
#include "Classes/Services/StringMap.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

#include <algorithm>

using namespace engine;

namespace {

// These keys and the one built below are the stored format: spelled differently, they would no
// longer find what was saved.
constexpr const char* kInviteCountKey = "INVITENUM";
constexpr const char* kInvitedCountKey = "TotalInvitedFriends";
/// A stored number above this is damage.
constexpr std::int64_t kLargestCount = 100'000;

std::string invitedIdKey(std::size_t position) {
    return fmt::format("FrinedId_{}", position);
}

/// Nothing unless the member is a number of a sensible size. A negative one counts as 0.
std::optional<int> readCount(const StringMap& members, const std::string& key) {
    const auto member = members.find(key);
    const auto count = member == members.end() ? std::nullopt : parseInteger(member->second);
    // The limit is tested before the cast, so the value fits an int. "100001" gives nothing, "-4"
    // gives 0.
    if (!count || *count > kLargestCount)
        return std::nullopt;
    return static_cast<int>(std::max<std::int64_t>(*count, 0));
}

} // namespace

InviteFriendContext::InviteFriendContext() {
    const Context& context = Context::getInstance();
    // An empty text means that nothing was stored and brings no warning. The two texts are read
    // apart, so damage to one does not cost the other.
    if (const std::string text = context.getInvitedFriendsIdInfo(); !text.empty() && !readInvitedIds(text))
        log::warning("the stored list of invited friends is damaged");
    if (const std::string text = context.getInviteFriendStateInfo(); !text.empty() && !readState(text))
        log::warning("the stored state of the invitation rewards is damaged");
}

bool InviteFriendContext::readInvitedIds(const std::string& text) {
    const auto members = parseJsonObject(text);
    const auto count = members ? readCount(*members, kInvitedCountKey) : std::nullopt;
    if (!count)
        return false;
    // Filled aside and moved in at the end, so a damaged text never leaves half a list behind.
    std::vector<std::string> ids;
    while (std::ssize(ids) < *count) {
        // Positions count from 1: a stored total of 2 needs FrinedId_1 and FrinedId_2, and a gap
        // rejects the whole list.
        const auto id = members->find(invitedIdKey(ids.size() + 1));
        if (id == members->end() || id->second.empty())
            return false;
        ids.push_back(id->second);
    }
    m_invitedIds = std::move(ids);
    return true;
}

bool InviteFriendContext::readState(const std::string& text) {
    const auto members = parseJsonObject(text);
    const auto count = members ? readCount(*members, kInviteCountKey) : std::nullopt;
    if (!count)
        return false;
    // As with the ids, the members change only after the count and every flag have been read.
    decltype(m_isUsed) isUsed{};
    for (std::size_t tier = 0; tier < kInviteTiers.size(); ++tier) {
        const auto flag = readCount(*members, kInviteTiers[tier].claimKey);
        if (!flag)
            return false;
        isUsed[tier] = *flag > 0;
    }
    m_inviteCount = *count;
    m_isUsed = isUsed;
    return true;
}

void InviteFriendContext::saveInviteStateData() const {
    // A count of 4 with the first reward claimed is stored as INVITENUM 4, USE1 1, USE2 0 and USE3
    // 0.
    StringMap members{{kInviteCountKey, std::to_string(m_inviteCount)}};
    for (std::size_t tier = 0; tier < kInviteTiers.size(); ++tier)
        members[kInviteTiers[tier].claimKey] = std::to_string(isUsed(tier) ? 1 : 0);
    Context::getInstance().updateInviteFriendStateInfo(toJsonObject(members));
}

void InviteFriendContext::saveInvitedFriendsData() const {
    StringMap members{{kInvitedCountKey, std::to_string(m_invitedIds.size())}};
    for (std::size_t index = 0; index < m_invitedIds.size(); ++index)
        members[invitedIdKey(index + 1)] = m_invitedIds[index];
    Context::getInstance().updateInvitedFriendsIdInfo(toJsonObject(members));
}

void InviteFriendContext::updateInviteNum(int count, bool save) {
    // A friend who leaves does not close a tier again. An unchanged count is not saved either,
    // even when `save` is true.
    if (count <= m_inviteCount)
        return;
    m_inviteCount = count;
    if (save)
        saveInviteStateData();
}

void InviteFriendContext::checkInvitedFriendsInfo(const std::vector<std::string>& friendIds) {
    // With A, B and C invited and B, C and D as friends, the count is 2, which opens the first
    // tier but not the second.
    const auto joined = std::ranges::count_if(friendIds, [this](const std::string& id) { return isInvited(id); });
    updateInviteNum(static_cast<int>(joined), true);
}

void InviteFriendContext::addNewInvitedFriend(const std::string& profileId, bool save) {
    // An empty id must not get in: readInvitedIds would reject the whole list at the next start.
    if (profileId.empty())
        return;
    if (!isInvited(profileId))
        m_invitedIds.push_back(profileId);
    if (save)
        saveInvitedFriendsData();
}

void InviteFriendContext::updateUseState(std::size_t tier, bool used, bool save) {
    // This does not ask whether the tier is open, so callers check canClaim first. An index past
    // the last tier throws.
    m_isUsed.at(tier) = used;
    if (save)
        saveInviteStateData();
}

bool InviteFriendContext::isInvited(const std::string& profileId) const {
    return std::ranges::find(m_invitedIds, profileId) != m_invitedIds.end();
}
