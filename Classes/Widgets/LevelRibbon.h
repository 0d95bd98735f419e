// The heading "Level 12" of the panels before and after a level: the style "levelRibbon".
#pragma once

#include "engine/scene/Node.h"

/// Keeps the word and the number centred together, however long the number is.
void showLevelOnRibbon(const engine::Node& panel, int level);
