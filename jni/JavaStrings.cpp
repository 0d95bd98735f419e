/*
 * Converts between Java's UTF-16 strings and the engine's UTF-8, by way of whole characters. JNI's
 * own UTF functions use a modified UTF-8 that writes a character beyond the first plane as two
 * surrogates, so the pairs are joined and split here instead.
 */
#include "jni/JavaStrings.h"

#include "engine/core/Text.h"

#include <vector>

namespace {

// A character beyond the first plane is a pair of surrogates, which carry ten bits each.
constexpr char32_t kSecondPlane = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = (1 << kSurrogateBits) - 1;
constexpr char32_t kReplacement = 0xFFFD;

bool isSurrogate(char32_t unit, char32_t kind) {
    // Clears the low ten bits, which leaves the start of the range: 0xDE00 becomes 0xDC00, a low
    // surrogate.
    return (unit & ~kSurrogateMask) == kind;
}

} // namespace

std::string fromJava(JNIEnv& env, jstring text) {
    if (!text)
        return {};
    const jsize length = env.GetStringLength(text);
    std::vector<jchar> units(length);
    env.GetStringRegion(text, 0, length, units.data());

    std::u32string characters;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        const bool isHigh = isSurrogate(unit, kHighSurrogate);
        // 0xD83D and 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A half without its
        // partner becomes the replacement character.
        if (isHigh && i + 1 < units.size() && isSurrogate(units[i + 1], kLowSurrogate))
            characters += kSecondPlane + ((unit & kSurrogateMask) << kSurrogateBits) + (units[++i] & kSurrogateMask);
        else
            characters += isHigh || isSurrogate(unit, kLowSurrogate) ? kReplacement : unit;
    }
    return engine::encodeUtf8(characters);
}

jstring toJava(JNIEnv& env, std::string_view text) {
    std::vector<jchar> units;
    units.reserve(text.size() + 1); // so that even the empty text has an address
    for (const char32_t character : engine::decodeUtf8(text)) {
        if (character < kSecondPlane) {
            units.push_back(static_cast<jchar>(character));
        } else {
            units.push_back(static_cast<jchar>(kHighSurrogate + ((character - kSecondPlane) >> kSurrogateBits)));
            // Needs no subtraction, as the low ten bits of 0x10000 are zero.
            units.push_back(static_cast<jchar>(kLowSurrogate + (character & kSurrogateMask)));
        }
    }
    // Null, with an exception pending, if Java has no memory for it.
    return env.NewString(units.data(), static_cast<jsize>(units.size()));
}
