#pragma once
// The browser's store: the same keys and values as the desktop file, kept as
// one text (StoreText) under one localStorage item. localStorage is written
// synchronously and kept across visits; every change rewrites the item in one
// setItem, so a step is stored whole or not at all. Reads come from memory.
// Storage that is refused (private browsing, blocked cookies) or full is
// logged and play goes on in memory.
#include <memory>
#include <string>

#include "platform/PreferenceStore.h"
#include "platform/StoreText.h"

namespace tess {

class WebStore : public StoreBackend {
public:
    // The stored game, or nullptr with the reason in *error when the browser
    // refuses storage or the item holds something this code did not write
    // (it is then left as it is).
    static std::unique_ptr<WebStore> Open(std::string* error);

    StoreContents Load() const override { return values_; }
    // The batch applied to a copy and written in one setItem: kept only when
    // the browser took it.
    bool Commit(const StoreBatch& batch, std::string* error) override;

private:
    WebStore() = default;
    StoreContents values_;
};

}  // namespace tess
