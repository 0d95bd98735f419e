// Panels that show a part of something larger: the scroll view, the list and the page view.
#pragma once

#include "engine/ui/Panel.h"

namespace engine {

/// What the three share: a clipped inner node that follows the finger along one axis.
class Scroller : public Panel {
public:
    Scroller();

    /// The node that moves. Whatever should scroll is its child; lookup by name finds it from the view too.
    Node& getInner() const { return *m_inner; }

protected:
    enum class Axis { Horizontal, Vertical };

    virtual Axis getAxis() const = 0;
    /// The finger let go, moving at this many points a second along the axis.
    virtual void release(float velocity) = 0;

    /// The inner node's position along the axis: from getLowestOffset() to 0.
    float getOffset() const;
    void setOffset(float offset);
    float getLowestOffset() const;
    void glideTo(float offset, float seconds, Ease curve);
    /// The offset at which the view will come to rest.
    float getDestination() const { return m_inner->hasActions() ? m_destination : getOffset(); }

    void onDragBegan(Vec2 world) override;
    bool onDragMoved(Vec2 world) override;
    void onDragEnded() override;

private:
    float along(Vec2 vector) const { return getAxis() == Axis::Horizontal ? vector.x : vector.y; }

    Ref<Node> m_inner;
    Subscription m_velocityMeter;
    float m_fingerAtStart = 0;
    float m_offsetAtStart = 0;
    float m_velocity = 0;
    float m_destination = 0;
    bool m_isDragging = false;
};

/// Scrolls up and down, with inertia and the wheel. Children far outside the view are not drawn.
class ScrollView : public Scroller {
public:
    float getInnerHeight() const { return getInner().getContentSize().height; }
    /// At least the view's own height. The top stays where it is.
    void setInnerHeight(float height);

    /// 0 shows the top and 100 the bottom.
    float getPercent() const;
    void jumpToPercent(float percent);
    void scrollToPercent(float percent, float seconds);

protected:
    Axis getAxis() const override { return Axis::Vertical; }
    void release(float velocity) override;
    bool onWheel(float notches) override;

private:
    float offsetAt(float percent) const;
};

/// A scroll view that stacks its items from the top, centred.
class ListView : public ScrollView {
public:
    void setSpacing(float spacing) { m_spacing = spacing; }
    const std::vector<Ref<Node>>& getItems() const { return m_items; }
    void pushItem(const Ref<Node>& item) { insertItem(item, m_items.size()); }
    void insertItem(const Ref<Node>& item, std::size_t index);
    void removeItem(const Node& item);
    void removeAllItems();

private:
    void arrange();

    std::vector<Ref<Node>> m_items;
    float m_spacing = 0;
};

/// Pages side by side, each as large as the view; a swipe turns to the next.
class PageView : public Scroller {
public:
    void addPage(const Ref<Panel>& page);
    const std::vector<Ref<Panel>>& getPages() const { return m_pages; }
    int getCurrentPage() const { return m_currentPage; }
    void scrollToPage(int index);

protected:
    Axis getAxis() const override { return Axis::Horizontal; }
    void release(float velocity) override;
    bool onWheel(float notches) override;

private:
    std::vector<Ref<Panel>> m_pages;
    int m_currentPage = 0;
};

} // namespace engine
