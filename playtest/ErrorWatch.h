// Counts the errors in the log for as long as it lives, so that an automatic player can fail on them.
#pragma once

#include "engine/core/Log.h"

class ErrorWatch {
public:
    ErrorWatch() {
        engine::log::setSink([this](engine::log::Level level, std::string_view line) {
            const bool isError = level == engine::log::Level::Error;
            m_count += isError ? 1 : 0;
            if (isError || engine::log::isVerbose())
                fmt::print(stderr, "{}{}\n", isError ? "error: " : "", line);
        });
    }
    ErrorWatch(const ErrorWatch&) = delete;
    ErrorWatch& operator=(const ErrorWatch&) = delete;
    ~ErrorWatch() { engine::log::setSink({}); }

    int getCount() const { return m_count; }

private:
    int m_count = 0;
};
