#pragma once
// The preference file: one SQLite table `preferences(key TEXT PRIMARY KEY,
// kind INTEGER, value)`, kind 0 = int, 1 = float, 2 = string (the StoreValue
// index). WAL journal, synchronous NORMAL; each batch is one transaction
// (BEGIN IMMEDIATE ... COMMIT, rolled back on any failure), so a killed
// process or a full disk leaves the last whole step in the file.
//
// One running game writes a folder: the first to open it holds OS locks
// (flock, dropped by the OS when the process ends however it ends) on
// tessaroo.db.lock and on tessaroo.db itself, so that either alone still
// keeps a second writer out. Another process that opens the folder meanwhile
// reads the saved game and never writes; where neither lock can be taken the
// file opens read-only. A file that another program keeps locked does not
// make a step wait: that step's writes join the next one.
#include <memory>

#include "platform/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tess {

class SqliteStore : public StoreBackend {
public:
    // Opens or creates the file. A file that cannot be opened, is damaged,
    // holds anything but a preference table, or is no regular file (a FIFO, a
    // device) is neither changed nor used: returns nullptr with the reason in
    // *error. A readable file that cannot be written, whose folder another
    // process owns, that no lock can guard, or that a full disk keeps from
    // being opened for writing, opens read-only: it loads everything committed
    // (its write-ahead log included, read from a copy when the folder cannot
    // be written), every commit fails, and CannotSave says why.
    static std::unique_ptr<SqliteStore> Open(const std::string& path, StoreError* error);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    StoreContents Load() const override { return values_; }
    CommitResult Commit(const StoreBatch& batch, StoreError* error) override;
    CommitResult CommitWaiting(const StoreBatch& batch, StoreError* error) override;
    bool Flush(std::string* error) override;
    // Written to <path>.waiting with a fingerprint of what the file holds
    // now; the next writable open applies it when the file still holds that,
    // and drops it (with a line) when the file has moved on.
    bool KeepForNextStart(const StoreContents& whole, std::string* error) override;
    StoreError CannotSave() const override;

private:
    enum class Access { Write, Read, Immutable };
    SqliteStore(std::string path, sqlite3* db);
    // Read-only stores read the file at once and keep no connection.
    // *problem becomes NoRoom when the failure is a full disk.
    static std::unique_ptr<SqliteStore> OpenAs(const std::string& path, Access access, std::string* error,
                                               SaveProblem* problem = nullptr);
    static std::unique_ptr<SqliteStore> OpenReadOnly(const std::string& path, const StoreError& why,
                                                     std::string* error);
    bool Prepare(std::string* error);
    bool Read(std::string* error);
    bool Write(const StoreBatch& batch);
    // Applies what the last run kept at quit (KeepForNextStart).
    void TakeInWaiting();

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    StoreContents values_;  // as read at open; the game's copy lives in PreferenceStore
    bool readOnly_ = false;
    StoreError cannot_{SaveProblem::None, {}};  // why a read-only store never saves
    int lockFd_ = -1;      // the folder's lock file, held while this store is open
    int fileLockFd_ = -1;  // the lock on the database file itself
    bool keptWaiting_ = false;  // <path>.waiting was written by this store
};

}  // namespace tess
