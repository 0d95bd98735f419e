#include "engine/core/StoreFiles.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Of PATH.SUFFIX, PATH.SUFFIX-2 and on: the last that names a file, if any, and the first that names nothing yet.
struct NamesBeside {
    std::string last;
    std::string free;
};

NamesBeside namesBeside(const std::string& path, std::string_view suffix) {
    std::error_code failure;
    NamesBeside names{{}, fmt::format("{}.{}", path, suffix)};
    for (int number = 2; fs::exists(names.free, failure); ++number)
        names.last = std::exchange(names.free, fmt::format("{}.{}-{}", path, suffix, number));
    return names;
}

std::string freeNameBeside(const std::string& path, std::string_view suffix) {
    return namesBeside(path, suffix).free;
}

bool haveSameBytes(const std::string& one, const std::string& other) {
    std::ifstream first(one, std::ios::binary);
    std::ifstream second(other, std::ios::binary);
    return first && second &&
           std::equal(std::istreambuf_iterator<char>(first), {}, std::istreambuf_iterator<char>(second), {});
}

std::string freshNameFor(const std::string& path) {
    return path + ".fresh";
}

/// The second name that a damaged file has while a fresh one takes its place.
std::string secondNameFor(const std::string& path) {
    return path + ".aside";
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// A name that a file is given, loses or changes is durable only once its folder is.
std::error_code syncFolderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return lastError();
    const std::error_code failure = ::fsync(descriptor) == 0 ? std::error_code() : lastError();
    ::close(descriptor);
    return failure;
}

/// Gives why the copy failed, or nothing once every byte is on the disk.
std::optional<std::string> copyInto(int descriptor, const ReadAt& read) {
    constexpr std::int64_t kChunk = 64 * 1024;
    std::vector<char> bytes(kChunk);
    for (std::int64_t offset = 0;;) {
        const auto got = read(bytes.data(), kChunk, offset);
        if (!got)
            return got.error();
        if (*got == 0)
            break;
        for (std::int64_t written = 0; written < *got;) {
            const ssize_t more = ::write(descriptor, bytes.data() + written, std::size_t(*got - written));
            if (more < 0)
                return lastError().message();
            written += more;
        }
        offset += *got;
    }
    if (::fsync(descriptor) != 0)
        return lastError().message();
    return std::nullopt;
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
    const int primary = resultCode & 0xff; // an extended code names the same fault more closely
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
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

Result<std::string> copyAside(const std::string& path, std::string_view suffix, const ReadAt& read) {
    const std::string partial = fmt::format("{}.{}.partial", path, suffix);
    std::error_code ignored;
    fs::remove(partial, ignored); // what a copy that was stopped left
    const int descriptor = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return Error{lastError().message()};
    std::optional<std::string> failure = copyInto(descriptor, read);
    ::close(descriptor);
    const auto [last, name] = namesBeside(path, suffix);
    // A copy that was kept before a stop, when the file had not been put right yet, is not kept twice.
    if (!failure && !last.empty() && haveSameBytes(partial, last)) {
        fs::remove(partial, ignored);
        return last;
    }
    if (std::error_code renamed; !failure && (fs::rename(partial, name, renamed), renamed))
        failure = renamed.message();
    if (failure) {
        fs::remove(partial, ignored); // what a full disk let through of it
        return Error{*failure};
    }
    syncFolderOf(path); // a copy whose name is lost in a crash is no worse than no copy
    return name;
}

Result<std::string> copyAside(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return Error{"the file cannot be opened"};
    return copyAside(path, "damaged", [&file](char* bytes, std::int64_t size, std::int64_t) -> Result<std::int64_t> {
        file.read(bytes, size);
        if (file.bad())
            return Error{"the file cannot be read"};
        return std::int64_t(file.gcount());
    });
}

std::string freshFileFor(const std::string& path) {
    const std::string fresh = freshNameFor(path);
    removeDatabaseFile(fresh); // what a set-aside that was stopped left
    return fresh;
}

std::error_code swapInFreshFile(const std::string& path) {
    std::error_code failure;
    if (fs::exists(path + "-journal", failure))
        return std::make_error_code(std::errc::io_error);
    if (const auto settled = settleSetAside(path); !settled)
        return std::make_error_code(std::errc::io_error);
    const std::string second = secondNameFor(path);
    fs::create_hard_link(path, second, failure);
    if (!failure)
        failure = syncFolderOf(path);
    if (!failure)
        fs::rename(freshNameFor(path), path, failure);
    return failure ? failure : syncFolderOf(path);
}

std::string nameForAside(const std::string& path) {
    return freeNameBeside(path, "unreadable");
}

std::error_code keepAside(const std::string& path, const std::string& name) {
    std::error_code failure;
    fs::rename(secondNameFor(path), name, failure);
    return failure ? failure : syncFolderOf(path);
}

Result<std::string> settleSetAside(const std::string& path) {
    const std::string second = secondNameFor(path);
    std::error_code failure;
    if (!fs::exists(second, failure) || !fs::exists(path, failure))
        return std::string();
    if (fs::equivalent(second, path, failure) || failure) {
        // The fresh file never took the damaged one's place: a later save tries again.
        if (!failure)
            fs::remove(second, failure);
        return failure ? Result<std::string>(Error{failure.message()}) : std::string();
    }
    const std::string name = nameForAside(path);
    if ((failure = keepAside(path, name)))
        return Error{failure.message()};
    return name;
}

void removeDatabaseFile(const std::string& path) {
    std::error_code ignored;
    fs::remove(path + "-journal", ignored);
    fs::remove(path, ignored);
}

} // namespace engine
