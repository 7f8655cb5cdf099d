#include "platform/PreferenceStore.h"

#include <unistd.h>

#include <algorithm>

#include "platform/Log.h"
#include "platform/MemoryStore.h"

namespace tess {

std::unique_ptr<StoreBackend> MakeMemoryStore(StoreContents initial) {
    return std::make_unique<MemoryStore>(std::move(initial));
}

void StoreBatch::ApplyTo(StoreContents& values) const {
    if (clearFirst) values.clear();
    for (const auto& [key, value] : changes) {
        if (value)
            values.insert_or_assign(key, *value);
        else if (auto it = values.find(key); it != values.end())
            values.erase(it);
    }
}

namespace {

std::string OneLine(std::string s) {
    std::replace(s.begin(), s.end(), '\n', ' ');
    return s;
}

struct Store {
    std::unique_ptr<StoreBackend> backend = MakeMemoryStore();
    StoreContents values;  // what the game reads
    StoreBatch pending;    // written in memory, not yet committed
    int depth = 0;         // open transactions
    bool failing = false;
    SaveProblem problem = SaveProblem::None;
    bool later = false;   // the last batch was put off (logged once)
    bool waited = false;  // a patient commit found the store still busy: no second wait
    bool patient = false;  // the next commit may wait for a busy store (Save)
    bool rewriteAll = false;  // after a failure the next batch is the whole state
    std::function<std::unique_ptr<StoreBackend>()> reopen;  // a backend that may open later (RetryOpen)
    bool wrote = false;       // a key changed since reopen was last tried
    int failures = 0;
    long long writes = 0;
    long long exitAfter = 0;
    std::map<int, std::function<void()>> stepEnd;  // writers run as a step closes
    int nextStepEnd = 1;
};

Store& S() {
    static Store store;
    return store;
}

void MarkFailing(SaveProblem problem) {
    Store& s = S();
    if (!s.failing) ++s.failures;
    s.failing = true;
    s.problem = problem;
    s.rewriteAll = true;
    s.pending = {};
}

// Hands what this step changed to the backend as one batch; patient when
// steps have waited and the app is going away (Save).
void CommitPending() {
    Store& s = S();
    if (s.reopen && s.failing && (s.wrote || s.patient)) {
        s.wrote = false;
        if (auto fresh = s.reopen()) {
            s.reopen = {};
            s.backend = std::move(fresh);
            s.rewriteAll = true;  // the disk has none of what was played since the start
            Log::Info("preference store: the file can be opened now; the whole game is saved");
        }
    }
    if (s.pending.Empty() && !s.rewriteAll) return;
    StoreBatch whole;
    if (s.rewriteAll) {
        whole.clearFirst = true;
        for (const auto& [key, value] : s.values) whole.changes.emplace(key, value);
    }
    const StoreBatch& batch = s.rewriteAll ? whole : s.pending;
    StoreError error;
    switch (s.patient ? s.backend->CommitWaiting(batch, &error) : s.backend->Commit(batch, &error)) {
        case CommitResult::Done:
            if (s.failing) Log::Info("preference store: saving works again; the whole game is saved");
            else if (s.later) Log::Info("preference store: the steps that waited are saved");
            s.failing = false;
            s.later = false;
            s.waited = false;
            s.problem = SaveProblem::None;
            s.rewriteAll = false;
            s.pending = {};
            return;
        case CommitResult::Later:
            // The pending changes stay and join the next step's.
            if (!s.later && !s.failing)
                Log::Info("preference store: a step waits (" + OneLine(error.text) + "); it is saved with a later one");
            s.later = true;
            return;
        case CommitResult::Failed:
            break;
    }
    if (!s.failing)
        Log::Error("preference store: cannot save (" + OneLine(error.text) +
                   "); play goes on from memory and the whole state is saved again at the next step");
    MarkFailing(error.problem);
}

// A write: recorded for the step, committed at once outside a step.
void Wrote(std::string_view key, std::optional<StoreValue> value) {
    Store& s = S();
    s.wrote = true;
    if (!s.rewriteAll) s.pending.changes.insert_or_assign(std::string(key), std::move(value));
    if (s.depth == 0) CommitPending();
    if (++s.writes == s.exitAfter) _exit(137);
}

void RunStepEnd() {
    std::vector<std::function<void()>> writers;
    for (const auto& [id, fn] : S().stepEnd) writers.push_back(fn);
    for (auto& fn : writers) fn();
}

template <class T> const T* As(const std::optional<StoreValue>& v) { return v ? std::get_if<T>(&*v) : nullptr; }

}  // namespace


void PreferenceStore::SetBackend(std::unique_ptr<StoreBackend> backend) {
    Store& s = S();
    s.backend = backend ? std::move(backend) : MakeMemoryStore();
    s.values = s.backend->Load();
    s.pending = {};
    s.failing = false;
    s.later = false;
    s.waited = false;
    s.problem = SaveProblem::None;
    s.rewriteAll = false;
    s.reopen = {};
    s.wrote = false;
    if (const StoreError why = s.backend->CannotSave(); why.problem != SaveProblem::None) MarkFailing(why.problem);
}

void PreferenceStore::RetryOpen(std::function<std::unique_ptr<StoreBackend>()> reopen) {
    S().reopen = std::move(reopen);
    S().wrote = false;
}

void PreferenceStore::UseMemory() { SetBackend(MakeMemoryStore()); }

StoreBackend& PreferenceStore::Backend() { return *S().backend; }

MemoryStore* PreferenceStore::Memory() { return dynamic_cast<MemoryStore*>(S().backend.get()); }

std::optional<StoreValue> PreferenceStore::Get(std::string_view key) {
    const auto& values = S().values;
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) {
    auto v = Get(key);
    const int32_t* i = As<int32_t>(v);
    return i ? *i : defaultValue;
}

int32_t PreferenceStore::GetIntIn(std::string_view key, int32_t defaultValue, int32_t min, int32_t max) {
    const int32_t v = GetInt(key, defaultValue);
    if (v >= min && v <= max) return v;
    const int32_t clamped = v < min ? min : max;
    Log::Info("preference store: \"" + std::string(key) + "\" holds " + std::to_string(v) + "; read as " +
              std::to_string(clamped));
    return clamped;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) {
    auto v = Get(key);
    const float* f = As<float>(v);
    return f ? *f : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    auto v = Get(key);
    const std::string* s = As<std::string>(v);
    return s ? *s : std::string(defaultValue);
}

namespace {
void Put(std::string_view key, StoreValue value) {
    S().values.insert_or_assign(std::string(key), value);
    Wrote(key, std::move(value));
}
}  // namespace

void PreferenceStore::SetInt(std::string_view key, int32_t value) { Put(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool PreferenceStore::HasKey(std::string_view key) { return S().values.find(key) != S().values.end(); }

void PreferenceStore::DeleteKey(std::string_view key) {
    auto& values = S().values;
    if (auto it = values.find(key); it != values.end()) values.erase(it);
    Wrote(key, std::nullopt);
}

void PreferenceStore::DeleteAll() {
    Store& s = S();
    s.values.clear();
    s.wrote = true;
    if (!s.rewriteAll) s.pending = StoreBatch{true, {}};
    if (s.depth == 0) CommitPending();
    if (++s.writes == s.exitAfter) _exit(137);
}

std::vector<std::string> PreferenceStore::Keys() {
    std::vector<std::string> keys;
    keys.reserve(S().values.size());
    for (const auto& [k, v] : S().values) keys.push_back(k);
    return keys;
}

void PreferenceStore::Save() {
    Store& s = S();
    // What the writers kept is one step of its own; a step in progress is never cut in two.
    // Steps that waited for a busy store get one patient try here.
    s.patient = s.later && !s.waited;
    if (s.depth == 0) Transaction{};
    if (s.patient && s.later) {
        s.waited = true;
        // The app may be going away: what waited must not go with it.
        std::string keepError;
        if (s.backend->KeepForNextStart(s.values, &keepError))
            Log::Warning("preference store: the store stays busy; the steps that waited are kept for the next start");
        else
            Log::Warning("preference store: the steps that waited are not saved yet (the store stays busy; " +
                         OneLine(keepError) + ")");
    }
    s.patient = false;
    std::string error;
    // Committed steps are in the file already; a failed flush only delays folding them in.
    if (!s.backend->Flush(&error)) Log::Error("preference store: cannot flush (" + OneLine(error) + ")");
}

PreferenceStore::Transaction::Transaction() { ++S().depth; }

PreferenceStore::Transaction::~Transaction() {
    Store& s = S();
    // The writers' kept changes join the step before it commits.
    if (s.depth == 1) RunStepEnd();
    if (--s.depth == 0) CommitPending();
}

bool PreferenceStore::InStep() { return S().depth > 0; }

int PreferenceStore::OnStepEnd(std::function<void()> writer) {
    Store& s = S();
    const int id = s.nextStepEnd++;
    s.stepEnd.emplace(id, std::move(writer));
    return id;
}

void PreferenceStore::RemoveStepEnd(int id) { S().stepEnd.erase(id); }

bool PreferenceStore::SaveFailing() { return S().failing; }
SaveProblem PreferenceStore::Problem() { return S().problem; }
int PreferenceStore::FailureCount() { return S().failures; }

void PreferenceStore::ExitAfterWrites(long long n) { S().exitAfter = n > 0 ? S().writes + n : 0; }
long long PreferenceStore::WriteCount() { return S().writes; }

}  // namespace tess
