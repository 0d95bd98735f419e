// A list of things that others own, safe to walk while they come and go.
#pragma once

#include <memory>
#include <vector>

namespace engine {

/// Visits, oldest first, the entries that were there at the start and are still alive when their turn comes.
/// An entry lives through its own visit. Only the caller may drop entries, and not during a walk.
template <class T, class Visit>
void forEachAlive(const std::vector<std::weak_ptr<T>>& list, Visit visit) {
    const std::size_t count = list.size();
    for (std::size_t index = 0; index < count; ++index)
        if (const auto entry = list[index].lock())
            visit(*entry);
}

template <class T>
void dropExpired(std::vector<std::weak_ptr<T>>& list) {
    std::erase_if(list, [](const auto& entry) { return entry.expired(); });
}

} // namespace engine
