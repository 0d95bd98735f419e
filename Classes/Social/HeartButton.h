// Giving a friend a heart: the button of the top list and the ranking, and what is written down afterwards.
#pragma once

#include "Classes/Services/social/RequestQueue.h"
#include "engine/ui/Widget.h"

/// Starts the friend's day without another heart, and tells the analytics.
void recordHeartGiven(const std::string& friendId, std::size_t friendsReached = 1);

/// A button that gives way to a waiting mark while its heart is on the way.
class HeartButton {
public:
    /// Takes over the widget `buttonName` and the mark "waiting" of a layout.
    void attach(const engine::Node& layout, std::string_view buttonName, std::function<void()> tapped);
    void setEnabled(bool enabled) const;
    /// For good: the end of a wait does not show the button again.
    void hide();

    /// Does nothing without a connection, or while the last heart is still out. `settled` runs once the heart has
    /// gone out or failed to, or at once when the friend may not have one, so that the owner can look again.
    void send(const std::string& friendId, std::function<void()> settled);
    bool isWaiting() const { return m_waitingMark->isVisible(); }

private:
    void setWaiting(bool waiting) const;

    engine::Ref<engine::Widget> m_button;
    engine::Ref<engine::Node> m_waitingMark;
    engine::Subscription m_sending;
    bool m_isHidden = false;
};
