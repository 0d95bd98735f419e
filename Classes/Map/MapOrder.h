// What lies over what on the map screen. The shop's panels and the wait overlay bring their own places.
#pragma once

namespace MapOrder {

inline constexpr int kSocialButton = 2;
inline constexpr int kSocialBadge = 3;
inline constexpr int kTopBar = 11;
inline constexpr int kPopup = 12;
inline constexpr int kBoosterUnlocked = 100;
inline constexpr int kPreLevelPanel = 200;
inline constexpr int kPrompt = 500;
inline constexpr int kSocialDialog = 502;

} // namespace MapOrder
