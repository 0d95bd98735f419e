// The desktop's stand-in for the network: one SQLite file in the data folder, shared by every profile that plays
// there, also at the same time. Trouble with the file is logged and reported; it never ends the game. A file found
// damaged is set aside, and the network begins afresh.
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <functional>
#include <memory>
#include <string>

class NetworkDatabase {
public:
    using Work = std::function<void(SQLite::Database&)>;

    /// `schema` creates the caller's tables if they do not exist. The file is opened on first use, again after a
    /// failure, and again when another game has set it aside.
    NetworkDatabase(const std::string& dataFolder, std::string schema);

    /// Each runs the work in one transaction. False when it threw or the file failed, and then nothing was changed.
    /// Work that meets a damaged file runs again on the fresh one, so it must start from nothing each time.
    [[nodiscard]] bool read(const Work& work);
    [[nodiscard]] bool write(const Work& work);

private:
    bool transact(const char* begin, const Work& work);
    /// SQLITE_OK, or the result code of the failure, with its transaction still open.
    int tryTransaction(const char* begin, const Work& work);
    void open();
    /// True when the path no longer names the damaged file, because this game or another set it aside.
    bool setDamagedFileAside();

    std::string m_path;
    std::string m_schema;
    std::unique_ptr<SQLite::Database> m_database;
};
