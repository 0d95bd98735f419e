/*
 * Builds popup movements out of timed moves and scalings. Nothing runs here and no state is kept:
 * the caller gets an action and runs it on a node of its own.
 */
#include "Classes/Dialogs/DialogActionHelper.h"

using namespace engine;

namespace {

constexpr float kSlideTime = 0.48f;
constexpr float kPopInTime = 0.2f;
constexpr float kPopOutTime = 0.4f;
constexpr float kWobbleStepTime = 0.04f;
// Eight steps of 0.04 s make 0.32 s of wobble after the 0.2 s of growth. The last pair has to be
// {1, 1}, or the panel would stay distorted.
constexpr Vec2 kWobbleScales[] = {{1.06f, 0.98f}, {1.09f, 0.97f}, {1.13f, 0.97f}, {1.08f, 0.99f},
                                  {1.03f, 1.02f}, {0.98f, 1.04f}, {1.01f, 1.02f}, {1.f, 1.f}};

constexpr float kGoalTravelTime = 0.2f;
constexpr float kGoalBounceTime = 0.04f;
constexpr float kGoalReadingTime = 1.4f;
constexpr Vec2 kGoalBounce{0, 20};

} // namespace

Action DialogActionHelper::getDialogLeftAppearSequence(Vec2 start, Vec2 end) {
    return sequence(moveTo(0, start), eased(Ease::BackOut, moveTo(kSlideTime, end)));
}

Action DialogActionHelper::getDialogRightDisAppearSequence(Vec2 end) {
    return eased(Ease::BackIn, moveTo(kSlideTime, end));
}

Action DialogActionHelper::getDialogAppearSequence(Vec2 start, Vec2 end) {
    // The first step takes no time and only sets the starting place and the scale 0.
    std::vector<Action> steps{together(moveTo(0, start), scaleTo(0, 0.f)),
                              together(scaleTo(kPopInTime, 1.f), moveTo(kPopInTime, end))};
    for (const Vec2 scale : kWobbleScales)
        steps.push_back(scaleTo(kWobbleStepTime, scale));
    return sequence(std::move(steps));
}

Action DialogActionHelper::getDialogDisappearSequence(Vec2 end) {
    // Starts from full size even if the wobble was cut short by the close.
    return sequence(scaleTo(0, 1.f),
                    eased(Ease::QuintIn, together(moveTo(kPopOutTime, end), scaleTo(kPopOutTime, 0.f))));
}

Action DialogActionHelper::getGoalDialogAppearSequence(Vec2 middle, Vec2 end) {
    // With the middle at y = 500 the node passes 500, 480, 520 and 500, waits 1.4 s, lifts to 520
    // and leaves for `end`: 2.12 s in all.
    return sequence(moveTo(kGoalTravelTime, middle), moveTo(kGoalBounceTime, middle - kGoalBounce),
                    moveTo(kGoalBounceTime, middle + kGoalBounce), moveTo(kGoalTravelTime, middle),
                    delay(kGoalReadingTime), moveTo(kGoalBounceTime, middle + kGoalBounce),
                    moveTo(kGoalTravelTime, end));
}
