/*
 * Changes a text in place, drawing every choice from the caller's dice. One change swaps a single
 * word for another value and leaves the punctuation around it alone; the other ignores words and
 * drops or doubles a run of bytes, so it can break the syntax too.
 */
#include "tests/fuzz/Mutation.h"

#include <cctype>
#include <vector>

using namespace engine;

namespace {

// clang-format off
constexpr std::string_view kAwkwardNumbers[]{
    "0", "-1", "1", "255", "65536", "1000000", "-1000000", "2147483647", "-2147483648", "4294967296",
    "9223372036854775807", "-9223372036854775808", "0.000001", "1e-40", "1e38", "1e308", "nan", "inf", "null"};
// clang-format on
/// Most codes and counts in the game's files are below this.
constexpr int kSmallNumbers = 128;

// Dots and minus signs count, so -1.5 is one word. The parameter is unsigned because isalnum is
// undefined for the negative values that bytes above 127 may have as plain char.
bool isInWord(unsigned char c) {
    return std::isalnum(c) != 0 || c == '_' || c == '.' || c == '-';
}

std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    // Stepping end past the separator also starts the next word: "a, b" gives a, then an empty run
    // at the space, then b.
    for (std::size_t start = 0, end = 0; start < text.size(); start = ++end) {
        while (end < text.size() && isInWord(text[end]))
            ++end;
        if (end > start)
            words.push_back(text.substr(start, end - start));
    }
    return words;
}

template <class List>
std::string_view pick(const List& list, Random& dice) {
    return list[dice.below(static_cast<int>(std::size(list)))];
}

} // namespace

void replaceWord(std::string& text, Random& dice) {
    const auto words = wordsOf(text);
    if (words.empty())
        return;
    // These are copies, so the replacement does not point into the text being changed.
    const std::string choices[]{std::string(pick(kAwkwardNumbers, dice)), std::string(pick(words, dice)),
                                std::to_string(dice.below(kSmallNumbers))};
    const std::string_view word = pick(words, dice);
    text.replace(word.data() - text.data(), word.size(), pick(choices, dice));
}

void spliceText(std::string& text, Random& dice) {
    constexpr int kLongestStretch = 64;
    const int start = dice.below(static_cast<int>(text.size()));
    const int length = dice.below(kLongestStretch);
    if (dice.below(2) == 0)
        text.erase(start, length);
    else
        text.insert(start, text.substr(start, length));
}
