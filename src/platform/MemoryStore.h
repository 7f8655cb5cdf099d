#pragma once
// The in-memory preference backend: tests, and the fallback when the file cannot be used.
#include <map>

#include "platform/PreferenceStore.h"

namespace tess {

class MemoryStore : public StoreBackend {
public:
    std::optional<StoreValue> Get(std::string_view key) const override;
    void Set(std::string_view key, const StoreValue& value) override;
    void Delete(std::string_view key) override;
    void DeleteAll() override { values_.clear(); }
    void Save() override {}
    std::vector<std::string> Keys() const override;

private:
    std::map<std::string, StoreValue, std::less<>> values_;
};

}  // namespace tess
