#pragma once
// The in-memory preference backend: tests, headless runs, and the stand-in for
// a file that cannot be used (created with a reason; every commit then fails
// with it, so the player hears that nothing is saved).
#include "platform/PreferenceStore.h"

namespace tess {

class MemoryStore : public StoreBackend {
public:
    explicit MemoryStore(StoreContents initial = {}, StoreError cannotSave = {SaveProblem::None, {}});
    StoreContents Load() const override { return values_; }
    CommitResult Commit(const StoreBatch& batch, StoreError* error) override;
    StoreError CannotSave() const override { return cannotSave_; }
    // Test hook: while set, every commit fails as on a full disk.
    void SetFailing(bool failing) { failing_ = failing; }

private:
    StoreContents values_;
    StoreError cannotSave_;
    bool failing_ = false;
};

}  // namespace tess
