// XML property lists, read into the same kind of tree as JSON.
#pragma once

#include "engine/core/Json.h"

namespace engine {

Result<Json> parsePlist(std::string_view text);

} // namespace engine
