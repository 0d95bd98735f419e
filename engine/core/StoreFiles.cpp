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
#include <thread>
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

/// Why a copy failed: the system's code, by which a caller tells a full disk, and the reason in words.
struct CopyFailure {
    std::error_code code;
    std::string reason;
};

CopyFailure failureOf(std::error_code code) {
    return {code, code.message()};
}

/// Gives why the copy failed, or nothing once every byte is on the disk.
std::optional<CopyFailure> copyInto(int descriptor, const ReadAt& read) {
    constexpr std::int64_t kChunk = 64 * 1024;
    std::vector<char> bytes(kChunk);
    for (std::int64_t offset = 0;;) {
        const auto got = read(bytes.data(), kChunk, offset);
        if (!got)
            return CopyFailure{std::make_error_code(std::errc::io_error), got.error()};
        if (*got == 0)
            break;
        for (std::int64_t written = 0; written < *got;) {
            const ssize_t more = ::write(descriptor, bytes.data() + written, std::size_t(*got - written));
            if (more < 0)
                return failureOf(lastError());
            written += more;
        }
        offset += *got;
    }
    if (::fsync(descriptor) != 0)
        return failureOf(lastError());
    return std::nullopt;
}

/// Where a copy is written until it is whole and durable, so that the name it is for never holds part of one.
std::string partialNameFor(const std::string& name) {
    return name + ".partial";
}

std::optional<CopyFailure> writePartial(const std::string& partial, const ReadAt& read) {
    std::error_code ignored;
    fs::remove(partial, ignored); // what a copy that was stopped left
    const int descriptor = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return failureOf(lastError());
    std::optional<CopyFailure> failure = copyInto(descriptor, read);
    ::close(descriptor);
    return failure;
}

/// Gives the whole copy its name, or removes what there is of it when the writing failed.
std::optional<CopyFailure> nameCopy(const std::string& partial, const std::string& name,
                                    std::optional<CopyFailure> failure) {
    if (std::error_code renamed; !failure && (fs::rename(partial, name, renamed), renamed))
        failure = failureOf(renamed);
    if (failure) {
        std::error_code ignored;
        fs::remove(partial, ignored); // what a full disk let through of it
    }
    return failure;
}

/// Reads the file from its start to its end.
ReadAt readerOf(std::ifstream& file) {
    return [&file](char* bytes, std::int64_t size, std::int64_t) -> Result<std::int64_t> {
        file.read(bytes, size);
        if (file.bad())
            return Error{"the file cannot be read"};
        return std::int64_t(file.gcount());
    };
}

/// How a disk refuses a hard link where it has none, as FAT, exFAT and some network shares, or no more for the file.
bool refusesLinks(const std::error_code& failure) {
    constexpr std::errc kRefusals[] = {std::errc::operation_not_permitted, std::errc::operation_not_supported,
                                       std::errc::function_not_supported, std::errc::too_many_links};
    return std::ranges::any_of(kRefusals, [&failure](std::errc refusal) { return failure == refusal; });
}

/// Where the disk refuses a link, the second name is given to a whole copy of the damaged file instead.
std::error_code copyAsSecondName(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::make_error_code(std::errc::io_error);
    const std::string second = secondNameFor(path);
    const std::string partial = partialNameFor(second);
    const std::optional<CopyFailure> failure = nameCopy(partial, second, writePartial(partial, readerOf(file)));
    return failure ? failure->code : std::error_code();
}

std::error_code giveSecondName(const std::string& path) {
    std::error_code failure;
    fs::create_hard_link(path, secondNameFor(path), failure);
    return refusesLinks(failure) ? copyAsSecondName(path) : failure;
}

/// Whether the second name is still the damaged file in its place: a link to it, or a copy of it where the disk has no
/// links. The fresh file never has the damaged one's bytes.
bool isStillInPlace(const std::string& second, const std::string& path, std::error_code& failure) {
    return fs::equivalent(second, path, failure) || (!failure && haveSameBytes(second, path));
}

/// Whether SQLite would play the journal back into its file: it does so only when the journal's first byte is not
/// zero. One that is empty or whose header is zero, as a crash just after SQLite made it leaves, holds nothing.
bool mayBePlayedBack(const std::string& journal) {
    std::ifstream file(journal, std::ios::binary);
    const auto first = file.peek();
    return !file.is_open() || file.bad() || (first != 0 && first != std::ifstream::traits_type::eof());
}

/// A journal that would be played back belongs to the damaged file and must never meet the fresh one; one that holds
/// nothing, SQLite neither plays back nor removes, so it is removed here.
std::error_code removeEmptyJournal(const std::string& path) {
    const std::string journal = path + "-journal";
    std::error_code failure;
    if (!fs::exists(journal, failure))
        return failure;
    if (mayBePlayedBack(journal))
        return std::make_error_code(std::errc::io_error);
    fs::remove(journal, failure);
    return failure;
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

bool FileLock::waitFor(std::chrono::milliseconds patience) const {
    // The system's own wait has no end, so the lock is tried again and again; a holder takes milliseconds.
    constexpr auto kLookAgain = std::chrono::milliseconds(5);
    for (const auto deadline = std::chrono::steady_clock::now() + patience; !acquire();) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(kLookAgain);
    }
    return true;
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
    const std::string partial = partialNameFor(fmt::format("{}.{}", path, suffix));
    std::optional<CopyFailure> failure = writePartial(partial, read);
    const auto [last, name] = namesBeside(path, suffix);
    // A copy that was kept before a stop, when the file had not been put right yet, is not kept twice.
    if (!failure && !last.empty() && haveSameBytes(partial, last)) {
        std::error_code ignored;
        fs::remove(partial, ignored);
        return last;
    }
    if ((failure = nameCopy(partial, name, std::move(failure))))
        return Error{failure->reason};
    syncFolderOf(path); // a copy whose name is lost in a crash is no worse than no copy
    return name;
}

Result<std::string> copyAside(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return Error{"the file cannot be opened"};
    return copyAside(path, "damaged", readerOf(file));
}

std::string freshFileFor(const std::string& path) {
    const std::string fresh = freshNameFor(path);
    removeDatabaseFile(fresh); // what a set-aside that was stopped left
    return fresh;
}

std::error_code swapInFreshFile(const std::string& path) {
    std::error_code failure = removeEmptyJournal(path);
    if (failure)
        return failure;
    if (const auto settled = settleSetAside(path); !settled)
        return std::make_error_code(std::errc::io_error);
    failure = giveSecondName(path);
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
    if (isStillInPlace(second, path, failure) || failure) {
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
