// Damage of the kinds that a failing disk leaves in an SQLite file, for tests of what a store does with it. The file
// must not be open in a store while it is damaged, since an open connection may go on from what it read before, unless
// `markChanged` follows the damage.
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

/// Where the header keeps the count of the file's changes, which tells a connection whether the pages it keeps are
/// still the file's, and the count that the header's size of the file holds for.
inline constexpr std::streamoff kChangeCounter = 24;
inline constexpr std::streamoff kVersionValidFor = 92;

/// The whole of a file, to tell whether anything has written to it since.
inline std::string bytesOf(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

/// Writes the bytes over the file's own from that offset on.
inline void overwriteAt(const std::string& path, std::streamoff offset, std::string_view bytes) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(offset);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    if (!file)
        throw std::runtime_error(path + " cannot be written over");
}

/// A number as the header holds it: big end first, in so many bytes.
inline std::string bigEndian(std::uint32_t number, int bytes) {
    std::string stored;
    for (int byte = bytes - 1; byte >= 0; --byte)
        stored += char(number >> (8 * byte));
    return stored;
}

inline int pageSizeOf(const std::string& path) {
    return SQLite::Database(path).execAndGet("PRAGMA page_size").getInt();
}

/// Overwrites one page, counted from 1, with bytes that make no page; the rest of the file reads.
inline void overwritePage(const std::string& path, int page) {
    const int pageSize = pageSizeOf(path);
    overwriteAt(path, std::streamoff(page - 1) * pageSize, std::string(pageSize, '\xff'));
}

/// Overwrites the first page of a table or an index.
inline void damagePage(const std::string& path, const std::string& tableOrIndex) {
    int root = 0;
    {
        SQLite::Database database(path);
        SQLite::Statement query(database, "SELECT rootpage FROM sqlite_master WHERE name = ?");
        query.bind(1, tableOrIndex);
        if (!query.executeStep())
            throw std::runtime_error(path + " has no " + tableOrIndex);
        root = query.getColumn(0).getInt();
    }
    overwritePage(path, root);
}

/// Cuts the file short, as a disk that lost its end leaves it.
inline void truncateTo(const std::string& path, std::uintmax_t size) {
    std::filesystem::resize_file(path, size);
}

/// Gives the file's header a page size, which its pages need not have.
inline void writePageSize(const std::string& path, int pageSize) {
    constexpr std::streamoff kPageSizeAt = 16;
    constexpr int kLargestPageSize = 65536; // which the header's two bytes, big end first, hold as 1
    overwriteAt(path, kPageSizeAt, bigEndian(pageSize == kLargestPageSize ? 1 : pageSize, 2));
}

/// Every commit moves it on.
inline std::uint32_t changeCounterOf(const std::string& path) {
    constexpr std::size_t kBytes = 4;
    std::uint32_t count = 0;
    for (const char byte : bytesOf(path).substr(kChangeCounter, kBytes))
        count = count << 8 | static_cast<unsigned char>(byte);
    return count;
}

/// Moves the change counter on, as a commit does, so that every connection that has the file open reads it again,
/// damage and all, in place of the pages it keeps.
inline void markChanged(const std::string& path) {
    const std::string count = bigEndian(changeCounterOf(path) + 1, 4);
    for (const std::streamoff at : {kChangeCounter, kVersionValidFor})
        overwriteAt(path, at, count);
}

/// The page, counted from 1, of the settings table's leaf that holds a key. The key is found as text, so the test
/// chooses keys that no other key or value holds.
inline int leafHolding(const std::string& path, std::string_view key) {
    const std::string bytes = bytesOf(path);
    const int pageSize = pageSizeOf(path);
    SQLite::Database database(path);
    SQLite::Statement leaves(database, "SELECT pageno FROM dbstat WHERE name = 'settings' AND pagetype = 'leaf'");
    while (leaves.executeStep()) {
        const int page = leaves.getColumn(0).getInt();
        if (std::string_view(bytes).substr(std::size_t(page - 1) * pageSize, pageSize).find(key) != std::string::npos)
            return page;
    }
    throw std::runtime_error(path + " has no leaf that holds " + std::string(key));
}

/// A page, counted from 1, that holds part of the rest of a value too big for its leaf, where the settings table has
/// one such value.
inline int overflowPageOf(const std::string& path) {
    return SQLite::Database(path)
        .execAndGet("SELECT min(pageno) FROM dbstat WHERE name = 'settings' AND pagetype = 'overflow'")
        .getInt();
}

/// Sets a value of a store's settings table to the result of an SQL expression over the value it had.
inline void rewriteSetting(const std::string& path, const std::string& key, const std::string& expression) {
    SQLite::Database database(path, SQLite::OPEN_READWRITE);
    SQLite::Statement update(database, "UPDATE settings SET value = " + expression + " WHERE key = ?");
    update.bind(1, key);
    update.exec();
}
