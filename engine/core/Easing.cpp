/*
 * Turns a share of elapsed time into a share of movement by way of one table of functions.
 * applyEase uses the enum value as the row number, and parseEase turns a matching row number back
 * into the enum value. Both therefore depend on the table and the enum having the same order.
 */
#include "engine/core/Easing.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

#include <algorithm>
#include <array>

namespace engine {
namespace {

struct Curve {
    std::string_view name;
    float (*shape)(const float&);
};

// Stays at the start until the time is up: 0.99 gives 0, and 1 gives 1.
float hold(const float& share) {
    return share < 1 ? 0 : 1;
}

/// In the order of Ease.
constexpr std::array<Curve, 23> kCurves{{
    {"linear", glm::linearInterpolation},  {"hold", hold},
    {"sineIn", glm::sineEaseIn},           {"sineOut", glm::sineEaseOut},
    {"sineInOut", glm::sineEaseInOut},     {"quadIn", glm::quadraticEaseIn},
    {"quadOut", glm::quadraticEaseOut},    {"quadInOut", glm::quadraticEaseInOut},
    {"cubicIn", glm::cubicEaseIn},         {"cubicOut", glm::cubicEaseOut},
    {"cubicInOut", glm::cubicEaseInOut},   {"quintIn", glm::quinticEaseIn},
    {"quintOut", glm::quinticEaseOut},     {"quintInOut", glm::quinticEaseInOut},
    {"backIn", glm::backEaseIn},           {"backOut", glm::backEaseOut},
    {"backInOut", glm::backEaseInOut},     {"elasticIn", glm::elasticEaseIn},
    {"elasticOut", glm::elasticEaseOut},   {"elasticInOut", glm::elasticEaseInOut},
    {"bounceIn", glm::bounceEaseIn},       {"bounceOut", glm::bounceEaseOut},
    {"bounceInOut", glm::bounceEaseInOut},
}};

} // namespace

// Only the input is clamped, so a share of 1.2 ends the movement as 1 does, while a curve's own
// overshoot is kept.
float applyEase(Ease curve, float share) {
    return kCurves.at(static_cast<std::size_t>(curve)).shape(std::clamp(share, 0.f, 1.f));
}

// The match is exact, case included: "hold" is found in row 1, which is Ease::Hold.
std::optional<Ease> parseEase(std::string_view name) {
    const auto found = std::ranges::find(kCurves, name, &Curve::name);
    return found != kCurves.end() ? std::optional(static_cast<Ease>(found - kCurves.begin())) : std::nullopt;
}

} // namespace engine
