#include "engine/core/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Text.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, std::string, std::less<>>;

/// Keeps other programs off a store. The system lets go of it however this program ends.
class FileLock {
public:
    explicit FileLock(const std::string& path) : m_file(::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600)) {}
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() {
        if (m_file >= 0)
            ::close(m_file);
    }

    /// Where no lock file can be made nobody can write the store either, so that counts as success.
    bool acquire() const { return m_file < 0 || ::flock(m_file, LOCK_EX | LOCK_NB) == 0; }

private:
    int m_file;
};

/// Whether the file's content is at fault, as against the disk or the folder around it.
bool isDamage(const SQLite::Exception& failure) {
    const int code = failure.getErrorCode();
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR;
}

/// What a player can be told of a failure. Others are too various to name.
StoreFault faultOf(int resultCode) {
    constexpr std::pair<int, StoreFault> kFaults[] = {{SQLITE_FULL, StoreFault::DiskFull},
                                                      {SQLITE_READONLY, StoreFault::ReadOnly}};
    const auto found = std::ranges::find(kFaults, resultCode, &std::pair<int, StoreFault>::first);
    return found != std::end(kFaults) ? found->second : StoreFault::Other;
}

/// Gives the file's new name.
Result<std::string> setAside(const std::string& path) {
    std::error_code failure;
    std::string aside = path + ".unreadable";
    for (int number = 2; fs::exists(aside, failure); ++number)
        aside = fmt::format("{}.unreadable-{}", path, number);
    fs::rename(path, aside, failure);
    if (failure)
        return Error{failure.message()};
    fs::rename(path + "-journal", aside + "-journal", failure); // there seldom is one
    return aside;
}

} // namespace

class KeyValueStore::File {
public:
    explicit File(const std::string& path) : m_path(path), m_lock(path + ".lock") {}

    bool lock() const { return m_lock.acquire(); }
    const std::string& getPath() const { return m_path; }
    void close() { m_database.reset(); }

    /// Throws SQLite::Exception, as does write.
    Values read() {
        Values values;
        if (std::error_code ignored; !fs::exists(m_path, ignored) || !database().tableExists("settings"))
            return values;
        SQLite::Statement rows(database(), "SELECT key, value FROM settings");
        while (rows.executeStep())
            values[rows.getColumn(0).getString()] = rows.getColumn(1).getString();
        return values;
    }

    void write(const Values& values, const std::set<std::string>& keys) {
        SQLite::Transaction transaction(database());
        database().exec("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        SQLite::Statement upsert(database(), "INSERT OR REPLACE INTO settings(key, value) VALUES (?, ?)");
        for (const std::string& key : keys) {
            upsert.bind(1, key);
            upsert.bind(2, values.at(key));
            upsert.exec();
            upsert.reset();
        }
        transaction.commit();
    }

private:
    SQLite::Database& database() {
        constexpr int kPatienceMilliseconds = 1000; // with someone who is looking into the file
        if (!m_database) {
            m_database.emplace(m_path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kPatienceMilliseconds);
            m_database->exec("PRAGMA synchronous = EXTRA");
        }
        return *m_database;
    }

    std::string m_path;
    FileLock m_lock;
    std::optional<SQLite::Database> m_database;
};

KeyValueStore::KeyValueStore() = default;
KeyValueStore::~KeyValueStore() = default;

std::unique_ptr<KeyValueStore> KeyValueStore::inMemory() {
    return std::unique_ptr<KeyValueStore>(new KeyValueStore);
}

Result<std::unique_ptr<KeyValueStore>> KeyValueStore::open(const std::string& path) {
    std::error_code ignored; // a folder that cannot be made shows when the first flush fails
    fs::create_directories(fs::path(path).parent_path(), ignored);

    auto opened = inMemory();
    opened->m_file = std::make_unique<File>(path);
    if (!opened->m_file->lock())
        return Error{fmt::format("{} is in use by another running game", path)};
    try {
        opened->m_values = opened->m_file->read();
    } catch (const SQLite::Exception& failure) {
        opened->m_file->close();
        const auto aside = isDamage(failure) ? setAside(path) : Error{"it was left as it is"};
        if (!aside)
            return Error{fmt::format("{} cannot be read: {}; {}", path, failure.what(), aside.error())};
        log::warning("{} cannot be read: {}", path, failure.what());
        opened->m_notice = fmt::format("Your saved game could not be read, so a new one begins. The old file is kept "
                                       "as {}.",
                                       fs::path(*aside).filename().string());
    }
    return opened;
}

bool KeyValueStore::getBool(std::string_view key, bool fallback) const {
    return getInt(key, fallback) != 0;
}

int KeyValueStore::getInt(std::string_view key, int fallback) const {
    const auto value = parseInteger(getString(key));
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
    const auto found = m_values.find(key);
    return found != m_values.end() ? found->second : std::string(fallback);
}

void KeyValueStore::setBool(std::string_view key, bool value) {
    setInt(key, value);
}

void KeyValueStore::setInt(std::string_view key, int value) {
    setString(key, std::to_string(value));
}

void KeyValueStore::setString(std::string_view key, std::string_view value) {
    const auto [entry, isNew] = m_values.try_emplace(std::string(key));
    if (isNew || entry->second != value) {
        entry->second = value;
        m_changedKeys.insert(entry->first);
    }
}

bool KeyValueStore::flush() {
    if (m_openTransactions > 0)
        return true;
    try {
        if (m_file && !m_changedKeys.empty())
            m_file->write(m_values, m_changedKeys);
    } catch (const SQLite::Exception& failure) {
        log::warning("{} was not saved: {}", m_file->getPath(), failure.what());
        m_file->close();
        if (m_faultHandler)
            m_faultHandler(faultOf(failure.getErrorCode()));
        return false;
    }
    m_changedKeys.clear();
    return true;
}

KeyValueStore& store() {
    return service<KeyValueStore>();
}

} // namespace engine
