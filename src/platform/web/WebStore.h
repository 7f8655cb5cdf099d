#pragma once
// The browser's store: the same keys and values as the desktop file, kept as
// one text (StoreText) under one localStorage item. localStorage is written
// synchronously and kept across visits; every change rewrites the item in one
// setItem, so a step is stored whole or not at all. Reads come from memory.
//
// One copy of the game writes: the one the player sees (tabs of the site, the
// installed app beside a tab). A copy starts as a non-owner and takes the
// save when it is shown (a Web Lock, taken from any other copy, or where
// there are no Web Locks an owner mark that the others hear of through the
// storage event); until then its writes wait, and once another copy has
// taken the save they fail (the notice says the game is open elsewhere).
// Storage that throws on reading, is refused or full is logged and play goes
// on in memory; a full store is tried again at every step.
#include <memory>
#include <string>

#include "platform/PreferenceStore.h"
#include "platform/StoreText.h"

namespace tess {

class WebStore : public StoreBackend {
public:
    // The stored game, or nullptr with the reason in *error when the browser's
    // storage cannot be read or the item holds something this code did not
    // write (it is then left as it is).
    static std::unique_ptr<WebStore> Open(StoreError* error);
    // Starts listening for the page being shown and for other copies taking
    // the save; asks the browser to keep the storage. Once per page.
    static void WatchOwnership();

    StoreContents Load() const override { return values_; }
    // The batch applied to a copy and written in one setItem: kept only when
    // this copy owns the save and the browser took it.
    CommitResult Commit(const StoreBatch& batch, StoreError* error) override;
    // Whether the item is no longer what this copy last read or wrote: another
    // copy saved since, and this one must read the game again before it writes.
    bool ChangedElsewhere() const;

private:
    WebStore() = default;
    StoreContents values_;
    std::string text_;  // the item as this copy last read or wrote it
    bool hadItem_ = false;
};

}  // namespace tess
