// The base of everything in a layout: a node that can take a touch and report it to one handler.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Widget : public Node {
public:
    /// Hears Began, then Ended for a tap, or Cancelled when the finger leaves, scrolls, or the widget is disabled.
    using TouchHandler = std::function<void(Widget&, TouchPhase)>;

    Widget();

    /// A widget that takes touches swallows those that land on it, handler or none.
    bool isTouchEnabled() const { return m_isTouchEnabled; }
    void setTouchEnabled(bool enabled);
    /// Replaces the last handler.
    void setTouchHandler(TouchHandler handler);
    bool hasTouchHandler() const { return m_handler != nullptr; }
    /// Takes touches anywhere in the window, not only inside its own box.
    void setCoversWindow(bool covers) { m_coversWindow = covers; }

    /// A widget that is not bright looks dimmed, but still takes touches.
    bool isBright() const { return m_isBright; }
    void setBright(bool bright) { m_isBright = bright; }
    bool isPressed() const { return m_isPressed; }

protected:
    /// A tap ended on the widget; the handler hears of it next.
    virtual void onTapped() {}

    // Every touch on a widget or on a widget below it, and the wheel above it, are offered here, for scrolling.
    virtual void onDragBegan(Vec2 /*world*/) {}
    /// True once the touch has become a drag, which cancels the tap.
    virtual bool onDragMoved(Vec2 /*world*/) { return false; }
    virtual void onDragEnded() {}
    virtual bool onWheel(float /*notches*/) { return false; }

private:
    bool isHit(Vec2 world) const;
    bool beginTouch(Vec2 world);
    void moveTouch(Vec2 world);
    void endTouch(bool isInside);
    bool turnWheel(Vec2 world, float notches);
    void report(TouchPhase phase);
    std::vector<Ref<Widget>> selfAndAncestors();

    std::shared_ptr<const TouchHandler> m_handler;
    bool m_isTouchEnabled = false;
    bool m_coversWindow = false;
    bool m_isBright = true;
    bool m_isPressed = false;
    bool m_isTapPossible = false;
};

} // namespace engine
