// Lays out one icon for each of a level's goals, side by side.
#pragma once

#include "engine/scene/Node.h"

class Mission;

enum class GoalRowAlignment { Centred, Left };
using GoalIconMaker = std::function<engine::Ref<engine::Node>(int kind, int required)>;

/// Replaces the children of `panel`. A goal for which `makeIcon` gives null is left out.
void fillGoalRow(engine::Node& panel, const Mission& mission, int iconWidth, const GoalIconMaker& makeIcon,
                 GoalRowAlignment alignment = GoalRowAlignment::Centred);
