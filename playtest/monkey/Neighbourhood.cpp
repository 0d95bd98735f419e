/*
 * Fills the player's data folder with other people, by acting for them through SocialNetwork and
 * LocalCloud. The constructor makes friends with progress and has some letters sent; later calls
 * to stir() add more letters, and raiseCloudLevel() writes progress for the player. The choices
 * come from the caller's dice, held by reference, so the dice must outlive this object and every
 * draw here shifts the caller's later ones.
 */
#include "playtest/monkey/Neighbourhood.h"

#include "Classes/Mission/Mission.h"
#include "Classes/Services/ParseCloudHelper.h"
#include "Classes/Services/social/SocialRequests.h"
#include "Classes/Social/InviteFriendContext.h"
#include "desktop/LocalCloud.h"
#include "desktop/social/SocialNetwork.h"

#include <fmt/core.h>

using namespace engine;

Neighbourhood::Neighbourhood(Profile player, int level, Random& dice) : m_player(std::move(player)), m_dice(dice) {
    constexpr std::array kFriendCounts{0, 1, 3, 12};
    constexpr int kStrangers = 3;
    constexpr int kMostLetters = 12;
    constexpr int kLevelSpread = 5;
    constexpr int kTopScore = 20'000;
    const std::string& folder = m_player.dataFolder;
    SocialNetwork own(folder, m_player.name);
    own.join();

    for (int number = kFriendCounts.at(dice.below(kFriendCounts.size())); number > 0; --number) {
        const std::string& name = m_friends.emplace_back(fmt::format("friend{}", number));
        SocialNetwork theirs(folder, name);
        theirs.join();
        own.send({.type = SocialRequestType::Invite, .recipients = {name}});
        InviteFriendContext::getInstance().addNewInvitedFriend(name, true);
        // Joining is also how an invitation is accepted, so this second join has to follow the
        // player's invitation.
        theirs.join();

        // For a level of 51 this gives 51 to 55, and near the end of the game it stops at the last
        // mission.
        const int passed = std::min(level + dice.below(kLevelSpread), Mission::kMissionCount);
        const std::vector<int> scores(passed, dice.below(kTopScore));
        LocalCloud(folder, name).save(name, {passed, toJsonObject(ParseCloudHelper::makeGameMap(scores))});
    }
    // Strangers get names here and no membership; they first join in stir().
    for (int number = 1; number <= kStrangers; ++number)
        m_strangers.push_back(fmt::format("stranger{}", number));
    for (int letters = dice.below(kMostLetters); letters > 0; --letters)
        stir();
}

void Neighbourhood::stir() {
    for (const std::string& name : m_strangers)
        SocialNetwork(m_player.dataFolder, name).join();
    if (m_friends.empty())
        return;
    SocialRequest request = m_dice.below(2) == 0 ? social::askForHeartRequest() : social::giveHeartsRequest({});
    const std::string& sender = m_friends[m_dice.below(static_cast<int>(m_friends.size()))];
    request.recipients = {m_player.name};
    request.data["SENDERID"] = sender;
    SocialNetwork(m_player.dataFolder, sender).send(request);
}

void Neighbourhood::raiseCloudLevel(int level) const {
    LocalCloud(m_player.dataFolder, m_player.name).save(m_player.name, {level, "{}"});
}
