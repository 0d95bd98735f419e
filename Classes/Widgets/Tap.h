// How every button of the game behaves: it clicks when pressed and acts when released.
#pragma once

#include <functional>

namespace engine {
class Widget;
}

/// Replaces the widget's touch handler. While `isAllowed` gives false the widget neither clicks nor acts.
void bindTap(engine::Widget& widget, std::function<void()> action, std::function<bool()> isAllowed = {});
