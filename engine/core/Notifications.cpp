/*
 * Delivers named events to handlers. The map holds each handler weakly and the returned
 * Subscription is given the owning pointer, so the map alone does not keep a handler alive. Both
 * kinds of observe end in add, which stores one common form taking a std::any.
 */
#include "engine/core/Notifications.h"

#include "engine/core/Services.h"
#include "engine/core/WeakList.h"

#include <algorithm>

namespace engine {

Subscription NotificationCenter::observe(std::string_view name, std::function<void()> handler) {
    return add(name, [handler = std::move(handler)](const std::any&) { handler(); });
}

Subscription NotificationCenter::add(std::string_view name, Observer observer) {
    auto owned = std::make_shared<Observer>(std::move(observer));
    auto& observers = m_observers[std::string(name)];
    // Expired entries are cleared only when someone joins the same name; until then posting and
    // counting pass over them through forEachAlive.
    dropExpired(observers);
    observers.push_back(owned);
    return Subscription(std::move(owned));
}

void NotificationCenter::post(std::string_view name, const std::any& payload) {
    const auto found = m_observers.find(name);
    if (found == m_observers.end())
        return;
    const auto observers = found->second; // a copy, since a handler may add observers
    forEachAlive(observers, [&](const Observer& observer) { observer(payload); });
}

std::size_t NotificationCenter::getObserverCount() const {
    std::size_t count = 0;
    for (const auto& entry : m_observers)
        forEachAlive(entry.second, [&](const Observer&) { ++count; });
    return count;
}

NotificationCenter& notifications() {
    return service<NotificationCenter>();
}

} // namespace engine
