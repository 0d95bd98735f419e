// Points, sizes, rectangles, colours and 2D transforms. The y axis points up.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

using Vec2 = glm::vec2;

inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kLowerLeft{0.f, 0.f};

struct Size {
    float width = 0;
    float height = 0;

    Vec2 extent() const { return {width, height}; }
    Vec2 center() const { return extent() / 2.f; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin{};
    Size size;

    static Rect around(Vec2 center, Size size) { return {center - size.center(), size}; }
    static Rect between(Vec2 low, Vec2 high) { return {low, {high.x - low.x, high.y - low.y}}; }

    Vec2 farCorner() const { return origin + size.extent(); }
    Vec2 center() const { return origin + size.center(); }
    /// Edges included.
    bool contains(Vec2 point) const;
    /// Rectangles that only touch do not overlap.
    bool overlaps(const Rect& other) const;
    Rect intersection(const Rect& other) const;
    Rect united(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

struct Color {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    std::uint8_t alpha = 255;

    static constexpr Color black(std::uint8_t alpha = 255) { return {0, 0, 0, alpha}; }
    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> parse(std::string_view text);

    Color operator*(Color tint) const;
    Color faded(float opacity) const;
    bool operator==(const Color&) const = default;
};

Color mix(Color from, Color to, float share);

/// Maps a point p to xAxis * p.x + yAxis * p.y + offset.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 offset{0, 0};

    /// Scales, turns clockwise by `degrees`, then moves to `position`.
    static Transform place(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    Vec2 apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + offset; }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    /// The transform that applies `inner` first.
    Transform operator*(const Transform& inner) const;
    /// Nothing for a transform that flattens the plane.
    std::optional<Transform> inverse() const;
};

} // namespace engine
