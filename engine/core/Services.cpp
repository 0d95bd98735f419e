/*
 * Keeps one stack of destroyers, filled as services are installed and emptied from its top by
 * `endServices`.
 */
#include "engine/core/Services.h"

#include "engine/core/Device.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>> g_destroyers;

} // namespace

void detail::atServicesEnd(std::function<void()> destroy) {
    g_destroyers.push_back(std::move(destroy));
}

void detail::missingService(const char* name) {
    std::fprintf(stderr, "a service was used before it was provided: %s\n", name);
    std::abort();
}

void endServices() {
    while (!g_destroyers.empty()) {
        const auto destroy = std::move(g_destroyers.back());
        // Popped before it runs, so a service first made inside a destructor is pushed safely and
        // destroyed on a later turn of the loop.
        g_destroyers.pop_back();
        destroy();
    }
}

Device& device() {
    return service<Device>();
}

} // namespace engine
