// A registration that lasts as long as its handle.
#pragma once

#include <memory>
#include <utility>

namespace engine {

/// The handle owns the callback; whoever calls it holds only a weak reference.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> callback) : m_callback(std::move(callback)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void end() { m_callback.reset(); }
    explicit operator bool() const { return m_callback != nullptr; }

private:
    std::shared_ptr<void> m_callback;
};

} // namespace engine
