// Saved settings: an SQLite file with one table, settings(key, value). Changes are held in memory until a flush
// writes them in one durable transaction.
#pragma once

#include "engine/core/Result.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class FileLock;

/// Why a flush failed, in terms a player can act on.
enum class StoreFault { DiskFull, ReadOnly, Other };

class KeyValueStore {
public:
    /// Makes one transaction of several saves: while it lives a flush only promises to write, and its end does.
    class [[nodiscard]] Transaction {
    public:
        explicit Transaction(KeyValueStore& store) : m_store(store) { ++m_store.m_openTransactions; }
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction() {
            --m_store.m_openTransactions;
            m_store.flush();
        }

    private:
        KeyValueStore& m_store;
    };

    /// Fails when another store has the file open. A file that a flush finds too damaged to take a write is set aside
    /// under another name, and a fresh file takes its place with every value. So is a file that does not read whole,
    /// at the first flush, when what still reads of it holds `vitalKey`, the value that the file is worth keeping for
    /// (or anything, where no key is vital): the store keeps that and takes no change into the damaged file. Any other
    /// unreadable file is set aside at once, and the store begins empty.
    static Result<std::unique_ptr<KeyValueStore>> open(const std::string& path, std::string_view vitalKey = {});
    /// A store that is never written to disk.
    static std::unique_ptr<KeyValueStore> inMemory();
    ~KeyValueStore();

    bool has(std::string_view key) const { return m_values.contains(key); }
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    /// Any bytes, so this serves for raw data too.
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);

    /// A failure is logged, told to the fault handler and leaves the file as it was; the next flush tries the same
    /// changes again.
    bool flush();
    /// Hears each failed flush, from inside the flush.
    void setFaultHandler(std::function<void(StoreFault)> handler) { m_faultHandler = std::move(handler); }

    /// Hears what the player should be told of the file while the game runs: that a damaged one was set aside.
    void setNoticeHandler(std::function<void(std::string_view)> handler) { m_noticeHandler = std::move(handler); }

    /// For a file that opened but holds a value that does not read whole: keeps a copy of it aside before anything
    /// is written over that value, and says so in the notice. False when there is no file or no copy could be made.
    bool keepDamagedCopy();

    /// What the player should be told about opening the store and reading it; empty when all was well.
    const std::string& getNotice() const { return m_notice; }

private:
    class File;

    KeyValueStore();

    /// For a file that does not read whole: false when what still reads is not worth keeping by `open`'s rule, and
    /// else keeps it, all of it to be written afresh.
    bool keepWhatRemains(std::string_view vitalKey);
    /// Writes the changes into the file, or every value into a fresh one once the file is known to be damaged.
    std::optional<StoreFault> save();

    /// SQLITE_OK, or the result code of the failure, which is logged. A failure leaves the file as it was.
    int writeChanges();
    /// Puts a fresh file with every value in the damaged one's place; the fault when it cannot.
    std::optional<StoreFault> writeAfresh();

    std::unique_ptr<FileLock> m_lock;
    std::unique_ptr<File> m_file;
    std::map<std::string, std::string, std::less<>> m_values;
    std::set<std::string> m_changedKeys;
    std::string m_notice;
    std::function<void(StoreFault)> m_faultHandler;
    std::function<void(std::string_view)> m_noticeHandler;
    int m_openTransactions = 0;
    /// No change goes into a file known to be damaged, where it could not be read back whole.
    bool m_isDamaged = false;
};

KeyValueStore& store();

} // namespace engine
