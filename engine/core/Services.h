// Objects of which a running program has one. They live until the Engine ends and then go in reverse order of
// creation, so a test that makes a new Engine starts from nothing.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

namespace detail {
template <class T>
inline T* serviceSlot = nullptr;

void atServicesEnd(std::function<void()> destroy);
[[noreturn]] void missingService(const char* name);
} // namespace detail

/// Installs the one `T`, in place of any earlier one: `provide<Audio>(std::make_unique<NullAudio>())`.
template <class T, class Implementation>
Implementation& provide(std::unique_ptr<Implementation> object) {
    Implementation* installed = object.release();
    T* earlier = detail::serviceSlot<T>;
    detail::serviceSlot<T> = installed;
    detail::atServicesEnd([installed, earlier] {
        delete installed;
        detail::serviceSlot<T> = earlier;
    });
    return *installed;
}

/// The one `T`: made on first use when it can be, otherwise it must have been provided.
template <class T>
T& service() {
    if (detail::serviceSlot<T>)
        return *detail::serviceSlot<T>;
    if constexpr (std::is_default_constructible_v<T>)
        return provide<T>(std::make_unique<T>());
    else
        detail::missingService(__PRETTY_FUNCTION__);
}

void endServices();

/// Gives `T` a `getInstance()`. Its default constructor must be public.
template <class T>
class Singleton {
public:
    static T& getInstance() { return service<T>(); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;
};

} // namespace engine
