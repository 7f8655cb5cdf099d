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
        store->values_ = std::move(*values);
    }
    return store;
}

bool WebStore::Commit(const StoreBatch& batch, std::string* error) {
    StoreContents next = values_;
    batch.ApplyTo(next);
    if (!tess_storage_write(kItem, EncodeStore(next).c_str())) {
        if (error) *error = "the browser's storage is full or refused";
        return false;
    }
    values_ = std::move(next);
    return true;
}

}  // namespace tess
