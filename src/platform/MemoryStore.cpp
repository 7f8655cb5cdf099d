/*
 * Keeps the preferences in a map that a commit updates with the whole batch or, when told to fail,
 * leaves untouched.
 */
#include "platform/MemoryStore.h"

namespace tess {

MemoryStore::MemoryStore(StoreContents initial, StoreError cannotSave)
    : values_(std::move(initial)), cannotSave_(std::move(cannotSave)) {}

CommitResult MemoryStore::Commit(const StoreBatch& batch, StoreError* error) {
    if (cannotSave_.problem != SaveProblem::None || failing_) {
        // The reason given at construction wins over the one from SetFailing.
        if (error)
            *error = cannotSave_.problem != SaveProblem::None ? cannotSave_
                                                              : StoreError{SaveProblem::Failed, "the store is told to fail"};
        return CommitResult::Failed;
    }
    batch.ApplyTo(values_);
    return CommitResult::Done;
}

}  // namespace tess
