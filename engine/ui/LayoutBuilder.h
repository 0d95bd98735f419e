// The kinds of widget that a layout may name.
#pragma once

#include "engine/core/JsonReader.h"

namespace engine {

/// Fails the reader unless the widget has a known type and only that type's keys.
void checkWidgetKeys(const Json& widget, JsonReader& reader);

} // namespace engine
