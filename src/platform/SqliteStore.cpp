#include "platform/SqliteStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>

#include "platform/Log.h"
#include "platform/MemoryStore.h"

namespace tess {

namespace {

constexpr const char* kTable = "preferences";

// Runs a statement that returns at most one text value (pragmas).
bool QueryText(sqlite3* db, const char* sql, std::string* out, std::string* error) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(st, 0);
            *out = text ? reinterpret_cast<const char*>(text) : "";
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            out->clear();
            rc = SQLITE_OK;
        }
    }
    if (rc != SQLITE_OK && error) *error = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    return rc == SQLITE_OK;
}

// Whole table names of the file, and the columns of ours when present.
bool ReadSchema(sqlite3* db, std::vector<std::string>* tables, std::vector<std::string>* columns,
                std::string* error) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &st, nullptr);
    while ((rc == SQLITE_OK || rc == SQLITE_ROW) && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::string name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        if (name.rfind("sqlite_", 0) != 0) tables->push_back(name);  // SQLite's own bookkeeping
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        *error = sqlite3_errmsg(db);
        return false;
    }
    st = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT name, type, pk FROM pragma_table_info(?1)", -1, &st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_bind_text(st, 1, kTable, -1, SQLITE_STATIC);
    while ((rc == SQLITE_OK || rc == SQLITE_ROW) && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::string col = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const unsigned char* type = sqlite3_column_text(st, 1);
        col += std::string(":") + (type ? reinterpret_cast<const char*>(type) : "") + ":" +
               std::to_string(sqlite3_column_int(st, 2));
        columns->push_back(col);
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        *error = sqlite3_errmsg(db);
        return false;
    }
    return true;
}

}  // namespace

SqliteStore::SqliteStore(std::string path, sqlite3* db) : path_(std::move(path)), db_(db) {}

SqliteStore::~SqliteStore() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    sqlite3_finalize(deleteAll_);
    sqlite3_close_v2(db_);
}

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path, std::string* error) {
    if (path.empty()) {
        *error = "no path given";
        return nullptr;
    }
    std::string writeError;
    if (auto store = OpenAs(path, false, &writeError)) return store;
    // A file we may read but not write still shows the saved game.
    std::string readError;
    sqlite3* probe = nullptr;
    const bool exists = sqlite3_open_v2(path.c_str(), &probe, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    sqlite3_close_v2(probe);
    if (exists && writeError.find("read-only") != std::string::npos)
        if (auto store = OpenAs(path, true, &readError)) return store;
    *error = writeError;
    return nullptr;
}

std::unique_ptr<SqliteStore> SqliteStore::OpenAs(const std::string& path, bool readOnly, std::string* error) {
    sqlite3* db = nullptr;
    // Read-only, the file is opened as immutable: a WAL file in a folder we
    // cannot write has no shared-memory file to open otherwise.
    std::string uri = "file:";
    for (char ch : path) {
        if (ch == '%') uri += "%25";
        else if (ch == '?') uri += "%3f";
        else if (ch == '#') uri += "%23";
        else uri += ch;
    }
    uri += "?immutable=1";
    const int flags = readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int rc = sqlite3_open_v2(readOnly ? uri.c_str() : path.c_str(), &db, flags, nullptr);
    std::unique_ptr<SqliteStore> store(new SqliteStore(path, db));  // closes db on every exit
    store->readOnly_ = readOnly;
    if (rc != SQLITE_OK) {
        *error = db ? sqlite3_errmsg(db) : "out of memory";
        if (rc == SQLITE_READONLY) *error = "the file is read-only";
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    if (!readOnly && sqlite3_db_readonly(db, "main") == 1) {
        *error = "the file is read-only";
        return nullptr;
    }
    // Every check reads only: a damaged or foreign file must stay exactly as it is.
    std::string result;
    if (!QueryText(db, "PRAGMA quick_check", &result, error)) return nullptr;
    if (result != "ok") {
        *error = "damaged: " + result;
        return nullptr;
    }
    std::vector<std::string> tables, columns;
    if (!ReadSchema(db, &tables, &columns, error)) return nullptr;
    const bool hasTable = !columns.empty();
    if (hasTable) {
        const std::vector<std::string> expected{"key:TEXT:1", "kind:INTEGER:0", "value::0"};
        if (columns != expected) {
            *error = "its preferences table has other columns";
            return nullptr;
        }
    } else if (!tables.empty()) {
        *error = "it holds other tables and no preferences";
        return nullptr;
    }
    if (readOnly) {
        if (hasTable && !store->Read(error)) return nullptr;
        return store;
    }

    if (!QueryText(db, "PRAGMA journal_mode = WAL", &result, error)) {
        // A file in a folder we cannot write: the journal cannot be made.
        if (sqlite3_errcode(db) == SQLITE_READONLY || sqlite3_errcode(db) == SQLITE_CANTOPEN)
            *error = "the file is read-only (" + *error + ")";
        return nullptr;
    }
    if (result != "wal") Log::Warning("preference store: journal mode \"" + result + "\" instead of WAL for " + path);
    if (!QueryText(db, "PRAGMA synchronous = NORMAL", &result, error)) return nullptr;
    if (!hasTable &&
        !QueryText(db, "CREATE TABLE preferences (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)", &result,
                   error)) {
        if (sqlite3_errcode(db) == SQLITE_READONLY) *error = "the file is read-only";
        return nullptr;
    }
    if (!store->Prepare(error) || !store->Read(error)) return nullptr;
    return store;
}

bool SqliteStore::Prepare(std::string* error) {
    const char* sqls[3] = {
        "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
        "DELETE FROM preferences WHERE key = ?1",
        "DELETE FROM preferences",
    };
    sqlite3_stmt** targets[3] = {&upsert_, &delete_, &deleteAll_};
    for (int i = 0; i < 3; ++i)
        if (sqlite3_prepare_v3(db_, sqls[i], -1, SQLITE_PREPARE_PERSISTENT, targets[i], nullptr) != SQLITE_OK) {
            *error = sqlite3_errmsg(db_);
            return false;
        }
    return true;
}

bool SqliteStore::Read(std::string* error) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM preferences", -1, &st, nullptr);
    int skipped = 0, clamped = 0;
    while ((rc == SQLITE_OK || rc == SQLITE_ROW) && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* keyText = sqlite3_column_text(st, 0);
        if (!keyText) {
            ++skipped;
            continue;
        }
        std::string key(reinterpret_cast<const char*>(keyText), size_t(sqlite3_column_bytes(st, 0)));
        const int kind = sqlite3_column_int(st, 1);
        const int type = sqlite3_column_type(st, 2);
        if (kind == 0 && type == SQLITE_INTEGER) {
            // Beyond 32 bits (written by another program): the nearest value
            // that fits; readers clamp it to their own range.
            const sqlite3_int64 v = sqlite3_column_int64(st, 2);
            if (v < INT32_MIN || v > INT32_MAX) ++clamped;
            values_[key] = int32_t(std::clamp<sqlite3_int64>(v, INT32_MIN, INT32_MAX));
        } else if (kind == 1 && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            values_[key] = float(sqlite3_column_double(st, 2));
        } else if (kind == 2 && type == SQLITE_TEXT) {
            values_[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)),
                                       size_t(sqlite3_column_bytes(st, 2)));
        } else {
            ++skipped;
        }
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        *error = sqlite3_errmsg(db_);
        return false;
    }
    if (skipped > 0)
        Log::Warning("preference store: " + std::to_string(skipped) + " unreadable entries in " + path_ +
                  " read as missing");
    if (clamped > 0)
        Log::Info("preference store: " + std::to_string(clamped) + " integers beyond 32 bits in " + path_ +
                  " read as the nearest 32-bit value");
    return true;
}

bool SqliteStore::Write(const StoreBatch& batch) {
    if (batch.clearFirst) {
        sqlite3_reset(deleteAll_);
        if (sqlite3_step(deleteAll_) != SQLITE_DONE) return false;
    }
    for (const auto& [key, value] : batch.changes) {
        sqlite3_stmt* st = value ? upsert_ : delete_;
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        sqlite3_bind_text(st, 1, key.data(), int(key.size()), SQLITE_STATIC);
        if (value) {
            sqlite3_bind_int(st, 2, int(value->index()));
            if (auto* i = std::get_if<int32_t>(&*value)) sqlite3_bind_int(st, 3, *i);
            else if (auto* f = std::get_if<float>(&*value)) sqlite3_bind_double(st, 3, double(*f));
            else {
                const std::string& text = std::get<std::string>(*value);
                sqlite3_bind_text(st, 3, text.data(), int(text.size()), SQLITE_STATIC);
            }
        }
        const int rc = sqlite3_step(st);
        sqlite3_reset(st);
        if (rc != SQLITE_DONE) return false;
    }
    return true;
}

bool SqliteStore::Commit(const StoreBatch& batch, std::string* error) {
    if (batch.Empty()) return true;
    if (readOnly_) {
        if (error) *error = CannotSave();
        return false;
    }
    bool ok = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK && Write(batch) &&
              sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        if (error) *error = sqlite3_errmsg(db_);
        // SQLite may have ended the transaction itself (a full disk does).
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    batch.ApplyTo(values_);
    return true;
}

bool SqliteStore::Flush(std::string* error) {
    if (readOnly_) return true;
    // Batches are committed already; this folds the WAL into the main file.
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    if (error) *error = sqlite3_errmsg(db_);
    return false;
}

std::string SqliteStore::CannotSave() const { return readOnly_ ? "the file " + path_ + " is read-only" : ""; }

// The file store of the desktop build (the browser keeps its own, see platform/web).
std::unique_ptr<StoreBackend> MakeSqliteStore(const std::string& path) {
    std::string error;
    auto store = SqliteStore::Open(path, &error);
    if (!store) {
        std::replace(error.begin(), error.end(), '\n', ' ');  // one line in the log
        Log::Error("preference store \"" + path + "\" cannot be used (" + error +
                   "); play goes on in memory, nothing is saved, and the file is left as it is");
        return nullptr;
    }
    if (std::string why = store->CannotSave(); !why.empty())
        Log::Error("preference store \"" + path + "\": " + why + "; the saved game is played in memory and nothing is saved");
    return store;
}

bool PreferenceStore::OpenFile(const std::string& path) {
    auto store = MakeSqliteStore(path);
    if (!store) {
        SetBackend(std::make_unique<MemoryStore>(StoreContents{}, "the file " + path + " cannot be used"));
        return false;
    }
    SetBackend(std::move(store));
    return true;
}

}  // namespace tess
