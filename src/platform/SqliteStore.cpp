#include "platform/SqliteStore.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/StoreText.h"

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

// Checks that the file holds only what the game makes: the preferences table
// with the expected columns (and its key index), or nothing yet. A trigger, a
// view or anything else another program added could change or drop the save
// behind the game's back. *hasTable tells whether the table is there.
bool CheckSchema(sqlite3* db, bool* hasTable, std::string* error) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT type, name FROM sqlite_master", -1, &st, nullptr);
    std::string foreign;
    *hasTable = false;
    while ((rc == SQLITE_OK || rc == SQLITE_ROW) && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* typeText = sqlite3_column_text(st, 0);
        const unsigned char* nameText = sqlite3_column_text(st, 1);
        const std::string type = typeText ? reinterpret_cast<const char*>(typeText) : "";
        const std::string name = nameText ? reinterpret_cast<const char*>(nameText) : "";
        if (type == "table" && name == kTable) *hasTable = true;
        else if (type == "index" && name.rfind("sqlite_autoindex_preferences_", 0) == 0) continue;
        else if (type == "table" && name.rfind("sqlite_", 0) == 0) continue;  // SQLite's own bookkeeping
        else if (foreign.empty()) foreign = type + " \"" + name + "\"";
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        *error = sqlite3_errmsg(db);
        return false;
    }
    if (!foreign.empty()) {
        *error = "it holds a " + foreign + " that the game did not make";
        return false;
    }
    if (!*hasTable) return true;
    std::vector<std::string> columns;
    st = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT name, type, pk FROM pragma_table_info(?1)", -1, &st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_bind_text(st, 1, kTable, -1, SQLITE_STATIC);
    while ((rc == SQLITE_OK || rc == SQLITE_ROW) && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::string col = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const unsigned char* type = sqlite3_column_text(st, 1);
        col += std::string(":") + (type ? reinterpret_cast<const char*>(type) : "") + ":" +
               std::to_string(sqlite3_column_int(st, 2));
        columns.push_back(col);
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        *error = sqlite3_errmsg(db);
        return false;
    }
    const std::vector<std::string> expected{"key:TEXT:1", "kind:INTEGER:0", "value::0"};
    if (columns != expected) {
        *error = "its preferences table has other columns";
        return false;
    }
    return true;
}

// Opening a FIFO blocks until a writer comes, a device is no database: the
// file and its companions must be regular files (or not there yet).
bool OnlyRegularFiles(const std::string& path, std::string* error) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        struct stat st {};
        const std::string p = path + suffix;
        if (::stat(p.c_str(), &st) != 0) continue;  // missing, or for SQLite to report
        if (!S_ISREG(st.st_mode)) {
            *error = p + " is not a regular file";
            return false;
        }
    }
    return true;
}

enum class Lock { Taken, HeldElsewhere, Unusable };

// An OS lock (flock) on the file at path, kept in *fd while this store is
// open; it goes with the process however the process ends. Unusable, with the
// reason, when no lock can be taken there (a folder in its place, a file the
// player may not open, a read-only folder, a file system without locks).
// *noRoom tells that the lock file could not be made for want of room.
Lock TakeLock(const std::string& path, int flags, int* fd, std::string* error, bool* noRoom) {
    *noRoom = false;
    const int f = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0644);
    if (f < 0) {
        *noRoom = errno == ENOSPC || errno == EDQUOT;
        *error = path + ": " + std::strerror(errno);
        return Lock::Unusable;
    }
    struct stat st {};
    if (::fstat(f, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(f);
        *error = path + " is not a regular file";
        return Lock::Unusable;
    }
    if (::flock(f, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        ::close(f);
        *error = path + ": " + std::strerror(e);
        return e == EWOULDBLOCK ? Lock::HeldElsewhere : Lock::Unusable;
    }
    *fd = f;
    return Lock::Taken;
}

// A private folder for a copy of the file, removed with this object.
struct TempCopy {
    std::filesystem::path dir;
    ~TempCopy() {
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
    // Copies the file and its logs; the copy's path, or empty on failure.
    std::string Make(const std::string& path, std::string* error) {
        std::error_code ec;
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "tessaroo-read-XXXXXX").string();
        if (ec || !::mkdtemp(pattern.data())) {
            *error = "no temporary folder for a copy: " + std::string(std::strerror(errno));
            return {};
        }
        dir = pattern;
        const std::filesystem::path copy = dir / "tessaroo.db";
        for (const char* suffix : {"", "-wal", "-journal"}) {
            const std::filesystem::path from = path + suffix;
            if (*suffix && !std::filesystem::exists(from, ec)) continue;
            if (!std::filesystem::copy_file(from, copy.string() + suffix, ec)) {
                *error = "cannot copy " + from.string() + ": " + ec.message();
                return {};
            }
        }
        return copy.string();
    }
};

// The steps a quit could not save, kept beside the file for the next start.
constexpr std::string_view kWaitingHeader = "tessaroo-waiting 1 ";
std::string WaitingPath(const std::string& path) { return path + ".waiting"; }

// FNV-1a of the values' text: a stable fingerprint of what the file holds.
std::string Fingerprint(const StoreContents& values) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : EncodeStore(values)) h = (h ^ c) * 1099511628211ull;
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

bool Busy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

}  // namespace

SqliteStore::SqliteStore(std::string path, sqlite3* db) : path_(std::move(path)), db_(db) {}

SqliteStore::~SqliteStore() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    sqlite3_finalize(deleteAll_);
    sqlite3_close_v2(db_);
    // After SQLite is done with the file: closing a descriptor of it drops the process's POSIX locks on it.
    if (fileLockFd_ >= 0) ::close(fileLockFd_);
    if (lockFd_ >= 0) ::close(lockFd_);  // releases the folder
}

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path, StoreError* error) {
    error->problem = SaveProblem::Failed;
    if (path.empty()) {
        error->text = "no path given";
        return nullptr;
    }
    if (!OnlyRegularFiles(path, &error->text)) return nullptr;
    // Every copy takes two locks, the folder's lock file and the database file
    // itself: when one cannot be used (a folder where the lock file should be,
    // a file the player may not open) the other still keeps two copies from
    // both writing. A copy that finds either held reads and never writes.
    int folderFd = -1, fileFd = -1;
    std::string folderError, fileError;
    bool folderFull = false, fileFull = false;
    const Lock folder = TakeLock(path + ".lock", O_RDONLY | O_CREAT, &folderFd, &folderError, &folderFull);
    const Lock file = folder == Lock::HeldElsewhere
                          ? Lock::Unusable
                          : TakeLock(path, O_RDONLY | O_CREAT, &fileFd, &fileError, &fileFull);
    auto release = [&] {
        if (folderFd >= 0) ::close(folderFd);
        if (fileFd >= 0) ::close(fileFd);
        folderFd = fileFd = -1;
    };
    if (folder == Lock::HeldElsewhere || file == Lock::HeldElsewhere) {
        release();
        return OpenReadOnly(
            path, {SaveProblem::Elsewhere, "the game in " + path + " is open in another window, which saves it"},
            &error->text);
    }
    if (folder == Lock::Unusable && file == Lock::Unusable) {
        // No lock at all: writing could race another copy. What is saved is shown, nothing is written.
        const bool full = folderFull && fileFull;
        const StoreError why = full ? StoreError{SaveProblem::NoRoom, "no room on the disk for the lock of " + path}
                                    : StoreError{SaveProblem::NoLock, "no lock can be taken on " + path + " (" +
                                                                          folderError + "; " + fileError +
                                                                          "); it is opened read-only"};
        auto store = OpenReadOnly(path, why, &error->text);
        if (!store) error->problem = why.problem;
        return store;
    }
    if (folder == Lock::Unusable)
        Log::Warning("preference store: the lock file cannot be used (" + folderError + "); " + path +
                     " itself is locked instead");
    std::string writeError;
    SaveProblem writeProblem = SaveProblem::Failed;
    if (auto store = OpenAs(path, Access::Write, &writeError, &writeProblem)) {
        store->lockFd_ = folderFd;
        store->fileLockFd_ = fileFd;
        store->TakeInWaiting();
        return store;
    }
    release();
    if (writeProblem == SaveProblem::NoRoom) {
        // The saved game is shown; PreferenceStore tries the file again as play goes on.
        error->problem = SaveProblem::NoRoom;
        const StoreError why{SaveProblem::NoRoom, "no room on the disk for " + path + " (" + writeError + ")"};
        if (auto store = OpenReadOnly(path, why, &error->text)) return store;
        error->text = writeError;
        return nullptr;
    }
    // A file we may read but not write still shows the saved game.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && writeError.find("read-only") != std::string::npos)
        if (auto store = OpenReadOnly(path, {SaveProblem::Refused, "the file " + path + " is read-only"}, &error->text))
            return store;
    error->text = writeError;
    return nullptr;
}

std::unique_ptr<SqliteStore> SqliteStore::OpenReadOnly(const std::string& path, const StoreError& why,
                                                       std::string* error) {
    std::unique_ptr<SqliteStore> store;
    const bool guest = why.problem == SaveProblem::Elsewhere;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        store.reset(new SqliteStore(path, nullptr));  // nothing saved yet (or the owner has not made the file)
    } else if (guest) {
        // Beside a running owner the file is read as SQLite reads it, log included.
        store = OpenAs(path, Access::Read, error);
    }
    if (!store) {
        // A folder we cannot write, or a killed game's leftovers: the file and
        // its log are read from a copy, so that nothing here changes.
        TempCopy temp;
        std::string copyError;
        const std::string copy = temp.Make(path, &copyError);
        if (!copy.empty()) {
            store = OpenAs(copy, Access::Read, error);  // the copy goes with temp; the values stay
            if (store) store->path_ = path;
        } else {
            Log::Warning("preference store: " + copyError + "; " + path + " is read without its log");
            store = OpenAs(path, Access::Immutable, error);
        }
    }
    if (!store) return nullptr;
    store->readOnly_ = true;
    store->cannot_ = why;
    return store;
}

std::unique_ptr<SqliteStore> SqliteStore::OpenAs(const std::string& path, Access access, std::string* error,
                                                 SaveProblem* problem) {
    sqlite3* db = nullptr;
    int rc = SQLITE_OK;
    if (access == Access::Immutable) {
        // The last resort for a folder we cannot write: skips the log.
        std::string uri = "file:";
        for (char ch : path) {
            if (ch == '%') uri += "%25";
            else if (ch == '?') uri += "%3f";
            else if (ch == '#') uri += "%23";
            else uri += ch;
        }
        uri += "?immutable=1";
        rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    } else {
        const int flags = access == Access::Read ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    }
    std::unique_ptr<SqliteStore> store(new SqliteStore(path, db));  // closes db on every exit
    // Whether a failure below is a full disk (the WAL or the table could not be made).
    struct NoRoomCheck {
        sqlite3* db;
        SaveProblem* problem;
        bool opened = false;
        ~NoRoomCheck() {
            if (opened || !problem || !db) return;
            if ((sqlite3_errcode(db) & 0xff) == SQLITE_FULL || sqlite3_system_errno(db) == ENOSPC ||
                sqlite3_system_errno(db) == EDQUOT)
                *problem = SaveProblem::NoRoom;
        }
    } check{db, problem};
    if (rc != SQLITE_OK) {
        *error = db ? sqlite3_errmsg(db) : "out of memory";
        if (rc == SQLITE_READONLY) *error = "the file is read-only";
        return nullptr;
    }
    // Opening may wait a moment for a lock; a step never does (see Commit).
    sqlite3_busy_timeout(db, 1000);
    if (access == Access::Write && sqlite3_db_readonly(db, "main") == 1) {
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
    bool hasTable = false;
    if (!CheckSchema(db, &hasTable, error)) return nullptr;
    if (access != Access::Write) {
        if (hasTable && !store->Read(error)) return nullptr;
        sqlite3_close_v2(store->db_);  // read-only stores keep the values, not the file
        store->db_ = nullptr;
        check.opened = true;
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
    sqlite3_busy_timeout(db, 0);
    check.opened = true;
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

CommitResult SqliteStore::Commit(const StoreBatch& batch, StoreError* error) {
    if (batch.Empty()) return CommitResult::Done;
    if (readOnly_) {
        if (error) *error = CannotSave();
        return CommitResult::Failed;
    }
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = Write(batch) ? SQLITE_OK : sqlite3_extended_errcode(db_);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(db_);
        // SQLite may have ended the transaction itself (a full disk does).
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        SaveProblem problem = SaveProblem::Failed;
        if (Busy(rc)) problem = SaveProblem::None;
        else if ((rc & 0xff) == SQLITE_FULL) problem = SaveProblem::NoRoom;
        else if ((rc & 0xff) == SQLITE_READONLY) problem = SaveProblem::Refused;
        if (error) *error = {problem, message};
        return problem == SaveProblem::None ? CommitResult::Later : CommitResult::Failed;
    }
    batch.ApplyTo(values_);
    if (keptWaiting_) {
        // The file holds what was kept now (and more): nothing for the next start to take in.
        ::unlink(WaitingPath(path_).c_str());
        keptWaiting_ = false;
    }
    return CommitResult::Done;
}

CommitResult SqliteStore::CommitWaiting(const StoreBatch& batch, StoreError* error) {
    if (!db_) return Commit(batch, error);
    sqlite3_busy_timeout(db_, 2000);
    const CommitResult result = Commit(batch, error);
    sqlite3_busy_timeout(db_, 0);
    return result;
}

bool SqliteStore::KeepForNextStart(const StoreContents& whole, std::string* error) {
    if (readOnly_) {
        *error = CannotSave().text;
        return false;
    }
    const std::string target = WaitingPath(path_), temp = target + ".tmp";
    const std::string text = std::string(kWaitingHeader) + Fingerprint(values_) + "\n" + EncodeStore(whole);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    for (size_t done = 0; ok && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) ok = false;
        else done += size_t(n);
    }
    if (ok) ok = ::fsync(fd) == 0;
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        *error = target + ": " + std::strerror(errno);
        ::unlink(temp.c_str());
        return false;
    }
    keptWaiting_ = true;
    return true;
}

void SqliteStore::TakeInWaiting() {
    const std::string waiting = WaitingPath(path_);
    struct stat st {};
    if (::stat(waiting.c_str(), &st) != 0) return;
    std::string text;
    {
        const int fd = ::open(waiting.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        char buf[65536];
        ssize_t n = 0;
        while (fd >= 0 && S_ISREG(st.st_mode) && (n = ::read(fd, buf, sizeof buf)) > 0) text.append(buf, size_t(n));
        if (fd >= 0) ::close(fd);
    }
    const size_t eol = text.find('\n');
    std::string why;
    std::optional<StoreContents> values;
    if (text.rfind(kWaitingHeader, 0) != 0 || eol == std::string::npos) why = "it is not what the game keeps there";
    else if (text.substr(kWaitingHeader.size(), eol - kWaitingHeader.size()) != Fingerprint(values_))
        why = "the save has changed since";
    else if (!(values = DecodeStore(std::string_view(text).substr(eol + 1), &why))) why = "it cannot be read: " + why;
    if (!values) {
        Log::Warning("preference store: " + waiting + " is dropped (" + why + ")");
        ::unlink(waiting.c_str());
        return;
    }
    StoreBatch batch{true, {}};
    for (auto& [key, value] : *values) batch.changes.emplace(key, std::move(value));
    StoreError error;
    sqlite3_busy_timeout(db_, 1000);
    const CommitResult result = Commit(batch, &error);
    sqlite3_busy_timeout(db_, 0);
    if (result != CommitResult::Done) {
        Log::Error("preference store: the steps kept in " + waiting + " cannot be saved yet (" + error.text +
                   "); they are tried again at the next start");
        return;
    }
    ::unlink(waiting.c_str());
    Log::Info("preference store: the steps that waited at the last quit are saved");
}

bool SqliteStore::Flush(std::string* error) {
    if (readOnly_) return true;
    // Batches are committed already; this folds the WAL into the main file.
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    if (error) *error = sqlite3_errmsg(db_);
    return false;
}

StoreError SqliteStore::CannotSave() const { return cannot_; }

// The file store of the desktop build (the browser keeps its own, see platform/web).
std::unique_ptr<StoreBackend> MakeSqliteStore(const std::string& path, SaveProblem* problem) {
    StoreError error;
    auto store = SqliteStore::Open(path, &error);
    if (problem) *problem = store ? store->CannotSave().problem : error.problem;
    if (!store) {
        std::replace(error.text.begin(), error.text.end(), '\n', ' ');  // one line in the log
        Log::Error("preference store \"" + path + "\" cannot be used (" + error.text +
                   "); play goes on in memory, nothing is saved, and the file is left as it is");
        return nullptr;
    }
    if (const StoreError why = store->CannotSave(); why.problem != SaveProblem::None) {
        const std::string line = "preference store \"" + path + "\": " + why.text +
                                 "; the saved game is played in memory and nothing is saved";
        // A second window is a normal thing to do; a file that cannot be written is not.
        if (why.problem == SaveProblem::Elsewhere) Log::Warning(line);
        else Log::Error(line);
    }
    return store;
}

bool PreferenceStore::OpenFile(const std::string& path) {
    SaveProblem problem = SaveProblem::None;
    auto store = MakeSqliteStore(path, &problem);
    const bool opened = store != nullptr;
    if (!store)
        store = std::make_unique<MemoryStore>(
            StoreContents{}, StoreError{problem == SaveProblem::NoRoom ? SaveProblem::NoRoom : SaveProblem::Refused,
                                        "the file " + path + " cannot be used"});
    SetBackend(std::move(store));
    // A disk that was full at start may have room later: the file is tried
    // again at the steps that write, and once it opens everything since is saved.
    if (problem == SaveProblem::NoRoom)
        RetryOpen([path]() -> std::unique_ptr<StoreBackend> {
            StoreError error;
            auto again = SqliteStore::Open(path, &error);
            if (!again || again->CannotSave().problem == SaveProblem::NoRoom) return nullptr;
            return again;
        });
    return opened;
}

}  // namespace tess
