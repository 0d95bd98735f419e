// A disk that takes its time to make writes last, for tests of programs that share an SQLite file: SQLite's default
// file system with a wait in every sync, which widens the moments between a transaction's steps in which another
// process can come in. A test that wants to come in at such a moment can hear of each sync as it begins.
#pragma once

#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <thread>

/// SQLite's default file system while it lives, in this process only; one at a time.
class SlowDisk {
public:
    /// Given the path of the file that is about to be synced.
    using Listener = std::function<void(std::string_view path)>;

    // The default file system is looked up before this one is registered as the default;
    // afterwards the same lookup would find this object, and each call would be forwarded to
    // itself.
    explicit SlowDisk(std::chrono::milliseconds syncTime, Listener heard = {})
        : m_inner(sqlite3_vfs_find(nullptr)), m_syncTime(syncTime), m_heard(std::move(heard)) {
        if (!m_inner)
            throw std::runtime_error("SQLite has no file system");
        // Both tables are filled before registration, because from then on SQLite may open files
        // through them.
        wrapFileSystem();
        wrapFiles();
        // The 1 makes this the default, so connections that name no file system come through here
        // without a change to the program under test.
        if (sqlite3_vfs_register(&m_vfs, 1) != SQLITE_OK)
            throw std::runtime_error("SQLite refuses the slow disk");
    }
    // SQLite keeps the address of `m_vfs`, whose `pAppData` points at this object, and open files
    // point at `m_methods`, so a copy or a move would leave those pointers on the wrong object.
    SlowDisk(const SlowDisk&) = delete;
    SlowDisk& operator=(const SlowDisk&) = delete;
    // Unregistering does not close files. Connections opened through this disk must be closed
    // before it ends, since their files still use its method table and wait time.
    ~SlowDisk() { sqlite3_vfs_unregister(&m_vfs); }

private:
    /// The inner file lies right behind this in the memory that SQLite gives for a file.
    struct File {
        // Has to stay the first member: SQLite knows only a `sqlite3_file*`, and the casts to
        // `File*` rely on both having the same address.
        sqlite3_file base;
        const SlowDisk* disk;
        /// SQLite keeps it until the file is closed.
        const char* path;
        sqlite3_file* inner;
    };

    // The callbacks are plain function pointers without captures, so `pAppData` is their only way
    // back to the object.
    static const SlowDisk& diskOf(sqlite3_vfs* vfs) { return *static_cast<const SlowDisk*>(vfs->pAppData); }
    static sqlite3_vfs* inner(sqlite3_vfs* vfs) { return diskOf(vfs).m_inner; }
    static sqlite3_file* inner(sqlite3_file* file) { return reinterpret_cast<File*>(file)->inner; }
    static const sqlite3_io_methods& methods(sqlite3_file* file) { return *inner(file)->pMethods; }

    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto* slow = reinterpret_cast<File*>(file);
        slow->disk = &diskOf(vfs);
        // SQLite passes a null name for some temporary files. A string_view cannot be made from
        // null, so the listener gets an empty path for those.
        slow->path = name ? name : "";
        // One `File` further on is the first byte after this struct, the room that `szOsFile`
        // reserves for the inner file.
        slow->inner = reinterpret_cast<sqlite3_file*>(slow + 1);
        // The inner function gets its own `sqlite3_vfs`, not the wrapper, because it may read its
        // own data from there.
        const int result = inner(vfs)->xOpen(inner(vfs), name, slow->inner, flags, outFlags);
        // SQLite calls `xClose` even after a failed open if `pMethods` is set. Copying the inner
        // file's state, null or not, makes it close exactly what the inner file system wants
        // closed.
        slow->base.pMethods = slow->inner->pMethods ? &slow->disk->m_methods : nullptr;
        return result;
    }

    // The listener runs first, then the wait, then the real sync, all on the thread that called
    // SQLite. Locks the connection holds stay held meanwhile, and the data is not yet synced when
    // the listener hears of it. With a sync time of 50 ms, a commit that syncs three times takes
    // at least 150 ms longer.
    static int sync(sqlite3_file* file, int flags) {
        const File& slow = *reinterpret_cast<File*>(file);
        if (slow.disk->m_heard)
            slow.disk->m_heard(slow.path);
        std::this_thread::sleep_for(slow.disk->m_syncTime);
        return methods(file).xSync(inner(file), flags);
    }

    void wrapFileSystem() {
        // Version 3 tells SQLite that the fields up to `xNextSystemCall` are filled in. They
        // forward without a check, so the inner file system has to offer them as well.
        m_vfs.iVersion = 3;
        // SQLite allocates this many bytes per file. With 8-byte pointers `File` takes 32, so an
        // inner size of 120 would give 152: the wrapper at offset 0 and the inner file at 32.
        m_vfs.szOsFile = static_cast<int>(sizeof(File)) + m_inner->szOsFile;
        // Names are passed on unaltered, so the inner limit holds here too; SQLite sizes the
        // buffer for `xFullPathname` by it.
        m_vfs.mxPathname = m_inner->mxPathname;
        m_vfs.zName = "slow-disk";
        m_vfs.pAppData = this;
        m_vfs.xOpen = open;
        m_vfs.xDelete = [](sqlite3_vfs* vfs, const char* name, int syncFolder) {
            return inner(vfs)->xDelete(inner(vfs), name, syncFolder);
        };
        m_vfs.xAccess = [](sqlite3_vfs* vfs, const char* name, int flags, int* result) {
            return inner(vfs)->xAccess(inner(vfs), name, flags, result);
        };
        m_vfs.xFullPathname = [](sqlite3_vfs* vfs, const char* name, int size, char* out) {
            return inner(vfs)->xFullPathname(inner(vfs), name, size, out);
        };
        m_vfs.xDlOpen = [](sqlite3_vfs* vfs, const char* name) { return inner(vfs)->xDlOpen(inner(vfs), name); };
        m_vfs.xDlError = [](sqlite3_vfs* vfs, int size, char* message) {
            inner(vfs)->xDlError(inner(vfs), size, message);
        };
        m_vfs.xDlSym = [](sqlite3_vfs* vfs, void* library, const char* symbol) {
            return inner(vfs)->xDlSym(inner(vfs), library, symbol);
        };
        m_vfs.xDlClose = [](sqlite3_vfs* vfs, void* library) { inner(vfs)->xDlClose(inner(vfs), library); };
        m_vfs.xRandomness = [](sqlite3_vfs* vfs, int size, char* out) {
            return inner(vfs)->xRandomness(inner(vfs), size, out);
        };
        m_vfs.xSleep = [](sqlite3_vfs* vfs, int microseconds) { return inner(vfs)->xSleep(inner(vfs), microseconds); };
        m_vfs.xCurrentTime = [](sqlite3_vfs* vfs, double* now) { return inner(vfs)->xCurrentTime(inner(vfs), now); };
        m_vfs.xGetLastError = [](sqlite3_vfs* vfs, int size, char* message) {
            return inner(vfs)->xGetLastError(inner(vfs), size, message);
        };
        m_vfs.xCurrentTimeInt64 = [](sqlite3_vfs* vfs, sqlite3_int64* now) {
            return inner(vfs)->xCurrentTimeInt64(inner(vfs), now);
        };
        m_vfs.xSetSystemCall = [](sqlite3_vfs* vfs, const char* name, sqlite3_syscall_ptr call) {
            return inner(vfs)->xSetSystemCall(inner(vfs), name, call);
        };
        m_vfs.xGetSystemCall = [](sqlite3_vfs* vfs, const char* name) {
            return inner(vfs)->xGetSystemCall(inner(vfs), name);
        };
        m_vfs.xNextSystemCall = [](sqlite3_vfs* vfs, const char* name) {
            return inner(vfs)->xNextSystemCall(inner(vfs), name);
        };
    }

    /// Each method but the sync hands on to the inner file's, which the default file system gives in version 3.
    void wrapFiles() {
        // Version 2 adds the shared-memory methods, which write-ahead logging needs, and version 3
        // adds `xFetch` and `xUnfetch` for memory-mapped reading.
        m_methods.iVersion = 3;
        // Only the inner file is closed. The `File` around it holds no resources of its own, and
        // its memory belongs to SQLite.
        m_methods.xClose = [](sqlite3_file* file) { return methods(file).xClose(inner(file)); };
        m_methods.xRead = [](sqlite3_file* file, void* out, int size, sqlite3_int64 offset) {
            return methods(file).xRead(inner(file), out, size, offset);
        };
        m_methods.xWrite = [](sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
            return methods(file).xWrite(inner(file), bytes, size, offset);
        };
        m_methods.xTruncate = [](sqlite3_file* file, sqlite3_int64 size) {
            return methods(file).xTruncate(inner(file), size);
        };
        m_methods.xSync = sync;
        m_methods.xFileSize = [](sqlite3_file* file, sqlite3_int64* size) {
            return methods(file).xFileSize(inner(file), size);
        };
        // Locks are the inner file system's real ones, so other processes that use the file
        // without this wrapper still exclude each other with this one.
        m_methods.xLock = [](sqlite3_file* file, int level) { return methods(file).xLock(inner(file), level); };
        m_methods.xUnlock = [](sqlite3_file* file, int level) { return methods(file).xUnlock(inner(file), level); };
        m_methods.xCheckReservedLock = [](sqlite3_file* file, int* isHeld) {
            return methods(file).xCheckReservedLock(inner(file), isHeld);
        };
        m_methods.xFileControl = [](sqlite3_file* file, int operation, void* argument) {
            return methods(file).xFileControl(inner(file), operation, argument);
        };
        m_methods.xSectorSize = [](sqlite3_file* file) { return methods(file).xSectorSize(inner(file)); };
        m_methods.xDeviceCharacteristics = [](sqlite3_file* file) {
            return methods(file).xDeviceCharacteristics(inner(file));
        };
        m_methods.xShmMap = [](sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
            return methods(file).xShmMap(inner(file), region, size, extend, memory);
        };
        m_methods.xShmLock = [](sqlite3_file* file, int offset, int count, int flags) {
            return methods(file).xShmLock(inner(file), offset, count, flags);
        };
        m_methods.xShmBarrier = [](sqlite3_file* file) { methods(file).xShmBarrier(inner(file)); };
        m_methods.xShmUnmap = [](sqlite3_file* file, int remove) {
            return methods(file).xShmUnmap(inner(file), remove);
        };
        m_methods.xFetch = [](sqlite3_file* file, sqlite3_int64 offset, int size, void** memory) {
            return methods(file).xFetch(inner(file), offset, size, memory);
        };
        // Takes back memory that the inner `xFetch` gave out, so the two must go to the same inner
        // file.
        m_methods.xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset, void* memory) {
            return methods(file).xUnfetch(inner(file), offset, memory);
        };
    }

    // Not owned: it belongs to SQLite and stays registered beside this one.
    sqlite3_vfs* m_inner;
    std::chrono::milliseconds m_syncTime;
    Listener m_heard;
    // Zeroed first, then filled by `wrapFileSystem`. SQLite links registered file systems through
    // a field in this struct, so it must not be overwritten while registered.
    sqlite3_vfs m_vfs{};
    sqlite3_io_methods m_methods{};
};
