/*
 * Turns the touches and wheel turns that a node receives into taps and drags. A touch is offered
 * to the widget and to the widgets above it, so that a scroll view can follow a finger that landed
 * on a button inside it. As soon as one of them calls it a drag, the tap is off and the handler
 * hears Cancelled, once.
 */
#include "engine/ui/Widget.h"

#include <utility>

namespace engine {

Widget::Widget() {
    setAnchor(kCenter);
}

// Switching off leaves the listener in place; isHit then turns new touches away, and a touch under
// way ends as Cancelled.
void Widget::setTouchEnabled(bool enabled) {
    // Most widgets are scenery, so only those that take touches get a listener.
    if (!std::exchange(m_isTouchEnabled, enabled) && enabled)
        setTouchListener({.began = [this](Vec2 at) { return beginTouch(at); },
                          .moved = [this](Vec2 at) { moveTouch(at); },
                          .ended = [this](Vec2 at) { endTouch(isHit(at)); },
                          .cancelled = [this] { endTouch(false); },
                          .wheel = [this](Vec2 at, float notches) { return turnWheel(at, notches); }});
}

void Widget::setTouchHandler(TouchHandler handler) {
    m_handler = handler ? std::make_shared<const TouchHandler>(std::move(handler)) : nullptr;
}

bool Widget::isHit(Vec2 world) const {
    return m_isTouchEnabled && isShown() && (m_coversWindow || containsWorldPoint(world));
}

bool Widget::beginTouch(Vec2 world) {
    if (!isHit(world))
        return false;
    m_isPressed = m_isTapPossible = true;
    for (const auto& widget : selfAndAncestors())
        widget->onDragBegan(world);
    report(TouchPhase::Began);
    return true;
}

void Widget::moveTouch(Vec2 world) {
    bool isDrag = false;
    // Asked from the inside out, and nobody further out is asked once one has taken the drag, so
    // of two nested scroll views the inner one moves.
    for (const auto& widget : selfAndAncestors())
        isDrag = isDrag || widget->onDragMoved(world);
    // Sliding off and back on presses the widget again, as long as no drag has spoilt the tap.
    m_isPressed = m_isTapPossible && !isDrag && isHit(world);
    if (isDrag && std::exchange(m_isTapPossible, false))
        report(TouchPhase::Cancelled);
}

void Widget::endTouch(bool isInside) {
    m_isPressed = false;
    // The scrolling widgets settle before the handler runs, so a scroll that the handler asks for
    // replaces theirs.
    for (const auto& widget : selfAndAncestors())
        widget->onDragEnded();
    if (!std::exchange(m_isTapPossible, false))
        return;
    if (isInside)
        onTapped();
    report(isInside ? TouchPhase::Ended : TouchPhase::Cancelled);
}

bool Widget::turnWheel(Vec2 world, float notches) {
    if (!isHit(world))
        return false;
    // The innermost widget that uses the wheel ends the search. The turn counts as taken even if
    // none does.
    for (const auto& widget : selfAndAncestors())
        if (widget->onWheel(notches))
            break;
    return true;
}

void Widget::report(TouchPhase phase) {
    if (const auto handler = m_handler) // a copy, since the handler may replace itself
        (*handler)(*this, phase);
}

// Holds references, so the widgets stay alive while their hooks run, even if one leaves the tree.
std::vector<Ref<Widget>> Widget::selfAndAncestors() {
    std::vector<Ref<Widget>> widgets;
    for (Node* node = this; node; node = node->getParent())
        if (auto* widget = dynamic_cast<Widget*>(node))
            widgets.push_back(refTo(*widget));
    return widgets;
}

} // namespace engine
