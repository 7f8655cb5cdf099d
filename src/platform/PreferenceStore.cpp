#include "platform/PreferenceStore.h"

#include "platform/Log.h"
#include "platform/MemoryStore.h"

namespace tess {

std::unique_ptr<StoreBackend> MakeMemoryStore() { return std::make_unique<MemoryStore>(); }

namespace {
std::unique_ptr<StoreBackend>& Current() {
    static std::unique_ptr<StoreBackend> backend = MakeMemoryStore();
    return backend;
}
}  // namespace

void PreferenceStore::SetBackend(std::unique_ptr<StoreBackend> backend) {
    Current() = backend ? std::move(backend) : MakeMemoryStore();
}

void PreferenceStore::UseMemory() { SetBackend(MakeMemoryStore()); }

StoreBackend& PreferenceStore::Backend() { return *Current(); }

namespace {
template <class T> const T* As(const std::optional<StoreValue>& v) { return v ? std::get_if<T>(&*v) : nullptr; }
}  // namespace

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) {
    auto v = Backend().Get(key);
    const int32_t* i = As<int32_t>(v);
    return i ? *i : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) {
    auto v = Backend().Get(key);
    const float* f = As<float>(v);
    return f ? *f : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    auto v = Backend().Get(key);
    const std::string* s = As<std::string>(v);
    return s ? *s : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) { Backend().Set(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Backend().Set(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Backend().Set(key, std::string(value));
}
bool PreferenceStore::HasKey(std::string_view key) { return Backend().Get(key).has_value(); }
void PreferenceStore::DeleteKey(std::string_view key) { Backend().Delete(key); }
void PreferenceStore::DeleteAll() { Backend().DeleteAll(); }
void PreferenceStore::Save() { Backend().Save(); }

}  // namespace tess
