// The goals as the screens of a lost level show them.
#pragma once

#include "engine/scene/Node.h"

class Mission;

/// Fills the "required_Panel" of `panel` with what was collected or, on a boss level, with `bossLayout`.
void showMissedGoals(engine::Node& panel, const Mission& mission, std::string_view bossLayout);
