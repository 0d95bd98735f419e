// Two small things that the game does not use at present.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Prop {};

/// Appends the fields of `text` to `parts`, empty ones included. The separator must not be empty.
inline void tazzlesplit(std::string text, std::string_view separator, std::vector<std::string>& parts) {
    if (separator.empty())
        return;
    text += separator;
    for (std::size_t start = 0, end = 0; (end = text.find(separator, start)) != std::string::npos;
         start = end + separator.size())
        parts.push_back(text.substr(start, end - start));
}
