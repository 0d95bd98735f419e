// The desktop's stand-in for the network: one SQLite file in the data folder, shared by every profile that plays
// there, also at the same time. Trouble with the file is logged and reported; it never ends the game. A file found
// damaged is copied aside, and the network begins afresh in the same file.
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <functional>
#include <memory>
#include <string>

class NetworkDatabase {
public:
    using Work = std::function<void(SQLite::Database&)>;

    /// `schema` creates the caller's tables if they do not exist. The file is opened on first use, and again after a
    /// failure.
    NetworkDatabase(const std::string& dataFolder, std::string schema);

    /// Each runs the work in one transaction. False when it threw or the file failed, and then nothing was changed.
    /// Work that meets a damaged file runs again on the fresh one, so it must start from nothing each time.
    [[nodiscard]] bool read(const Work& work);
    [[nodiscard]] bool write(const Work& work);

    /// Of the file that the work's transaction reads: each fresh network has one of its own, so that a game can tell
    /// that the file began afresh since it last looked. Empty in a file that never did.
    static std::string identityOf(SQLite::Database& database);

private:
    bool transact(const char* begin, const Work& work);
    /// SQLITE_OK, or the result code of the failure, which is rolled back.
    int tryTransaction(const char* begin, const Work& work);
    /// The same, once the file is sound: whichever game finds the damage first puts a fresh file in its place.
    int transactOnSoundFile(const char* begin, const Work& work);
    void open();
    /// True once a fresh network is in the damaged one's place, which is kept beside it. Holds the file's exclusive
    /// lock meanwhile, so that no game reads or writes it between the copy and the fresh file.
    bool replaceDamagedFile();
    bool keepCopyAndBeginAfresh(const std::string& theirSchema);

    std::string m_path;
    std::string m_schema;
    std::unique_ptr<SQLite::Database> m_database;
    /// The name of a damaged file that this game kept aside, until the player hears of it.
    std::string m_untoldAside;
};
