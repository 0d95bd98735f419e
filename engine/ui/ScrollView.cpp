/*
 * Moves an inner node behind a clipped view, by finger, by wheel or at the program's request. A
 * touch runs through onDragBegan, onDragMoved and onDragEnded, and then release settles the view:
 * a ScrollView coasts on, a PageView turns to a page. These movements all end in setOffset, which
 * keeps the offset between getLowestOffset() and 0, so the inner size has to be right before an
 * offset is set. ListView stacks its items again after each insertion or removal.
 */
#include "engine/ui/ScrollView.h"

#include "engine/gfx/DrawList.h"

#include <glm/common.hpp>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// A finger that has moved this far is dragging, not tapping.
constexpr float kDragDistance = 12;
/// The velocity at release is that of about this last stretch of time.
constexpr float kVelocityMemory = 0.06f;
constexpr float kFlingTime = 0.9f;
constexpr float kWheelStep = 140;
constexpr float kWheelTime = 0.18f;
constexpr float kPageTurnTime = 0.3f;
/// A swipe turns to the page at which it would arrive in this time.
constexpr float kSwipeReach = 0.25f;

/// The moving node. It skips the children that lie far outside the view, so that their number costs little.
class ScrolledContent : public Node {
protected:
    void drawFamily(DrawList& list, const Transform& toWorld, Color tint) override {
        constexpr Vec2 kOverhang{400, 400}; // how far a child's drawing may reach beyond its box
        // A transform without an inverse, such as a scale of zero, leaves no area to draw on.
        const auto fromWorld = toWorld.inverse();
        if (!fromWorld)
            return;
        const Rect view = fromWorld->apply(list.getClip());
        const Rect surroundings = Rect::between(view.origin - kOverhang, view.farCorner() + kOverhang);
        for (const auto& child : getChildren())
            if (child->getBoundingBox().overlaps(surroundings))
                child->visit(list, toWorld, tint);
    }
};

} // namespace

Scroller::Scroller() : m_inner(std::make_shared<ScrolledContent>()) {
    addChild(m_inner);
    setClipping(true);
    setTouchEnabled(true);
}

float Scroller::getOffset() const {
    return along(m_inner->getPosition());
}

// A view 600 high over content 1000 high gives -400. Content smaller than the view gives 0, so it
// cannot scroll.
float Scroller::getLowestOffset() const {
    return std::min(along(getContentSize().extent() - m_inner->getContentSize().extent()), 0.f);
}

void Scroller::setOffset(float offset) {
    offset = std::clamp(offset, getLowestOffset(), 0.f);
    m_inner->setPosition(getAxis() == Axis::Horizontal ? Vec2{offset, 0} : Vec2{0, offset});
}

void Scroller::glideTo(float offset, float seconds, Ease curve) {
    // Clamped here as well as in setOffset, since getDestination reports this value during the
    // glide and the next wheel step builds on it.
    m_destination = std::clamp(offset, getLowestOffset(), 0.f);
    m_inner->stopAllActions();
    m_inner->run(eased(curve, tween(seconds, [this, from = getOffset(), offset](float share) {
                           setOffset(glm::mix(from, offset, share));
                       })));
}

void Scroller::onDragBegan(Vec2 world) {
    m_inner->stopAllActions();
    // Measured in the view's own space, which stays put while the inner node moves, so that
    // scrolling does not change the distance it is worked out from.
    m_fingerAtStart = along(toLocal(world));
    m_offsetAtStart = getOffset();
    m_velocity = 0;
    m_isDragging = false;
    // Follows the offset rather than the finger, so pushing against an end counts as standing
    // still. Each sample is weighted by its duration: 0.015 s counts for a quarter, and 0.06 s or
    // more replaces the old velocity.
    m_velocityMeter = every(0, [this, last = getOffset()](float seconds) mutable {
        const float moved = getOffset() - std::exchange(last, getOffset());
        if (seconds > 0)
            m_velocity = glm::mix(m_velocity, moved / seconds, std::min(seconds / kVelocityMemory, 1.f));
    });
}

bool Scroller::onDragMoved(Vec2 world) {
    const float distance = along(toLocal(world)) - m_fingerAtStart;
    // Once begun, a drag stays one even if the finger returns to its starting point.
    m_isDragging = m_isDragging || (m_velocityMeter && std::abs(distance) >= kDragDistance);
    if (m_isDragging)
        setOffset(m_offsetAtStart + distance);
    return m_isDragging;
}

void Scroller::onDragEnded() {
    m_velocityMeter.end();
    // After a mere tap the view may be on its way somewhere at the program's request.
    if (!m_inner->hasActions())
        release(m_isDragging ? m_velocity : 0);
    m_isDragging = false;
}

void ScrollView::setInnerHeight(float height) {
    // Offset 0 shows the bottom and the lowest offset the top, so the distance from the top is
    // what must survive. With a view of 600, growing from 1000 to 1400 at offset -300 keeps the
    // distance 100: the lowest offset goes from -400 to -800, and the offset becomes -700.
    const float scrolledFromTop = getOffset() - getLowestOffset();
    getInner().setContentSize({getContentSize().width, std::max(height, getContentSize().height)});
    setOffset(getLowestOffset() + scrolledFromTop);
}

// At offset -100 of a lowest -400 this gives 75. Content that fits the view counts as 0, which
// also avoids dividing by zero.
float ScrollView::getPercent() const {
    return getLowestOffset() < 0 ? 100 * (1 - getOffset() / getLowestOffset()) : 0;
}

float ScrollView::offsetAt(float percent) const {
    return getLowestOffset() * (1 - std::clamp(percent, 0.f, 100.f) / 100);
}

void ScrollView::jumpToPercent(float percent) {
    getInner().stopAllActions();
    setOffset(offsetAt(percent));
}

void ScrollView::scrollToPercent(float percent, float seconds) {
    glideTo(offsetAt(percent), seconds, Ease::Linear);
}

// A cubic ease-out starts at three times its average speed, so this carries on at the finger's speed.
void ScrollView::release(float velocity) {
    // At 900 points a second the glide covers 900 * 0.9 / 3 = 270 points, or fewer if an end is
    // nearer.
    if (velocity != 0)
        glideTo(getOffset() + velocity * kFlingTime / 3, kFlingTime, Ease::CubicOut);
}

bool ScrollView::onWheel(float notches) {
    // Counts from the destination, not the present offset, so that quick notches add up instead of
    // cutting each other short.
    glideTo(getDestination() - notches * kWheelStep, kWheelTime, Ease::QuadOut);
    return true;
}

void ListView::insertItem(const Ref<Node>& item, std::size_t index) {
    if (!item)
        return;
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_items.size())), item);
    getInner().addChild(item);
    arrange();
}

void ListView::removeItem(const Node& item) {
    const auto found = std::ranges::find(m_items, &item, &Ref<Node>::get);
    if (found == m_items.end())
        return;
    (*found)->removeFromParent();
    // Erased last, because the list's reference keeps the item alive while it leaves its parent.
    m_items.erase(found);
    arrange();
}

void ListView::removeAllItems() {
    m_items.clear();
    getInner().removeAllChildren();
    arrange();
}

void ListView::arrange() {
    // Starting one spacing below zero cancels the one too many: three items of 100 with spacing 10
    // make 320. An empty list comes out at zero or less, which setInnerHeight raises to the view's
    // height.
    float height = -m_spacing;
    for (const auto& item : m_items)
        height += item->getBoundingBox().size.height + m_spacing;
    setInnerHeight(height);

    float top = getInnerHeight();
    for (const auto& item : m_items) {
        const Rect box = item->getBoundingBox();
        const Vec2 center{getContentSize().width / 2, top - box.size.height / 2};
        // Shifts the item by the distance between the centres, so its anchor does not matter.
        item->setPosition(item->getPosition() + center - box.center());
        top -= box.size.height + m_spacing;
    }
}

void PageView::addPage(const Ref<Panel>& page) {
    const Size size = getContentSize();
    page->setContentSize(size);
    page->setAnchor(kLowerLeft);
    // The page's index is the count before it is added, so this must come before the push.
    page->setPosition({size.width * static_cast<float>(m_pages.size()), 0});
    m_pages.push_back(getInner().addChild(page));
    getInner().setContentSize({size.width * static_cast<float>(m_pages.size()), size.height});
}

void PageView::scrollToPage(int index) {
    // With no pages the upper bound is -1, and this order of min and max still gives page 0, where
    // std::clamp would have no defined result.
    m_currentPage = std::max(std::min(index, static_cast<int>(m_pages.size()) - 1), 0);
    glideTo(-getContentSize().width * static_cast<float>(m_currentPage), kPageTurnTime, Ease::QuadOut);
}

// Runs after a tap too, with velocity 0, and then settles on the nearest page. With a width of
// 400, offset -400 and velocity -1000, the arrival is (400 + 250) / 400 = 1.625, which rounds to
// page 2. However fast the swipe, it turns one page at most.
void PageView::release(float velocity) {
    const float arrival = -(getOffset() + velocity * kSwipeReach) / std::max(getContentSize().width, 1.f);
    scrollToPage(std::clamp(static_cast<int>(std::lround(arrival)), m_currentPage - 1, m_currentPage + 1));
}

bool PageView::onWheel(float notches) {
    // Notches that come during a page turn are swallowed, so one spin of the wheel does not race
    // through the pages.
    if (!getInner().hasActions())
        scrollToPage(m_currentPage + (notches < 0 ? 1 : -1));
    return true;
}

} // namespace engine
