// Makes hard links fail in this process, as they do on a disk that has none (FAT, exFAT, some network shares), for
// tests of what a program does there. The program's own `link` and `linkat`, which it shows to the libraries it loads,
// stand in front of the C library's for the standard library's `create_hard_link` too; so this header is included in
// one file of a test program.
#pragma once

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

/// Whether links fail; a child process that forks while one lives keeps the failing links.
class LinksFail {
public:
    explicit LinksFail(bool fail = true) : m_usual(failing().exchange(fail)) {}
    LinksFail(const LinksFail&) = delete;
    LinksFail& operator=(const LinksFail&) = delete;
    ~LinksFail() { failing() = m_usual; }

    /// What the system's own call does with the link, or the refusal of a disk without links.
    static int link(int oldFolder, const char* oldPath, int newFolder, const char* newPath, int flags) {
        if (failing()) {
            errno = EPERM;
            return -1;
        }
        return static_cast<int>(::syscall(SYS_linkat, oldFolder, oldPath, newFolder, newPath, flags));
    }

private:
    static std::atomic<bool>& failing() {
        static std::atomic<bool> links{false};
        return links;
    }

    bool m_usual;
};

extern "C" [[gnu::visibility("default")]] int link(const char* oldPath, const char* newPath) noexcept {
    return LinksFail::link(AT_FDCWD, oldPath, AT_FDCWD, newPath, 0);
}

extern "C" [[gnu::visibility("default")]] int linkat(int oldFolder, const char* oldPath, int newFolder,
                                                     const char* newPath, int flags) noexcept {
    return LinksFail::link(oldFolder, oldPath, newFolder, newPath, flags);
}
