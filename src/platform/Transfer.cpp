/*
 * Passes text out of and into the game through installed callbacks, with a clipboard and a file
 * map in memory for those that are not set. Incoming text goes through Deliver or DeliverTooLarge
 * to Hand, which calls the open handler inside a store transaction.
 */
#include "platform/Transfer.h"

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Scene.h"

namespace tess {

namespace {
// Each callback is tested on its own, so a partly filled backend uses memory for the rest.
Transfer::Backend gBackend;
std::function<void(const std::string&, bool)> gOpen;
std::string gClipboard;
std::map<std::string, std::string> gFiles;
std::string gShareBase;
// State added above must be cleared here too.
const bool reset = OnProcessReset([] {
    gBackend = {};
    gOpen = nullptr;
    gClipboard.clear();
    gFiles.clear();
    gShareBase.clear();
});
}  // namespace

void Transfer::SetBackend(Backend backend) { gBackend = std::move(backend); }

void Transfer::Copy(const std::string& text) {
    if (gBackend.copy) gBackend.copy(text);
    else gClipboard = text;
}

bool Transfer::Share(const std::string& text) {
    // A share that returns false also falls through to Copy.
    if (gBackend.share && gBackend.share(text)) return true;
    Copy(text);
    return false;
}

void Transfer::RequestPaste() {
    // From memory, the open handler runs before this call returns, even for an empty clipboard.
    if (gBackend.requestPaste) gBackend.requestPaste();
    else Deliver(gClipboard);
}

std::string Transfer::SaveFile(const std::string& name, const std::string& text) {
    if (gBackend.saveFile) return gBackend.saveFile(name, text);
    gFiles[name] = text;
    return name;
}

bool Transfer::PickFile(const std::string& namePrefix) {
    if (gBackend.pickFile) return gBackend.pickFile(namePrefix);
    // The newest (last by name) saved file of that kind.
    for (auto it = gFiles.rbegin(); it != gFiles.rend(); ++it)
        if (it->first.rfind(namePrefix, 0) == 0) {
            Deliver(it->second);
            return true;
        }
    return false;
}

void Transfer::SetShareBase(std::string base) { gShareBase = std::move(base); }
const std::string& Transfer::ShareBase() { return gShareBase; }

void Transfer::SetOpenHandler(std::function<void(const std::string&, bool)> handler) { gOpen = std::move(handler); }

namespace {
void Hand(const std::string& text, bool tooLarge) {
    // It may come outside any input event (the page, a dropped file, --open):
    // what it starts is still one step of the store.
    PreferenceStore::Transaction step;
    if (gOpen) gOpen(text, tooLarge);
    else Log::Info("transfer: text came in with nothing to open it");
}
}  // namespace

void Transfer::Deliver(const std::string& text) {
    // Exactly kMaxIncoming bytes still pass whole; one more and only the first 64 go on.
    if (text.size() > kMaxIncoming) return Hand(text.substr(0, 64), true);
    Hand(text, false);
}

void Transfer::DeliverTooLarge(const std::string& head) { Hand(head.substr(0, 64), true); }

const std::string& Transfer::MemoryClipboard() { return gClipboard; }
const std::map<std::string, std::string>& Transfer::MemoryFiles() { return gFiles; }

}  // namespace tess
