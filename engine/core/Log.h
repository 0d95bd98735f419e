// The log. It shows only warnings and errors unless it is made verbose; a quiet line is not even formatted.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine::log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void setVerbose(bool verbose);
bool isVerbose();
/// An empty sink restores the default, standard error.
void setSink(Sink sink);
void write(Level level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... arguments) {
    if (isVerbose())
        write(Level::Info, format, fmt::make_format_args(arguments...));
}

/// Something outside the program went wrong: bad data from a peer, a failed write.
template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... arguments) {
    write(Level::Warning, format, fmt::make_format_args(arguments...));
}

/// The program or its assets are at fault. Tests fail on these.
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... arguments) {
    write(Level::Error, format, fmt::make_format_args(arguments...));
}

} // namespace engine::log
