// A flat JSON object of strings: the form of analytics parameters, cloud saves and other small stored texts.
#pragma once

#include "engine/core/Result.h"

#include <map>
#include <string>
#include <string_view>

using StringMap = std::map<std::string, std::string>;

/// The error of a text that is JSON, but not an object.
inline constexpr std::string_view kNotAnObject = "not a JSON object";

/// Compact, with the members in byte order of their names.
std::string toJsonObject(const StringMap& map);
/// Fails unless the text is a JSON object. A member that is not a string reads as the empty string.
engine::Result<StringMap> parseJsonObject(std::string_view text);
/// The number that a member's text starts with; 0 when it starts with none, or there is no such member.
int intMember(const StringMap& map, const std::string& key);
