// The files that SQLite stores live in: a lock that keeps other programs off one, telling a file whose content is
// damaged from a disk that fails, and keeping a damaged file beside its place for whoever wants to look into it.
#pragma once

#include "engine/core/Result.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// Held on a file of its own beside the store's. The system lets go of it however this program ends.
class FileLock {
public:
    explicit FileLock(const std::string& path);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    /// Where no lock file can be made nobody can write the store either, so that counts as success.
    bool acquire() const;
    /// The same, but waits while another program holds it, for as long as the patience lasts.
    bool waitFor(std::chrono::milliseconds patience) const;

private:
    int m_file;
};

/// Whether an SQLite result code says that the file's content is at fault: it is corrupt, or no database at all. Any
/// other failure, such as a statement that the file's tables do not fit or a disk that is full, is not.
bool isDamage(int resultCode);

/// Renames the file, and its journal if there is one, to a free name beside it, and gives that name.
Result<std::string> setAside(const std::string& path);

/// Reads up to `size` bytes at `offset` into `bytes`, and gives how many it read; fewer only at the end.
using ReadAt = std::function<Result<std::int64_t>(char* bytes, std::int64_t size, std::int64_t offset)>;

/// Writes what `read` gives, from its start to its end, under the first free name of PATH.SUFFIX, PATH.SUFFIX-2 and
/// on, and gives that name. The copy is durable before it takes the name, so a name never holds part of a copy. A copy
/// that is byte for byte the last one kept, as after a stop before the file was put right, gives that one's name.
Result<std::string> copyAside(const std::string& path, std::string_view suffix, const ReadAt& read);
/// Copies the file as it stands to PATH.damaged or the next free name.
Result<std::string> copyAside(const std::string& path);

/// Puts a fresh file in place of a damaged one that no other program has open, keeping the damaged one beside it.
/// The path names, at every moment, either the damaged file or the whole fresh one, however the program ends:
/// 1. the fresh file is written whole at `freshFileFor(path)`, which this gives empty;
/// 2. `swapInFreshFile` gives the damaged file a second name, PATH.aside, and renames the fresh file over PATH. The
///    second name is a hard link; on a disk that has none (FAT, exFAT, some network shares) it is a whole copy, which
///    is durable before it takes the name, as in `copyAside`;
/// 3. once the player is told, `keepAside` renames PATH.aside to the free name that `nameForAside` gives.
/// After a stop between two steps, `settleSetAside` at the next opening finishes or forgets what was begun: while
/// PATH.aside is the same file as PATH, or has the same bytes, the fresh file never took its place.
std::string freshFileFor(const std::string& path);
/// Refuses while the damaged file has a journal that SQLite would play back: that belongs to it, and must never meet
/// the fresh file. One that is empty or whose header is zero holds nothing, and is removed first.
std::error_code swapInFreshFile(const std::string& path);
std::string nameForAside(const std::string& path);
std::error_code keepAside(const std::string& path, const std::string& name);
/// The name the damaged file is now kept under when a fresh file took its place but nobody was told; empty when no
/// set-aside was under way, or it stopped before the fresh file was in place and the damaged file is still the one.
Result<std::string> settleSetAside(const std::string& path);

/// Removes an SQLite file and its journal, the journal first so that it can never be taken for another file's.
void removeDatabaseFile(const std::string& path);

} // namespace engine
