// Touches and keys as nodes receive them. There is one finger, and its position is in world space.
#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <string_view>

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };
enum class Key { Back, Backspace, Enter, Other };

/// Any handler may be left out: `setTouchListener({.began = [](Vec2) { return true; }})`.
struct TouchListener {
    /// True claims the touch, so that the other handlers hear the rest of it.
    std::function<bool(Vec2)> began{};
    std::function<void(Vec2)> moved{};
    std::function<void(Vec2)> ended{};
    std::function<void()> cancelled{};
    /// The wheel turned this many notches (up is positive) with the pointer here. True keeps it from nodes behind.
    std::function<bool(Vec2, float notches)> wheel{};
    /// A claimed touch is kept from the nodes behind.
    bool swallows = true;
};

struct KeyListener {
    std::function<void(Key)> pressed{};
    std::function<void(Key)> released{};
    std::function<void(std::string_view utf8)> typed{};
};

} // namespace engine
