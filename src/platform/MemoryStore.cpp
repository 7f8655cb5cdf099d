#include "platform/MemoryStore.h"

namespace tess {

MemoryStore::MemoryStore(StoreContents initial, std::string cannotSave)
    : values_(std::move(initial)), cannotSave_(std::move(cannotSave)) {}

bool MemoryStore::Commit(const StoreBatch& batch, std::string* error) {
    if (!cannotSave_.empty() || failing_) {
        if (error) *error = cannotSave_.empty() ? "the store is told to fail" : cannotSave_;
        return false;
    }
    if (batch.clearFirst) values_.clear();
    for (const auto& [key, value] : batch.changes) {
        if (value) values_.insert_or_assign(key, *value);
        else if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
    }
    return true;
}

}  // namespace tess
