#pragma once
// The preference file: one SQLite table `preferences(key TEXT PRIMARY KEY,
// kind INTEGER, value)`, kind 0 = int, 1 = float, 2 = string (the StoreValue
// index). WAL journal, synchronous NORMAL, every write its own committed
// statement. Reads come from a copy kept in memory, so a failing disk never
// loses a value for the rest of the session.
#include <map>
#include <memory>

#include "platform/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tess {

class SqliteStore : public StoreBackend {
public:
    // Opens or creates the file. A file that cannot be opened, is damaged, or
    // holds anything but a preference table is neither changed nor used:
    // returns nullptr with the reason in *error.
    static std::unique_ptr<SqliteStore> Open(const std::string& path, std::string* error);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    std::optional<StoreValue> Get(std::string_view key) const override;
    void Set(std::string_view key, const StoreValue& value) override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;
    std::vector<std::string> Keys() const override;

private:
    SqliteStore(std::string path, sqlite3* db);
    bool Prepare(std::string* error);
    bool Load(std::string* error);
    void Check(int rc, const char* what);  // logs the first failure and a recovery

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    std::map<std::string, StoreValue, std::less<>> values_;
    bool failing_ = false;
};

}  // namespace tess
