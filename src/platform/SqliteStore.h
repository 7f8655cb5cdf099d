#pragma once
// The preference file: one SQLite table `preferences(key TEXT PRIMARY KEY,
// kind INTEGER, value)`, kind 0 = int, 1 = float, 2 = string (the StoreValue
// index). WAL journal, synchronous NORMAL; each batch is one transaction
// (BEGIN IMMEDIATE ... COMMIT, rolled back on any failure), so a killed
// process or a full disk leaves the last whole step in the file.
#include <memory>

#include "platform/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tess {

class SqliteStore : public StoreBackend {
public:
    // Opens or creates the file. A file that cannot be opened, is damaged, or
    // holds anything but a preference table is neither changed nor used:
    // returns nullptr with the reason in *error. A readable file that cannot
    // be written opens read-only: it loads, and every commit fails.
    static std::unique_ptr<SqliteStore> Open(const std::string& path, std::string* error);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    StoreContents Load() const override { return values_; }
    bool Commit(const StoreBatch& batch, std::string* error) override;
    bool Flush(std::string* error) override;
    std::string CannotSave() const override;

private:
    SqliteStore(std::string path, sqlite3* db);
    static std::unique_ptr<SqliteStore> OpenAs(const std::string& path, bool readOnly, std::string* error);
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
};

}  // namespace tess
