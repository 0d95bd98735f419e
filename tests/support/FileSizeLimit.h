// Makes the disk seem full to this process while it lives: no file may grow past the given size.
#pragma once

#include <sys/resource.h>

#include <csignal>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : m_usualSignal(std::signal(SIGXFSZ, SIG_IGN)) {
        // With the signal ignored, a write past the limit fails instead of ending the process.
        getrlimit(RLIMIT_FSIZE, &m_usual);
        const rlimit tight{bytes, m_usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_usual);
        std::signal(SIGXFSZ, m_usualSignal);
    }

private:
    void (*m_usualSignal)(int);
    rlimit m_usual{};
};
