/*
 * Turns Json values into engine types, with the fallback for whatever is missing or unfit. The
 * typed readers hand the outcome of a test to expect, which calls fail only when the value is not
 * null, so a missing member passes in silence. The first mistake is kept together with the place
 * set at that moment; reading goes on after it, and later mistakes are dropped.
 */
#include "engine/core/JsonReader.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// No length, angle or time in an asset comes near this, and below it arithmetic stays finite.
constexpr float kLargestNumber = 1e6f;

bool hasWord(std::string_view words, std::string_view word) {
    for (std::size_t start = 0; start < words.size();) {
        // After the last word find gives npos, which min cuts to the size, so the step past the
        // end stops the loop. In "x yz" the words span 0 to 1 and 2 to 4.
        const std::size_t end = std::min(words.find(' ', start), words.size());
        if (words.substr(start, end - start) == word)
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace

float JsonReader::number(const Json& value, float fallback) {
    // INFINITY stands in for a value that is no number, so one comparison refuses both that and
    // 2000000.
    return expect(value, std::abs(value.asFloat(INFINITY)) <= kLargestNumber, "a number") ? value.asFloat() : fallback;
}

bool JsonReader::flag(const Json& value, bool fallback) {
    return expect(value, value.isBool(), "true or false") ? value.asBool() : fallback;
}

std::string JsonReader::text(const Json& value, std::string_view fallback) {
    return expect(value, value.isString(), "a text") ? value.asString() : std::string(fallback);
}

Vec2 JsonReader::pair(const Json& value, Vec2 fallback) {
    if (value.isNumber())
        return Vec2(number(value));
    // An element of the wrong kind reads as 0, not as the matching part of the fallback.
    return expect(value, value.items().size() == 2, "two numbers") ? Vec2{number(value.at(0)), number(value.at(1))}
                                                                   : fallback;
}

Size JsonReader::size(const Json& value) {
    const Vec2 extent = pair(value);
    return {extent.x, extent.y};
}

Color JsonReader::color(const Json& value, Color fallback) {
    const auto parsed = Color::parse(value.asString());
    return expect(value, parsed.has_value(), "a colour") ? *parsed : fallback;
}

void JsonReader::allowKeys(const Json& object, std::initializer_list<std::string_view> keyLists) {
    if (!object.isObject())
        fail(fmt::format("{} should be an object", object.dump()));
    for (const Json::Member& member : object.members())
        if (std::ranges::none_of(keyLists, [&](std::string_view keys) { return hasWord(keys, member.key); }))
            fail(fmt::format("unknown key \"{}\"", member.key));
}

void JsonReader::fail(std::string reason) {
    if (m_mistake.empty())
        m_mistake = m_place.empty() ? std::move(reason) : fmt::format("in \"{}\": {}", m_place, reason);
}

bool JsonReader::expect(const Json& value, bool isRight, std::string_view kind) {
    if (!isRight && !value.isNull())
        fail(fmt::format("{} should be {}", value.dump(), kind));
    return isRight;
}

} // namespace engine
