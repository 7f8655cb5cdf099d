#include "platform/MemoryStore.h"

namespace tess {

std::optional<StoreValue> MemoryStore::Get(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemoryStore::Set(std::string_view key, const StoreValue& value) {
    auto it = values_.find(key);
    if (it == values_.end()) values_.emplace(std::string(key), value);
    else it->second = value;
}

void MemoryStore::Delete(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

std::vector<std::string> MemoryStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (auto& [k, v] : values_) keys.push_back(k);
    return keys;
}

}  // namespace tess
