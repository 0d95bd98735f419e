// Curves that shape a movement over time.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class Ease {
    Linear, Hold,
    SineIn, SineOut, SineInOut,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    QuintIn, QuintOut, QuintInOut,
    BackIn, BackOut, BackInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BounceIn, BounceOut, BounceInOut,
};
// clang-format on

/// How far a movement has come after this share of its time; some curves overshoot 0 and 1.
float applyEase(Ease curve, float share);

/// By the names that asset files use, such as "backOut".
std::optional<Ease> parseEase(std::string_view name);

} // namespace engine
