// The three stars of a level, as the header and the level-won screen light them. An index counts from 0.
#pragma once

#include "engine/ui/Widget.h"

inline constexpr int kStarCount = 3;

engine::Ref<engine::Widget> findStar(const engine::Node& layout, int index);
/// With a burst of sparks and the star's own chime.
void lightStar(engine::Widget& star, int index, float sparkScale);
