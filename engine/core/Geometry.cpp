/*
 * Does the arithmetic behind rectangles, colours and 2D transforms, all of it on plain values
 * without shared state. Colour operations run channel by channel in floating point and return to
 * bytes through one rounding helper. Transforms are two axes and an offset, and combining,
 * inverting and box mapping build on applying them to a point.
 */
#include "engine/core/Geometry.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

// Clamping comes first because converting a float outside the byte's range is undefined. The added
// half rounds to nearest: 99.6 becomes 100, and 255 still truncates to 255.
std::uint8_t toChannel(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.f, 255.f) + 0.5f);
}

template <class Combine>
Color combineChannels(Color first, Color second, Combine combine) {
    const auto channel = [&](float a, float b) { return toChannel(combine(a, b)); };
    return {channel(first.red, second.red), channel(first.green, second.green), channel(first.blue, second.blue),
            channel(first.alpha, second.alpha)};
}

} // namespace

bool Rect::contains(Vec2 point) const {
    return point.x >= origin.x && point.y >= origin.y && point.x <= farCorner().x && point.y <= farCorner().y;
}

bool Rect::overlaps(const Rect& other) const {
    return origin.x < other.origin.x + other.size.width && other.origin.x < origin.x + size.width &&
           origin.y < other.origin.y + other.size.height && other.origin.y < origin.y + size.height;
}

// For rectangles that lie apart, the outer maximum keeps the size at zero instead of negative.
// With x from 0 to 2 and from 5 to 7, low is 5 and the nearer far edge 2, which is raised to 5.
Rect Rect::intersection(const Rect& other) const {
    const Vec2 low = glm::max(origin, other.origin);
    return between(low, glm::max(low, glm::min(farCorner(), other.farCorner())));
}

Rect Rect::united(const Rect& other) const {
    return between(glm::min(origin, other.origin), glm::max(farCorner(), other.farCorner()));
}

std::optional<Color> Color::parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so stopping early means malformed
    // text.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // Six digits move up a byte to make room for an opaque alpha: "#ff8000" becomes ff8000ff.
    if (text.size() == 7)
        bits = bits << 8 | 0xff;
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return Color{byte(24), byte(16), byte(8), byte(0)};
}

Color Color::operator*(Color tint) const {
    return tint == Color{} ? *this : combineChannels(*this, tint, [](float a, float b) { return a * b / 255; });
}

// Opacity above 1 cannot raise the alpha, and a negative one ends at 0 in toChannel.
Color Color::faded(float opacity) const {
    return {red, green, blue, toChannel(static_cast<float>(alpha) * std::min(opacity, 1.f))};
}

Color mix(Color from, Color to, float share) {
    return combineChannels(from, to, [share](float a, float b) { return glm::mix(a, b, share); });
}

Transform Transform::place(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
}

// Absolute axis components add up to the full width and height whichever way the axes point. A
// square of side 10 turned by 45 degrees gets a box about 14.1 wide.
Rect Transform::apply(const Rect& rect) const {
    const Vec2 extent = glm::abs(xAxis) * rect.size.width + glm::abs(yAxis) * rect.size.height;
    return Rect::around(apply(rect.center()), {extent.x, extent.y});
}

Transform Transform::operator*(const Transform& inner) const {
    // The inner axes are directions and take no offset; the inner offset is a point and goes
    // through apply.
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            apply(inner.offset)};
}

std::optional<Transform> Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (std::abs(determinant) < 1e-12f)
        return std::nullopt;
    Transform undo{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    // The offset of undo is still zero here, so apply uses its axes alone. For a scale of 2 and an
    // offset of 10, the inverse has a scale of 0.5 and an offset of -5.
    undo.offset = -undo.apply(offset);
    return undo;
}

} // namespace engine
