#include "desktop/NetworkDatabase.h"

#include "engine/core/Log.h"
#include "engine/core/StoreFiles.h"
#include "engine/ui/MessageBox.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

using namespace engine;

namespace {

/// Another profile's transaction takes milliseconds; this is how long the game may stall for one.
constexpr int kBusyTimeoutMs = 2000;
/// A failure that is not the file's.
constexpr int kOtherFailure = -1;

void setResetting(SQLite::Database& database, bool isResetting) {
    sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_RESET_DATABASE, isResetting ? 1 : 0, nullptr);
}

/// Takes the file's exclusive lock and keeps it past the end of the transaction, until `letGo`: from here on, no
/// other game reads or writes the file.
void holdExclusively(SQLite::Database& database) {
    database.exec("PRAGMA locking_mode = EXCLUSIVE");
    try {
        database.exec("BEGIN EXCLUSIVE");
    } catch (const SQLite::Exception& failure) {
        if (!isDamage(failure.getErrorCode()))
            throw;
        // A first page that is no database's, or a file shorter than its first page says, takes no lock, unless
        // SQLite is told to see the file as empty: then it reads neither the page nor the file's size.
        setResetting(database, true);
        database.exec("BEGIN EXCLUSIVE");
    }
    database.exec("ROLLBACK");
}

void letGo(SQLite::Database& database) {
    setResetting(database, false);
    database.exec("PRAGMA locking_mode = NORMAL");
    database.exec("SELECT count(*) FROM sqlite_master"); // the mode lets go of the lock at the next use of the file
}

/// Reads the file through SQLite's own handle on it: a handle of this program's, once closed, would end the locks
/// that SQLite holds on the file.
ReadAt readerOf(SQLite::Database& database) {
    sqlite3_file* file = nullptr;
    sqlite3_file_control(database.getHandle(), "main", SQLITE_FCNTL_FILE_POINTER, &file);
    return [file](char* bytes, std::int64_t size, std::int64_t offset) -> Result<std::int64_t> {
        sqlite3_int64 fileSize = 0;
        if (!file || !file->pMethods || file->pMethods->xFileSize(file, &fileSize) != SQLITE_OK)
            return Error{"its size cannot be read"};
        const std::int64_t wanted = std::clamp<std::int64_t>(fileSize - offset, 0, size);
        if (wanted > 0 && file->pMethods->xRead(file, bytes, static_cast<int>(wanted), offset) != SQLITE_OK)
            return Error{"it cannot be read"};
        return wanted;
    };
}

/// The statements that made the file's tables, as far as the damage lets them be read: the fresh file is to have
/// every game's tables, also those of a later build.
std::string schemaOf(SQLite::Database& database) {
    std::string schema;
    try {
        SQLite::Statement rows(database, "SELECT sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE "
                                         "'sqlite%' ORDER BY type <> 'table'");
        while (rows.executeStep())
            schema += rows.getColumn(0).getString() + ";\n";
    } catch (const SQLite::Exception& failure) {
        log::warning("Not all tables of the damaged network can be read: {}", failure.what());
    }
    return schema;
}

/// The file's own table beside the callers': one row in a fresh network, none in one that never began afresh.
constexpr const char* kIdentitySchema = "CREATE TABLE IF NOT EXISTS network_identity (identity TEXT NOT NULL)";

/// Puts an empty network with those tables in the file's place, in one transaction through SQLite's own journal, so
/// that a stop halfway leaves the damaged file, and every game that has the file open meets the fresh one as a change.
int putFreshNetwork(SQLite::Database& damaged, const std::string& theirSchema, const std::string& ourSchema) {
    SQLite::Database fresh(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    try {
        fresh.exec(theirSchema);
    } catch (const SQLite::Exception& failure) {
        log::warning("Not all tables of the damaged network can be made afresh: {}", failure.what());
    }
    fresh.exec(ourSchema);
    fresh.exec(kIdentitySchema);
    // Their tables come without rows, so this is the only identity.
    fresh.exec("INSERT INTO network_identity VALUES (lower(hex(randomblob(16))))");
    sqlite3_backup* backup = sqlite3_backup_init(damaged.getHandle(), "main", fresh.getHandle(), "main");
    if (!backup)
        return sqlite3_errcode(damaged.getHandle());
    sqlite3_backup_step(backup, -1);
    return sqlite3_backup_finish(backup);
}

} // namespace

NetworkDatabase::NetworkDatabase(const std::string& dataFolder, std::string schema)
    : m_path(dataFolder + "/network.db"), m_schema(std::move(schema)) {}

bool NetworkDatabase::read(const Work& work) {
    return transact("BEGIN", work);
}

bool NetworkDatabase::write(const Work& work) {
    // Taking the lock first makes two writers queue up, where upgrading a read lock would make one of them fail.
    return transact("BEGIN IMMEDIATE", work);
}

bool NetworkDatabase::transact(const char* begin, const Work& work) {
    int result = tryTransaction(begin, work);
    if (isDamage(result))
        result = transactOnSoundFile(begin, work);
    if (result != SQLITE_OK) {
        m_database.reset(); // the next transaction opens the file anew, and makes this game's tables if need be
        return false;
    }
    if (!m_untoldAside.empty())
        showMessageBox(fmt::format("The network's file was damaged, so it begins afresh: friends and hearts on this "
                                   "computer are gone, but your own progress is kept. The old file is kept as {}.",
                                   std::exchange(m_untoldAside, {})),
                       "Alert");
    return true;
}

int NetworkDatabase::tryTransaction(const char* begin, const Work& work) {
    const auto fail = [this](const std::exception& failure, int resultCode) {
        log::warning("{}: {}", m_path, failure.what());
        try {
            if (m_database && sqlite3_get_autocommit(m_database->getHandle()) == 0)
                m_database->exec("ROLLBACK");
        } catch (const SQLite::Exception& rollback) {
            log::warning("{}: {}", m_path, rollback.what()); // closing the connection rolls back too
        }
        return resultCode;
    };
    try {
        open();
        m_database->exec(begin);
        work(*m_database);
        m_database->exec("COMMIT");
        return SQLITE_OK;
    } catch (const SQLite::Exception& failure) {
        return fail(failure, failure.getErrorCode());
    } catch (const std::exception& failure) {
        return fail(failure, kOtherFailure);
    }
}

int NetworkDatabase::transactOnSoundFile(const char* begin, const Work& work) {
    // Games that find the damage together take turns, and each looks again at its turn: the file may be fresh by then.
    // A game that stopped halfway may hold the turn for good: past the wait that a busy file gets, this transaction
    // fails as on a busy file, and the next one tries again.
    const FileLock turn(m_path + ".lock");
    if (!turn.waitFor(std::chrono::milliseconds(kBusyTimeoutMs))) {
        log::warning("{} is damaged, and another game keeps its turn at replacing it", m_path);
        return kOtherFailure;
    }
    const int result = tryTransaction(begin, work);
    return isDamage(result) && replaceDamagedFile() ? tryTransaction(begin, work) : result;
}

void NetworkDatabase::open() {
    if (m_database)
        return;
    m_database =
        std::make_unique<SQLite::Database>(m_path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
    m_database->exec(m_schema);
    m_database->exec(kIdentitySchema);
}

bool NetworkDatabase::replaceDamagedFile() {
    if (!m_database)
        return false;
    SQLite::Database& damaged = *m_database;
    const std::string theirSchema = schemaOf(damaged);
    bool isFresh = false;
    try {
        holdExclusively(damaged);
        isFresh = keepCopyAndBeginAfresh(theirSchema);
        if (isFresh)
            letGo(damaged);
        else
            m_database.reset(); // which lets go of the lock, and no longer sees the file as empty
    } catch (const SQLite::Exception& failure) {
        log::warning("{}: {}", m_path, failure.what());
        m_database.reset();
    }
    return isFresh;
}

bool NetworkDatabase::keepCopyAndBeginAfresh(const std::string& theirSchema) {
    // The copy is made while no game can change the file, and is kept only if the fresh file takes its place.
    const auto aside = copyAside(m_path, "unreadable", readerOf(*m_database));
    if (!aside) {
        log::warning("{} is damaged, and cannot be copied aside: {}", m_path, aside.error());
        return false;
    }
    if (const int result = putFreshNetwork(*m_database, theirSchema, m_schema); result != SQLITE_OK) {
        log::warning("{} is damaged, and cannot be written afresh: {}", m_path, sqlite3_errstr(result));
        std::error_code ignored;
        std::filesystem::remove(*aside, ignored);
        return false;
    }
    log::warning("{} is damaged and begins afresh; the old file is kept as {}", m_path, *aside);
    m_untoldAside = std::filesystem::path(*aside).filename().string();
    return true;
}

std::string NetworkDatabase::identityOf(SQLite::Database& database) {
    SQLite::Statement row(database, "SELECT identity FROM network_identity");
    return row.executeStep() ? row.getColumn(0).getString() : std::string{};
}
