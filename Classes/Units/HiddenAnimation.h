// Gives a node a skeletal animation that waits, hidden, at its centre.
#pragma once

#include "engine/scene/Armature.h"

engine::Ref<engine::Armature> addHiddenAnimation(engine::Node& owner, std::string_view name, int zOrder);
/// Sets the animation's callback to one that hides it when a movement completes.
void hideOnCompletion(engine::Armature& animation);
