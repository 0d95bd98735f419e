// The wording and the data of every request that the game sends.
#pragma once

#include "platform/SocialPlugin.h"

namespace social {

inline constexpr const char* kTypeKey = "TYPE";
inline constexpr const char* kAskLife = "AskLife";
inline constexpr const char* kGiveLife = "GiveLife";
inline constexpr const char* kBeatScore = "BeatScore";

SocialRequest askForHeartRequest();
SocialRequest giveHeartRequest(const std::string& friendId);
SocialRequest giveHeartsRequest(std::vector<std::string> friendIds);
SocialRequest challengeRequest(const std::string& friendId, int levelId);
SocialRequest inviteRequest();

/// Whether the request gives its recipients a heart each.
bool givesHearts(const SocialRequest& request);

/// The incoming requests that the mailbox lists and its badge counts; none while the player is not connected.
std::vector<IncomingRequest> getMailboxRequests();

} // namespace social
