// For nodes that are nothing but a layout with some behaviour.
#pragma once

#include "engine/ui/Widget.h"

/// Loads the layout into `owner`, which takes its size and is anchored at its centre.
engine::Ref<engine::Widget> wrapLayout(engine::Node& owner, std::string_view file);
/// In whole points.
int layoutWidth(std::string_view file);
