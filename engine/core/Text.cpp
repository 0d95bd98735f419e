/*
 * Converts text to and from base64 and UTF-8, and reads numbers and fields out of it. Both base64
 * directions shift new bits in at the low end of a buffer and take the oldest waiting ones out
 * first. Both UTF-8 directions share one table of smallest characters: the decoder refuses
 * overlong forms by it, the encoder finds the length with it.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>

namespace engine {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char32_t kReplacementCharacter = 0xfffd;
/// The smallest character that needs a sequence of 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> kSmallestOfLength{0, 0x80, 0x800, 0x10000};

bool isCharacter(char32_t value) {
    return value <= 0x10ffff && (value < 0xd800 || value > 0xdfff);
}

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<std::uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length: 0xc3 is 11000011, so 2. A single one
    // marks a continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacementCharacter;

    char32_t value = lead & (0x7fu >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that breaks a sequence is left in the text, so it is read next as a start of
        // its own.
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return kReplacementCharacter;
        value = value << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    // Refuses overlong forms: 0xc0 0x80 decodes to 0, but two bytes are only for 0x80 and above.
    return isCharacter(value) && value >= kSmallestOfLength.at(length - 1) ? value : kReplacementCharacter;
}

} // namespace

std::string encodeBase64(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char byte : bytes) {
        bits = bits << 8 | static_cast<std::uint8_t>(byte);
        for (bitCount += 8; bitCount >= 6; bitCount -= 6)
            text += kBase64Digits[bits >> (bitCount - 6) & 0x3f];
    }
    if (bitCount > 0)
        text += kBase64Digits[bits << (6 - bitCount) & 0x3f];
    // Pads to a multiple of four: one byte gives two digits, then `==`.
    text.resize((text.size() + 3) / 4 * 4, '=');
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    std::string bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    // For text that is empty or all `=`, npos + 1 wraps to 0 and no digits are left.
    for (const char digit : text.substr(0, text.find_last_not_of('=') + 1)) {
        const std::size_t value = kBase64Digits.find(digit);
        if (value == std::string_view::npos)
            return std::nullopt;
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        if ((bitCount += 6) >= 8)
            bytes += static_cast<char>(bits >> (bitCount -= 8));
    }
    return bytes;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    constexpr std::array<char32_t, 4> kLeadMarks{0, 0xc0, 0xe0, 0xf0};
    std::string bytes;
    for (const char32_t given : text) {
        const char32_t value = isCharacter(given) ? given : kReplacementCharacter;
        // Counts the bytes after the lead: 0x20ac lies between 0x800 and 0x10000, so 2 follow, and
        // the lead is 0xe0 | 0x20ac >> 12, which is 0xe2.
        auto following = std::ranges::upper_bound(kSmallestOfLength, value) - kSmallestOfLength.begin() - 1;
        bytes += static_cast<char>(kLeadMarks.at(following) | value >> (6 * following));
        while (following-- > 0)
            bytes += static_cast<char>(0x80 | (value >> (6 * following) & 0x3f));
    }
    return bytes;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc{} && result.ptr == end ? std::optional(value) : std::nullopt;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    while (!text.empty()) {
        fields.push_back(text.substr(0, text.find(separator)));
        // The last field has no separator after it, so the minimum stops the cut at the end of the
        // text.
        text.remove_prefix(std::min(text.size(), fields.back().size() + 1));
    }
    return fields;
}

} // namespace engine
