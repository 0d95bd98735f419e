#include "desktop/NetworkDatabase.h"

#include "engine/core/Log.h"
#include "engine/core/StoreFiles.h"
#include "engine/ui/MessageBox.h"

#include <sqlite3.h>

#include <filesystem>

using namespace engine;

namespace {

/// Another profile's transaction takes milliseconds; this is how long the game may stall for one.
constexpr int kBusyTimeoutMs = 2000;
/// A failure that is not the file's.
constexpr int kOtherFailure = -1;

/// Whether the path names another file than the one that this connection has open.
bool hasMoved(SQLite::Database& database) {
    int moved = 0;
    return sqlite3_file_control(database.getHandle(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK &&
           moved != 0;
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
    const int result = tryTransaction(begin, work);
    if (result == SQLITE_OK)
        return true;
    const bool isAfresh = isDamage(result) && setDamagedFileAside();
    m_database.reset(); // closing rolls back
    return isAfresh && tryTransaction(begin, work) == SQLITE_OK;
}

int NetworkDatabase::tryTransaction(const char* begin, const Work& work) {
    try {
        open();
        m_database->exec(begin);
        // A write holds the lock by now, and whoever sets the file aside holds it while doing so.
        if (hasMoved(*m_database)) {
            m_database.reset();
            open();
            m_database->exec(begin);
        }
        work(*m_database);
        m_database->exec("COMMIT");
        return SQLITE_OK;
    } catch (const SQLite::Exception& failure) {
        log::warning("{}: {}", m_path, failure.what());
        return failure.getErrorCode();
    } catch (const std::exception& failure) {
        log::warning("{}: {}", m_path, failure.what());
        return kOtherFailure;
    }
}

void NetworkDatabase::open() {
    if (m_database)
        return;
    m_database =
        std::make_unique<SQLite::Database>(m_path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
    m_database->exec(m_schema);
}

bool NetworkDatabase::setDamagedFileAside() {
    if (!m_database)
        return false;
    try {
        if (sqlite3_get_autocommit(m_database->getHandle()) == 0)
            m_database->exec("ROLLBACK");
        // While this holds the write lock, no other game writes into the file, nor can one that held it before the
        // move write into it after. A file too damaged to take the lock takes no writes from anyone.
        m_database->exec("BEGIN IMMEDIATE");
    } catch (const SQLite::Exception& failure) {
        if (!isDamage(failure.getErrorCode()))
            return false;
    }
    // Two games that found the damage together take turns, and the second finds the file moved.
    const FileLock turn(m_path + ".lock");
    if (!turn.waitFor())
        return false;
    if (hasMoved(*m_database))
        return true;
    const auto aside = setAside(m_path);
    if (!aside) {
        log::warning("{} cannot be set aside: {}", m_path, aside.error());
        return false;
    }
    log::warning("{} is damaged and was set aside as {}", m_path, *aside);
    showMessageBox(fmt::format("The network's file was damaged, so it begins afresh: friends and hearts on this "
                               "computer are gone, but your own progress is kept. The old file is kept as {}.",
                               std::filesystem::path(*aside).filename().string()),
                   "Alert");
    return true;
}
