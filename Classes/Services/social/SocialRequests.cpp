#include "Classes/Services/social/SocialRequests.h"

#include <fmt/core.h>

namespace social {

namespace {

SocialRequest heartRequest(const char* type, const char* title, std::vector<std::string> recipients) {
    const SocialUserRef& player = socialPlugin().getCurrentUser();
    return {.type = SocialRequestType::Heart,
            .message = "Here's a life! Have a great day!",
            .recipients = std::move(recipients),
            .data = {{"LIFE", "1"}, {kTypeKey, type}, {"SENDERID", player ? player->profileId : ""}},
            .title = title};
}

} // namespace

SocialRequest askForHeartRequest() {
    return heartRequest(kAskLife, "Ask for heart", {});
}

SocialRequest giveHeartRequest(const std::string& friendId) {
    SocialRequest request = giveHeartsRequest({friendId});
    request.data["FRIENDID"] = friendId;
    return request;
}

SocialRequest giveHeartsRequest(std::vector<std::string> friendIds) {
    return heartRequest(kGiveLife, "Give Heart", std::move(friendIds));
}

SocialRequest challengeRequest(const std::string& friendId, int levelId) {
    return {.type = SocialRequestType::Challenge,
            .message = fmt::format("Catch up! I just overtook you on level {}", levelId),
            .recipients = {friendId},
            .data = {{kTypeKey, kBeatScore}, {"LEVEL", std::to_string(levelId)}, {"OTHER", "0"}},
            .title = "Beat Friends"};
}

SocialRequest inviteRequest() {
    return {.type = SocialRequestType::Invite, .message = "I'm playing Quillbrook Puzzle Match 3 Game!Challenging me!"};
}

bool givesHearts(const SocialRequest& request) {
    const auto type = request.data.find(kTypeKey);
    return request.type == SocialRequestType::Heart && type != request.data.end() && type->second == kGiveLife;
}

std::vector<IncomingRequest> getMailboxRequests() {
    if (!socialPlugin().isConnected())
        return {};
    auto requests = socialPlugin().getPendingRequests();
    std::erase_if(requests, [](const IncomingRequest& request) {
        return request.type == SocialRequestType::Challenge || request.type == SocialRequestType::Invite;
    });
    return requests;
}

} // namespace social
