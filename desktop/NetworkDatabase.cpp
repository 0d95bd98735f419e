#include "desktop/NetworkDatabase.h"

#include "engine/core/Log.h"

using namespace engine;

namespace {

/// Another profile's transaction takes milliseconds; this is how long the game may stall for one.
constexpr int kBusyTimeoutMs = 2000;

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
    try {
        if (!m_database) {
            m_database = std::make_unique<SQLite::Database>(m_path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                            kBusyTimeoutMs);
            m_database->exec(m_schema);
        }
        m_database->exec(begin);
        work(*m_database);
        m_database->exec("COMMIT");
        return true;
    } catch (const std::exception& failure) {
        log::warning("{}: {}", m_path, failure.what());
        m_database.reset(); // closing rolls back
        return false;
    }
}
