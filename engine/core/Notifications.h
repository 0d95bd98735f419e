// Named events between parts of a program that do not know each other.
#pragma once

#include "engine/core/Subscription.h"

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class NotificationCenter {
public:
    Subscription observe(std::string_view name, std::function<void()> handler);

    /// The handler hears only the posts that carry a `Payload`.
    template <class Payload>
    Subscription observe(std::string_view name, std::function<void(const Payload&)> handler) {
        return add(name, [handler = std::move(handler)](const std::any& payload) {
            if (const auto* value = std::any_cast<Payload>(&payload))
                handler(*value);
        });
    }

    /// Calls the observers at once, oldest first. One that joins meanwhile is not called; nor is one that left.
    void post(std::string_view name, const std::any& payload = {});

    std::size_t getObserverCount() const;

private:
    using Observer = std::function<void(const std::any&)>;

    Subscription add(std::string_view name, Observer observer);

    std::map<std::string, std::vector<std::weak_ptr<Observer>>, std::less<>> m_observers;
};

NotificationCenter& notifications();

} // namespace engine
