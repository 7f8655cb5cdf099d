#pragma once
// The browser's store: the same keys and values as the desktop file, kept as
// one text (StoreText) under one localStorage item. localStorage is written
// synchronously and kept across visits; every change rewrites the item in one
// setItem, so a step is stored whole or not at all. Reads come from memory.
// Storage that is refused (private browsing, blocked cookies) or full is
// logged and play goes on in memory.
#include <memory>
#include <string>

#include "platform/MemoryStore.h"
#include "platform/StoreText.h"

namespace tess {

class WebStore : public StoreBackend {
public:
    // The stored game, or nullptr with the reason in *error when the browser
    // refuses storage or the item holds something this code did not write
    // (it is then left as it is).
    static std::unique_ptr<WebStore> Open(std::string* error);

    std::optional<StoreValue> Get(std::string_view key) const override { return values_.Get(key); }
    void Set(std::string_view key, const StoreValue& value) override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;
    std::vector<std::string> Keys() const override { return values_.Keys(); }

private:
    WebStore() = default;
    void Commit();
    StoreMap Contents() const;

    MemoryStore values_;
    bool failing_ = false;
};

}  // namespace tess
