#pragma once
// The preference file: one SQLite table `preferences(key TEXT PRIMARY KEY,
// kind INTEGER, value)`, kind 0 = int, 1 = float, 2 = string (the StoreValue
// index). WAL journal, synchronous NORMAL; each batch is one transaction
// (BEGIN IMMEDIATE ... COMMIT, rolled back on any failure), so a killed
// process or a full disk leaves the last whole step in the file.
//
// One running game writes a folder: the first to open it holds an OS lock on
// tessaroo.db.lock (flock, dropped by the OS when the process ends however it
// ends). Another process that opens the folder meanwhile reads the saved game
// and never writes. A file that another program keeps locked does not make a
// step wait: that step's writes join the next one.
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
    // *error. A readable file that cannot be written, or whose folder another
    // process owns, opens read-only: it loads everything committed (its
    // write-ahead log included, read from a copy when the folder cannot be
    // written), and every commit fails.
    static std::unique_ptr<SqliteStore> Open(const std::string& path, std::string* error);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    StoreContents Load() const override { return values_; }
    CommitResult Commit(const StoreBatch& batch, StoreError* error) override;
    CommitResult CommitWaiting(const StoreBatch& batch, StoreError* error) override;
    bool Flush(std::string* error) override;
    StoreError CannotSave() const override;

private:
    enum class Access { Write, Read, Immutable };
    SqliteStore(std::string path, sqlite3* db);
    // Read-only stores read the file at once and keep no connection.
    static std::unique_ptr<SqliteStore> OpenAs(const std::string& path, Access access, std::string* error);
    static std::unique_ptr<SqliteStore> OpenReadOnly(const std::string& path, bool guest, std::string* error);
    bool Prepare(std::string* error);
    bool Read(std::string* error);
    bool Write(const StoreBatch& batch);

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    StoreContents values_;  // as read at open; the game's copy lives in PreferenceStore
    bool readOnly_ = false;
    bool guest_ = false;  // another process owns the folder
    int lockFd_ = -1;     // the folder's lock, held while this store is open
};

}  // namespace tess
