#pragma once
// The persistent key-value store of 32-bit integers, floats and strings.
// Reading a missing key, or a key stored as another kind, gives the default.
//
// The values the game reads live here, in memory; a backend only makes them
// last. Writes are grouped in steps: every write made while a Transaction is
// alive (the runtime opens one around each input event, each frame and each
// scene load) reaches the backend as one batch when the outermost Transaction
// ends, all of it or none of it. A write outside any Transaction is a step of
// its own.
//
// When a batch cannot be written the backend has rolled it back, so the disk
// still holds the last whole step; the game plays on from memory, SaveFailing()
// turns true (one error line), and the next step writes the whole state as one
// batch. The first batch that succeeds again ends the failure (one info line).
// A batch the backend cannot take at once (another program holds the file's
// lock) stays pending and joins the next step; nothing waits on the main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tess {

using StoreValue = std::variant<int32_t, float, std::string>;
using StoreContents = std::map<std::string, StoreValue, std::less<>>;

// One step's changes, handed to a backend to write as one transaction.
struct StoreBatch {
    bool clearFirst = false;  // delete every stored key before applying the changes
    std::map<std::string, std::optional<StoreValue>, std::less<>> changes;  // nullopt deletes the key
    bool Empty() const { return !clearFirst && changes.empty(); }
    // What the values are once this batch has been committed over them.
    void ApplyTo(StoreContents& values) const;
};

// Why saving fails, as the player is told.
enum class SaveProblem {
    None,
    Failed,     // a write failed (a disk error, a store told to fail)
    NoRoom,     // the disk or the browser's storage is full
    Refused,    // the file is read-only or unusable, the browser refuses storage
    Elsewhere,  // the game is open in another window, which keeps the save
    NoLock,     // no lock can keep a second copy out: the save is only read
};

struct StoreError {
    SaveProblem problem = SaveProblem::Failed;
    std::string text;  // one line for the log
};

enum class CommitResult {
    Done,
    Later,   // not taken now (the file is locked by someone else): offered again with the next step
    Failed,  // rolled back; *error says why
};

// What a storage backend provides (SQLite file, memory, browser storage).
// Called on the main thread only.
class StoreBackend {
public:
    virtual ~StoreBackend() = default;
    // Every value held, read when the backend is installed (and by tests that
    // simulate a new process).
    virtual StoreContents Load() const = 0;
    // Writes the batch as one transaction: the whole batch, or on any failure
    // nothing (the backend rolls back what it began). Failed, with the reason
    // in *error; the same changes are offered again later.
    virtual CommitResult Commit(const StoreBatch& batch, StoreError* error) = 0;
    // Makes committed batches durable where the backend defers that (at
    // minimise and quit). False, with a reason, when it failed.
    virtual bool Flush(std::string* /*error*/) { return true; }
    // Commit for a batch that waited, at minimise and quit: a backend may wait
    // a moment for a lock here, where no frame is kept waiting.
    virtual CommitResult CommitWaiting(const StoreBatch& batch, StoreError* error) { return Commit(batch, error); }
    // At quit, when CommitWaiting still found the store busy: keeps the whole
    // state where the next start of the game takes it in. False where the
    // backend cannot (with a reason).
    virtual bool KeepForNextStart(const StoreContents& /*whole*/, std::string* error) {
        if (error) *error = "this store keeps nothing for the next start";
        return false;
    }
    // Why this backend can never save (opened read-only, a stand-in for an
    // unusable file, another window owns the save); problem None for a backend that can.
    virtual StoreError CannotSave() const { return {SaveProblem::None, {}}; }
};

class MemoryStore;  // platform/MemoryStore.h

std::unique_ptr<StoreBackend> MakeMemoryStore(StoreContents initial = {});
// Opens (creating if needed) the SQLite file. A file that can be read but not
// written, or whose folder another running game owns, opens read-only
// (CannotSave says so). On failure logs an error line and returns nullptr.
// *problem (when given) is why the file cannot be saved to, None when it can.
std::unique_ptr<StoreBackend> MakeSqliteStore(const std::string& path, SaveProblem* problem = nullptr);

class PreferenceStore {
public:
    // Installs a backend for the whole process and reads its values; any step
    // still open is dropped with the old backend.
    static void SetBackend(std::unique_ptr<StoreBackend> backend);
    // Opens the file store at path; when it cannot be used, play goes on from
    // memory with nothing saved (error line, SaveFailing). True when the file is used.
    // A file that a full disk keeps from opening is opened again (RetryOpen).
    static bool OpenFile(const std::string& path);
    // While saving fails, each step that writes (and Save) calls reopen; the
    // first backend it gives replaces the current one and is handed the whole
    // state. Dropped with the backend (SetBackend).
    static void RetryOpen(std::function<std::unique_ptr<StoreBackend>()> reopen);
    static void UseMemory();
    static StoreBackend& Backend();
    // The installed backend when it is the in-memory one, else nullptr.
    static MemoryStore* Memory();

    static std::optional<StoreValue> Get(std::string_view key);
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    // An integer clamped to [min, max]: what a damaged or hand-edited store
    // holds never reaches arithmetic unchecked (an info line when clamped).
    static int32_t GetIntIn(std::string_view key, int32_t defaultValue, int32_t min, int32_t max);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static std::vector<std::string> Keys();  // sorted
    // Writes what is not written yet (outside a step) and flushes the backend.
    static void Save();

    // True while a step is open: writes made now are committed at its end.
    static bool InStep();
    // Called when the outermost step is about to commit (and by Save()): what
    // a writer has kept for the end of the step joins it there. Returns an id
    // for RemoveStepEnd.
    static int OnStepEnd(std::function<void()> writer);
    static void RemoveStepEnd(int id);

    // One step's writes, committed together when the outermost one ends.
    class Transaction {
    public:
        Transaction();
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
    };

    // True from a failed commit until a commit succeeds again.
    static bool SaveFailing();
    // What the current failure is (None while saving works).
    static SaveProblem Problem();
    // Counts the failures: raised each time saving goes from working to failing.
    static int FailureCount();

    // Test hook: the process ends at once (_exit(137), no clean-up) inside the
    // nth call that writes or deletes a key, after the write, before it
    // returns. Counted from this call; 0 turns it off.
    static void ExitAfterWrites(long long n);
    // The calls that wrote or deleted a key since the process began.
    static long long WriteCount();
};

}  // namespace tess
