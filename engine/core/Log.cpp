#include "engine/core/Log.h"

#include <array>
#include <cstdio>

namespace engine::log {
namespace {

// The log is no service, because it is needed before an engine starts and after it ends.
bool g_isVerbose = false;
Sink g_sink;

void writeToStandardError(Level level, std::string_view line) {
    static constexpr std::array kPrefixes{"", "warning: ", "error: "};
    std::fputs(fmt::format("{}{}\n", kPrefixes.at(static_cast<std::size_t>(level)), line).c_str(), stderr);
}

} // namespace

void setVerbose(bool verbose) {
    g_isVerbose = verbose;
}

bool isVerbose() {
    return g_isVerbose;
}

void setSink(Sink sink) {
    g_sink = std::move(sink);
}

void write(Level level, fmt::string_view format, fmt::format_args arguments) {
    const std::string line = fmt::vformat(format, arguments);
    if (g_sink)
        g_sink(level, line);
    else
        writeToStandardError(level, line);
}

} // namespace engine::log
