#include "platform/MemoryStore.h"

namespace tess {

MemoryStore::MemoryStore(StoreContents initial, std::string cannotSave)
    : values_(std::move(initial)), cannotSave_(std::move(cannotSave)) {}

bool MemoryStore::Commit(const StoreBatch& batch, std::string* error) {
    if (!cannotSave_.empty() || failing_) {
        if (error) *error = cannotSave_.empty() ? "the store is told to fail" : cannotSave_;
        return false;
    }
    batch.ApplyTo(values_);
    return true;
}

}  // namespace tess
