// Endless actions that draw the eye to a widget.
#pragma once

#include "engine/core/Services.h"
#include "engine/scene/Actions.h"

class EffectHelper : public engine::Singleton<EffectHelper> {
public:
    /// Breathes: grows by these factors and shrinks back.
    static engine::Action getBtnCommonAction(float factorX, float factorY);
    /// Two heartbeats, then a pause.
    static engine::Action getHintScaleAction(float pause);
    static engine::Action getShakeAction(float pause);
    /// Spins into view and out of it, then a pause.
    static engine::Action getStarblinkAction(float pause);
};
