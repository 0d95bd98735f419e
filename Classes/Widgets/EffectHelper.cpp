/*
 * Endless loops built from timed steps, each cycle ending in the scale and angle from which the
 * next one starts.
 */
#include "Classes/Widgets/EffectHelper.h"

using namespace engine;

Action EffectHelper::getBtnCommonAction(float factorX, float factorY) {
    // The second step is the reciprocal of the first, so a cycle multiplies to 1: a factor of 1.25
    // is followed by 0.8. Neither factor may be 0.
    return forever(sequence(scaleBy(0.8f, {factorX, factorY}), scaleBy(0.8f, {1 / factorX, 1 / factorY})));
}

Action EffectHelper::getHintScaleAction(float pause) {
    const Action beat = sequence(scaleTo(0.2f, 1.2f), scaleTo(0.2f, 1.f));
    return forever(sequence(beat, beat, delay(pause)));
}

Action EffectHelper::getShakeAction(float pause) {
    return forever(
        sequence(rotateTo(0.1f, -10), rotateTo(0.1f, 0), rotateTo(0.1f, 10), rotateTo(0.1f, 0), delay(pause)));
}

Action EffectHelper::getStarblinkAction(float pause) {
    // Unwinding the full turn keeps every blink spinning the same way.
    return forever(sequence(together(scaleTo(0.96f, 0.5f), rotateTo(0.96f, 180), fadeIn(0.96f)),
                            together(scaleTo(1.28f, 0.f), rotateTo(1.28f, 360), fadeOut(1.28f)), rotateTo(0, 0),
                            delay(pause)));
}
