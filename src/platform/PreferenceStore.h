#pragma once
// The persistent key-value store of 32-bit integers, floats and strings.
// Reading a missing key, or a key stored as another kind, gives the default.
// The SQLite backend commits every write at once (WAL); a store that cannot be
// opened or is corrupt is logged as an error and play goes on in memory.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tess {

using StoreValue = std::variant<int32_t, float, std::string>;

class StoreBackend {
public:
    virtual ~StoreBackend() = default;
    virtual std::optional<StoreValue> Get(std::string_view key) const = 0;
    virtual void Set(std::string_view key, const StoreValue& value) = 0;
    virtual void Delete(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Save() = 0;
    virtual std::vector<std::string> Keys() const = 0;  // sorted; for tools and tests
};

std::unique_ptr<StoreBackend> MakeMemoryStore();
// Opens (creating if needed) the SQLite file. On failure logs an error line and
// returns nullptr.
std::unique_ptr<StoreBackend> MakeSqliteStore(const std::string& path);

class PreferenceStore {
public:
    // Installs a backend for the whole process (the game opens the file once at start).
    static void SetBackend(std::unique_ptr<StoreBackend> backend);
    // Opens the file store at path, or falls back to memory with an error line; true when the file is used.
    static bool OpenFile(const std::string& path);
    static void UseMemory();
    static StoreBackend& Backend();

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
};

}  // namespace tess
