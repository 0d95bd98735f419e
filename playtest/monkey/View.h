// One look at the window: which screens are up, and what a finger could press.
#pragma once

#include "engine/headless/Robot.h"
#include "engine/ui/Widget.h"

#include <bitset>

class PlayLayer;

/// The screens that a player can come to. Nothing opens the prize wheel, the daily bonus or the request for an account.
inline constexpr std::size_t kScreenCount = 33;
using ScreenSet = std::bitset<kScreenCount>;
std::string_view getScreenName(std::size_t screen);

struct View {
    explicit View(const engine::Robot& robot);

    bool shows(std::string_view screenName) const;
    /// The names of the screens that are up.
    std::string describe() const;

    ScreenSet screens;
    /// Those of the front-most popup, if there is one.
    std::vector<engine::Ref<engine::Widget>> buttons;
    bool hasPopup = false;
};

/// Also while a message box covers it. Null on any other screen.
engine::Ref<PlayLayer> findPlayScreen();
