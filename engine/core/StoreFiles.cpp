#include "engine/core/StoreFiles.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The first of PATH.SUFFIX, PATH.SUFFIX-2 and on that names nothing yet.
std::string freeNameBeside(const std::string& path, std::string_view suffix) {
    std::error_code failure;
    std::string name = fmt::format("{}.{}", path, suffix);
    for (int number = 2; fs::exists(name, failure); ++number)
        name = fmt::format("{}.{}-{}", path, suffix, number);
    return name;
}

} // namespace

FileLock::FileLock(const std::string& path) : m_file(::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600)) {}

FileLock::~FileLock() {
    if (m_file >= 0)
        ::close(m_file);
}

bool FileLock::acquire() const {
    return m_file < 0 || ::flock(m_file, LOCK_EX | LOCK_NB) == 0;
}

bool FileLock::waitFor() const {
    return m_file < 0 || ::flock(m_file, LOCK_EX) == 0;
}

bool isDamage(int resultCode) {
    return resultCode == SQLITE_NOTADB || resultCode == SQLITE_CORRUPT || resultCode == SQLITE_ERROR;
}

Result<std::string> setAside(const std::string& path) {
    std::error_code failure;
    const std::string aside = freeNameBeside(path, "unreadable");
    fs::rename(path, aside, failure);
    if (failure)
        return Error{failure.message()};
    fs::rename(path + "-journal", aside + "-journal", failure); // there seldom is one
    return aside;
}

Result<std::string> copyAside(const std::string& path) {
    std::error_code failure;
    const std::string copy = freeNameBeside(path, "damaged");
    fs::copy_file(path, copy, failure);
    if (failure) {
        const std::string reason = failure.message();
        fs::remove(copy, failure); // what a full disk let through of it
        return Error{reason};
    }
    return copy;
}

} // namespace engine
