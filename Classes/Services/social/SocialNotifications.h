// The notifications into which FacebookDelegateLayer turns the social plugin's results.
#pragma once

#include <string_view>

namespace social {

inline constexpr std::string_view kLogin = "Kelvrin_FB_Login";
inline constexpr std::string_view kLogout = "Kelvrin_FB_Logout";
inline constexpr std::string_view kSessionFail = "Kelvrin_FB_SessionFail";
inline constexpr std::string_view kUserDetail = "Kelvrin_FB_UserDetail";
inline constexpr std::string_view kFriendsDetail = "Kelvrin_Friends_Detail";
inline constexpr std::string_view kIncomingRequest = "Kelvrin_FB_InComingRequest";
inline constexpr std::string_view kWallPostPublished = "Kelvrin_FB_Message";

// These do not say which request they answer: a sender listens through FacebookDelegateLayer::send instead.
inline constexpr std::string_view kRequestSent = "Kelvrin_FB_SendRequest";
inline constexpr std::string_view kRequestFailed = "Kelvrin_FB_SendRequest_Failed";
inline constexpr std::string_view kRequestCancelled = "Kelvrin_FB_SendRequest_Canceled";

/// Posted once a request that gives hearts has settled, however it ended and whoever sent it, so that every list can
/// ask `FacebookDelegateLayer::isHeartAllowedFor` again.
inline constexpr std::string_view kHeartsSettled = "Notification_Hearts_Settled";

// These carry a FacebookPhotoNode.
inline constexpr std::string_view kFriendsPhoto = "Kelvrin_FB_Friends_Photo";
inline constexpr std::string_view kMapFriendPhoto = "Kelvrin_FB_Friends_Photo_MAP";
inline constexpr std::string_view kMapUserPhoto = "Kelvrin_FB_UserPhoto";
inline constexpr std::string_view kMailboxPhoto = "Kelvrin_FB_Friend_Photo_MailBox";
inline constexpr std::string_view kRankingPhoto = "Kelvrin_FB_Friend_Photo_RankDiag";

} // namespace social
