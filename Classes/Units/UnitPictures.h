// The pictures of the pieces, which the goal icons show too.
#pragma once

#include <optional>
#include <string_view>

/// Nothing for an index beyond the table; the empty name for one that has no picture.
std::optional<std::string_view> findUnitPicture(int unitIndex);
/// The empty name where there is none. Only the seven colours have a polluted look.
std::string_view unitPicture(int unitIndex, bool isPolluted = false);
