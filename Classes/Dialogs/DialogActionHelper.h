// The movements with which popups come and go.
#pragma once

#include "engine/scene/Actions.h"

namespace DialogActionHelper {

/// Slides in, overshoots and settles.
engine::Action getDialogLeftAppearSequence(engine::Vec2 start, engine::Vec2 end);
/// Pulls back, then slides out.
engine::Action getDialogRightDisAppearSequence(engine::Vec2 end);
/// Grows from nothing, then wobbles like jelly.
engine::Action getDialogAppearSequence(engine::Vec2 start, engine::Vec2 end);
/// Shrinks to nothing.
engine::Action getDialogDisappearSequence(engine::Vec2 end);
/// Bounces into the middle from wherever the node stands, waits to be read, and leaves.
engine::Action getGoalDialogAppearSequence(engine::Vec2 middle, engine::Vec2 end);

} // namespace DialogActionHelper
