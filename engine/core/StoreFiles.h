// The files that SQLite stores live in: a lock that keeps other programs off one, telling a file whose content is
// damaged from a disk that fails, and keeping a damaged file beside its place for whoever wants to look into it.
#pragma once

#include "engine/core/Result.h"

#include <string>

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
    /// The same, but waits while another program holds it.
    bool waitFor() const;

private:
    int m_file;
};

/// Whether an SQLite result code says that the file's content is at fault, as against the disk or the folder.
bool isDamage(int resultCode);

/// Renames the file, and its journal if there is one, to a free name beside it, and gives that name.
Result<std::string> setAside(const std::string& path);

/// Copies the file as it stands to a free name beside it, and gives that name.
Result<std::string> copyAside(const std::string& path);

} // namespace engine
