/*
 * Keeps settings in a map in memory and saves them to an SQLite file. Opening takes the lock,
 * settles what an earlier run set aside, then reads the whole table into the map; after that the
 * getters and setters touch only the map, and a setter notes the keys it changed. A flush writes
 * those keys in one transaction or, once the file is known to be damaged, writes every value into
 * a fresh file and swaps that in. The changed keys and the damage mark outlast a failed flush, so
 * the next one takes up the same work.
 */
#include "engine/core/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/StoreFiles.h"
#include "engine/core/Text.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, std::string, std::less<>>;

/// What a player can be told of a failure. Others are too various to name.
std::optional<StoreFault> faultOf(int resultCode) {
    constexpr std::pair<int, StoreFault> kFaults[] = {{SQLITE_FULL, StoreFault::DiskFull},
                                                      {SQLITE_READONLY, StoreFault::ReadOnly}};
    if (resultCode == SQLITE_OK)
        return std::nullopt;
    const auto found = std::ranges::find(kFaults, resultCode, &std::pair<int, StoreFault>::first);
    return found != std::end(kFaults) ? found->second : StoreFault::Other;
}

/// The same for the files' own operations.
StoreFault faultOf(const std::error_code& failure) {
    constexpr std::pair<std::errc, StoreFault> kFaults[] = {
        {std::errc::no_space_on_device, StoreFault::DiskFull},
        {std::errc::file_too_large, StoreFault::DiskFull},
        {std::errc::read_only_file_system, StoreFault::ReadOnly},
        {std::errc::permission_denied, StoreFault::ReadOnly},
        {std::errc::operation_not_permitted, StoreFault::ReadOnly},
    };
    // Comparing an error_code with an errc goes through the error category, so a system's own code
    // such as ENOSPC matches no_space_on_device without being listed.
    const auto found = std::ranges::find_if(kFaults, [&failure](const auto& fault) { return failure == fault.first; });
    return found != std::end(kFaults) ? found->second : StoreFault::Other;
}

std::set<std::string> keysOf(const Values& values) {
    std::set<std::string> keys;
    for (const auto& [key, value] : values)
        keys.insert(key);
    return keys;
}

std::string savedAfreshNotice(const std::string& aside) {
    return fmt::format("Your saved game was damaged, so it is saved afresh with all of your progress. The old file is "
                       "kept as {}.",
                       fs::path(aside).filename().string());
}

} // namespace

// The SQLite side of the store. The database is opened by the first call that needs it, not by the
// constructor, so a File can be made for a path where nothing exists yet, and a call after close
// simply opens it again.
class KeyValueStore::File {
public:
    explicit File(const std::string& path) : m_path(path) {}

    const std::string& getPath() const { return m_path; }
    void close() { m_database.reset(); }

    /// Throws SQLite::Exception, as does write.
    Values read() {
        Values values;
        // The existence test has to come first, because database() opens with OPEN_CREATE and
        // would leave a new file behind. A missing file and a missing table both read as no
        // values.
        if (std::error_code ignored; !fs::exists(m_path, ignored) || !database().tableExists("settings"))
            return values;
        SQLite::Statement rows(database(), "SELECT key, value FROM settings");
        while (rows.executeStep())
            values[rows.getColumn(0).getString()] = rows.getColumn(1).getString();
        return values;
    }

    /// For a file that `read` found damaged: every row that still reads. The table and its index are each read from
    /// both ends up to the damage, and each key that only the index gave is then looked up on its own, so damage stops
    /// one read and never the rest. A file whose schema does not read gives nothing.
    Values readWhatRemains() {
        // NOT INDEXED keeps these scans on the table itself. If rows 40 to 45 of 100 do not read,
        // the first scan takes 1 to 39 and the second 100 down to 46.
        constexpr std::string_view kTableScans[] = {"SELECT key, value FROM settings NOT INDEXED ORDER BY rowid",
                                                    "SELECT key, value FROM settings NOT INDEXED ORDER BY rowid DESC"};
        // SQLite makes this index itself for the TEXT PRIMARY KEY. A query for the key alone is
        // answered from the index without visiting the table, so it can name rows that the table
        // scans did not reach.
        constexpr std::string_view kIndexScans[] = {
            "SELECT key FROM settings INDEXED BY sqlite_autoindex_settings_1 ORDER BY key",
            "SELECT key FROM settings INDEXED BY sqlite_autoindex_settings_1 ORDER BY key DESC"};
        Values values;
        const auto takeValue = [&values](SQLite::Statement& row) {
            values[row.getColumn(0).getString()] = row.getColumn(1).getString();
        };
        for (const std::string_view scan : kTableScans)
            readUntilFailure(scan, takeValue);
        std::set<std::string> keys;
        for (const std::string_view scan : kIndexScans)
            readUntilFailure(scan, [&keys](SQLite::Statement& row) { keys.insert(row.getColumn(0).getString()); });
        for (const std::string& key : keys)
            if (!values.contains(key))
                readUntilFailure("SELECT key, value FROM settings WHERE key = ?", takeValue, key);
        return values;
    }

    // Every one of `keys` must be in `values`, or at() throws std::out_of_range, which the callers
    // do not catch. They pass either the changed keys, which setString adds along with their
    // entries, or keysOf the same map.
    void write(const Values& values, const std::set<std::string>& keys) {
        // Rolls back if it is destroyed before the commit, so an exception from any row below
        // undoes the rows before it as well.
        SQLite::Transaction transaction(database());
        database().exec("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        SQLite::Statement upsert(database(), "INSERT OR REPLACE INTO settings(key, value) VALUES (?, ?)");
        for (const std::string& key : keys) {
            upsert.bind(1, key);
            upsert.bind(2, values.at(key));
            upsert.exec();
            // SQLite refuses new bindings on a statement that has run and was not reset, so the
            // second key would fail without this.
            upsert.reset();
        }
        transaction.commit();
    }

private:
    /// Gives `take` each row of the query, with `key` bound if there is one, until the rows end or a failure stops
    /// them; the rows before the failure stay taken.
    void readUntilFailure(std::string_view query, const std::function<void(SQLite::Statement&)>& take,
                          const std::optional<std::string>& key = {}) {
        try {
            // Prepared inside the try, since a schema that does not read already fails here,
            // before there is any row.
            SQLite::Statement rows(database(), std::string(query));
            if (key)
                rows.bind(1, *key);
            while (rows.executeStep())
                take(rows);
        } catch (const SQLite::Exception&) {
            // the damage, or the end of what can be read from here
        }
    }

    SQLite::Database& database() {
        constexpr int kPatienceMilliseconds = 1000; // with someone who is looking into the file
        if (!m_database) {
            m_database.emplace(m_path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kPatienceMilliseconds);
            // EXTRA also syncs the folder once the rollback journal is deleted, so a commit
            // outlasts a power cut. The setting belongs to the connection and not to the file,
            // hence it is repeated at each opening.
            m_database->exec("PRAGMA synchronous = EXTRA");
        }
        return *m_database;
    }

    std::string m_path;
    std::optional<SQLite::Database> m_database;
};

// Both are defined here because a unique_ptr needs the complete type to destroy what it holds, and
// the header only declares File and FileLock.
KeyValueStore::KeyValueStore() = default;
KeyValueStore::~KeyValueStore() = default;

std::unique_ptr<KeyValueStore> KeyValueStore::inMemory() {
    // make_unique cannot reach the private constructor. With no m_file set, writeChanges has
    // nothing to do and reports SQLITE_OK, so a flush of such a store succeeds.
    return std::unique_ptr<KeyValueStore>(new KeyValueStore);
}

Result<std::unique_ptr<KeyValueStore>> KeyValueStore::open(const std::string& path, std::string_view vitalKey) {
    std::error_code ignored; // a folder that cannot be made shows when the first flush fails
    fs::create_directories(fs::path(path).parent_path(), ignored);

    auto opened = inMemory();
    // Taken before the file is settled, read or moved, so all of that happens under the lock.
    // m_lock is declared ahead of m_file and so is destroyed after it, when the database is
    // already closed.
    opened->m_lock = std::make_unique<FileLock>(path + ".lock");
    if (!opened->m_lock->acquire())
        return Error{fmt::format("{} is in use by another running game", path)};
    opened->m_file = std::make_unique<File>(path);
    if (const auto settled = settleSetAside(path); !settled)
        log::warning("{} was set aside when the game last ran, but is not yet kept: {}", path, settled.error());
    else if (!settled->empty())
        opened->m_notice = savedAfreshNotice(*settled);
    try {
        opened->m_values = opened->m_file->read();
    } catch (const SQLite::Exception& failure) {
        // Closed so that the rescue starts on a new connection and setAside does not move an open
        // file; keepWhatRemains closes it again after its own reading.
        opened->m_file->close();
        if (isDamage(failure.getErrorCode()) && opened->keepWhatRemains(vitalKey)) {
            // Written afresh at the first save, which tells the player before the damaged file has its last name.
            log::warning("{} cannot be read whole: {}; the {} values that still read are kept", path, failure.what(),
                         opened->m_values.size());
            return opened;
        }
        // A failure that does not count as damage makes open fail and leaves the file where it is,
        // because its contents may still be whole.
        const auto aside = isDamage(failure.getErrorCode()) ? setAside(path) : Error{"it was left as it is"};
        if (!aside)
            return Error{fmt::format("{} cannot be read: {}; {}", path, failure.what(), aside.error())};
        log::warning("{} cannot be read: {}", path, failure.what());
        opened->m_notice = fmt::format("Your saved game could not be read, so a new one begins. The old file is kept "
                                       "as {}.",
                                       fs::path(*aside).filename().string());
    }
    return opened;
}

bool KeyValueStore::keepWhatRemains(std::string_view vitalKey) {
    Values remains = m_file->readWhatRemains();
    m_file->close();
    // With a vital key its row alone decides: a hundred other rows without it are given up. With
    // none, a single row is enough.
    if (vitalKey.empty() ? remains.empty() : !remains.contains(vitalKey))
        return false;
    m_values = std::move(remains);
    m_changedKeys = keysOf(m_values);
    // Sends the next save straight to writeAfresh, so that flush writes the file even if no setter
    // was called in between.
    m_isDamaged = true;
    return true;
}

bool KeyValueStore::getBool(std::string_view key, bool fallback) const {
    // The fallback passes through as 0 or 1, and any stored integer other than 0 reads as true.
    return getInt(key, fallback) != 0;
}

int KeyValueStore::getInt(std::string_view key, int fallback) const {
    const auto value = parseInteger(getString(key));
    // With a 32-bit int, a stored 3000000000 gives the fallback and not a wrapped number.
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
    // A new entry starts out empty, so without isNew a first value of "" would look unchanged and
    // never be written. Setting the value a key already has marks nothing.
    if (isNew || entry->second != value) {
        entry->second = value;
        m_changedKeys.insert(entry->first);
    }
}

bool KeyValueStore::keepDamagedCopy() {
    if (!m_file)
        return false;
    constexpr std::string_view kKept = "Your saved game was damaged, so what could be read of it is kept.";
    const auto copy = copyAside(m_file->getPath());
    if (!copy) {
        log::warning("{} cannot be copied: {}", m_file->getPath(), copy.error());
        m_notice = fmt::format("{} No copy of the old file could be made: {}.", kKept, copy.error());
        return false;
    }
    m_notice = fmt::format("{} A copy of the old file is kept as {}.", kKept, fs::path(*copy).filename().string());
    return true;
}

bool KeyValueStore::flush() {
    // True here means only that the changes wait in m_changedKeys. With two transactions nested,
    // the end of the inner one takes the count from 2 to 1 and still writes nothing; the outer one
    // brings it to 0 and saves.
    if (m_openTransactions > 0)
        return true;
    if (const std::optional<StoreFault> fault = save()) {
        if (m_faultHandler)
            m_faultHandler(*fault);
        return false;
    }
    m_changedKeys.clear();
    return true;
}

std::optional<StoreFault> KeyValueStore::save() {
    if (!m_isDamaged) {
        const int result = writeChanges();
        // Damage found by this write falls through to writeAfresh within the same flush. Any other
        // failure, such as a full disk, is returned at once, and the file stays in use.
        m_isDamaged = isDamage(result);
        if (!m_isDamaged)
            return faultOf(result);
    }
    const std::optional<StoreFault> fault = writeAfresh();
    m_isDamaged = fault.has_value();
    return fault;
}

int KeyValueStore::writeChanges() {
    try {
        if (m_file && !m_changedKeys.empty())
            m_file->write(m_values, m_changedKeys);
        return SQLITE_OK;
    } catch (const SQLite::Exception& failure) {
        log::warning("{} was not saved: {}", m_file->getPath(), failure.what());
        // The exception has already rolled the transaction back. Closing lets the next flush begin
        // on a new connection, and lets writeAfresh replace a file that is not open.
        m_file->close();
        return failure.getErrorCode();
    }
}

// Needs m_file, which holds because the damage mark is only ever set for a store that has one.
std::optional<StoreFault> KeyValueStore::writeAfresh() {
    const std::string& path = m_file->getPath();
    const std::string fresh = freshFileFor(path);
    try {
        // The unnamed File ends with this statement and closes its database before the swap. It
        // gets all the values, not just the changed ones, since the damaged file will no longer
        // supply the rest.
        File(fresh).write(m_values, keysOf(m_values));
    } catch (const SQLite::Exception& failure) {
        log::warning("{} is damaged, and no fresh file could be written: {}", path, failure.what());
        removeDatabaseFile(fresh);
        return faultOf(failure.getErrorCode());
    }
    if (const std::error_code failure = swapInFreshFile(path)) {
        log::warning("{} is damaged, and the fresh file could not take its place: {}", path, failure.message());
        removeDatabaseFile(fresh);
        return faultOf(failure);
    }
    // Told before the damaged file has its last name: a stop in between is told again at the next launch.
    const std::string aside = nameForAside(path);
    log::warning("{} is damaged and was written afresh; the old file is kept as {}", path, aside);
    if (m_noticeHandler)
        m_noticeHandler(savedAfreshNotice(aside));
    // The saved values are in place by now, so a failure here is logged but does not count as a
    // failed save.
    if (const std::error_code failure = keepAside(path, aside))
        log::warning("{} cannot be kept as {}: {}", path, aside, failure.message());
    return std::nullopt;
}

KeyValueStore& store() {
    return service<KeyValueStore>();
}

} // namespace engine
