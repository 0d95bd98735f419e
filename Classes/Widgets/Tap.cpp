/*
 * One touch handler serves both press and release, and asks the guard anew each time, so a press
 * that was allowed can still be refused on release.
 */
#include "Classes/Widgets/Tap.h"

#include "Classes/Sound/SoundHelper.h"
#include "engine/ui/Widget.h"

using namespace engine;

void bindTap(Widget& widget, std::function<void()> action, std::function<bool()> isAllowed) {
    widget.setTouchHandler([action = std::move(action), isAllowed = std::move(isAllowed)](Widget&, TouchPhase phase) {
        // An empty guard allows everything.
        if (isAllowed && !isAllowed())
            return;
        if (phase == TouchPhase::Began)
            SoundHelper::getInstance().playButtonClicked();
        else if (phase == TouchPhase::Ended && action)
            action();
    });
}
