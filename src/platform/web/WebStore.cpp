#include "platform/web/WebStore.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform/Log.h"
#include "platform/StoreText.h"

namespace tess {

namespace {

constexpr const char* kItem = "tessaroo";

// 1 when localStorage takes a write, 0 when the browser refuses it.
EM_JS(int, tess_storage_usable, (), {
    try {
        var probe = 'tessaroo-probe';
        window.localStorage.setItem(probe, '1');
        window.localStorage.removeItem(probe);
        return 1;
    } catch (e) {
        return 0;
    }
});

// The item as a malloc'd UTF-8 string, or null when there is none.
EM_JS(char*, tess_storage_read, (const char* item), {
    var v = window.localStorage.getItem(UTF8ToString(item));
    if (v === null) return 0;
    var n = lengthBytesUTF8(v) + 1;
    var p = _malloc(n);
    stringToUTF8(v, p, n);
    return p;
});

// 1 when stored; 0 when the browser refused (quota exceeded, storage blocked).
EM_JS(int, tess_storage_write, (const char* item, const char* text), {
    try {
        window.localStorage.setItem(UTF8ToString(item), UTF8ToString(text));
        return 1;
    } catch (e) {
        return 0;
    }
});

}  // namespace

std::unique_ptr<WebStore> WebStore::Open(std::string* error) {
    if (!tess_storage_usable()) {
        *error = "the browser refuses local storage (private browsing or blocked site data)";
        return nullptr;
    }
    std::unique_ptr<WebStore> store(new WebStore());
    if (char* text = tess_storage_read(kItem)) {
        std::string why;
        auto values = DecodeStore(text, &why);
        std::free(text);
        if (!values) {
            *error = "the saved game cannot be read: " + why;
            return nullptr;
        }
        for (auto& [key, value] : *values) store->values_.Set(key, value);
    }
    return store;
}

void WebStore::Set(std::string_view key, const StoreValue& value) {
    values_.Set(key, value);
    Commit();
}

void WebStore::Delete(std::string_view key) {
    values_.Delete(key);
    Commit();
}

void WebStore::DeleteAll() {
    values_.DeleteAll();
    Commit();
}

void WebStore::Save() { Commit(); }

StoreMap WebStore::Contents() const {
    StoreMap all;
    for (const std::string& key : values_.Keys()) all.emplace(key, *values_.Get(key));
    return all;
}

void WebStore::Commit() {
    const bool ok = tess_storage_write(kItem, EncodeStore(Contents()).c_str()) != 0;
    if (!ok && !failing_) Log::Error("store: the browser's storage is full or refused; play goes on, unsaved");
    if (ok && failing_) Log::Info("store: the browser's storage takes writes again");
    failing_ = !ok;
}

}  // namespace tess
