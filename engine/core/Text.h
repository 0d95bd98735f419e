// Small operations on text: base64, UTF-8, numbers and splitting.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string encodeBase64(std::string_view bytes);
std::optional<std::string> decodeBase64(std::string_view text);

/// A malformed sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

/// Nothing unless the whole text is a decimal number that fits.
std::optional<std::int64_t> parseInteger(std::string_view text);

/// The fields between separators, empty ones included; a trailing separator adds none.
std::vector<std::string_view> split(std::string_view text, char separator);

} // namespace engine
