// Damage of the kinds that a failing disk leaves in an SQLite file, for tests of what a store does with it. The file
// must not be open in a store while it is damaged, since an open connection may go on from what it read before.
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

/// The whole of a file, to tell whether anything has written to it since.
inline std::string bytesOf(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

/// Overwrites one page, counted from 1, with bytes that make no page; the rest of the file reads.
inline void overwritePage(const std::string& path, int page) {
    const int pageSize = SQLite::Database(path).execAndGet("PRAGMA page_size").getInt();
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(std::streamoff(page - 1) * pageSize);
    const std::string noPage(pageSize, '\xff');
    file.write(noPage.data(), std::streamsize(noPage.size()));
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
    const int stored = pageSize == kLargestPageSize ? 1 : pageSize;
    const char bytes[] = {char(stored >> 8), char(stored & 0xff)};
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(kPageSizeAt);
    file.write(bytes, sizeof bytes);
}

/// Sets a value of a store's settings table to the result of an SQL expression over the value it had.
inline void rewriteSetting(const std::string& path, const std::string& key, const std::string& expression) {
    SQLite::Database database(path, SQLite::OPEN_READWRITE);
    SQLite::Statement update(database, "UPDATE settings SET value = " + expression + " WHERE key = ?");
    update.bind(1, key);
    update.exec();
}
