/*
 * Holds the process-wide state behind the quit flag, the language lookup and the device requests.
 * The language is worked out afresh on each call: the override comes first, then the installed
 * provider, then the environment, then "en". Device requests are recorded before they go to the
 * host, and a host may leave either callback null.
 */
#include "platform/System.h"

#include <cctype>
#include <cstdlib>

namespace tess {

namespace {
bool quitRequested = false;
std::string languageOverride;
std::string (*languageProvider)() = nullptr;
Device::Host deviceHost;

// "pt_BR.UTF-8" -> "pt-br", "zh_CN" -> "zh-cn", "C"/"POSIX"/"" -> "".
std::string NormaliseLocale(std::string_view raw) {
    // Drops the encoding, the modifier and later list entries: "de_DE@euro" ends as "de-de".
    raw = raw.substr(0, raw.find_first_of(".@:"));
    if (raw == "C" || raw == "POSIX") return {};
    std::string tag;
    for (char ch : raw) tag += ch == '_' ? '-' : char(std::tolower(static_cast<unsigned char>(ch)));
    return tag;
}

std::string FromEnvironment() {
    // POSIX precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset, but "C" ends the search: LC_ALL=C gives "" even when
        // LANG names a language.
        if (value && *value) return NormaliseLocale(value);
    }
    return {};
}
}  // namespace

void Application::Quit() { quitRequested = true; }
bool Application::QuitRequested() { return quitRequested; }
void Application::ClearQuit() { quitRequested = false; }

std::string SystemInfo::Language() {
    if (!languageOverride.empty()) return NormaliseLocale(languageOverride);
    if (languageProvider) {
        std::string tag = NormaliseLocale(languageProvider());
        if (!tag.empty()) return tag;
    }
    std::string tag = FromEnvironment();
    return tag.empty() ? "en" : tag;
}

void SystemInfo::SetLanguageOverride(std::string tag) { languageOverride = std::move(tag); }

void SystemInfo::SetLanguageProvider(std::string (*provider)()) { languageProvider = provider; }

// A colour asked before the host came (the scene starts before the loop) is handed on.
void Device::SetHost(Host host) {
    deviceHost = host;
    // Only the latest colour is replayed; earlier vibrations are not.
    if (deviceHost.pageColor && !pageColors.empty()) deviceHost.pageColor(pageColors.back());
}

void Device::SetPageColor(Color color) {
    pageColors.push_back(color);
    if (deviceHost.pageColor) deviceHost.pageColor(color);
}

void Device::Vibrate(int milliseconds) {
    // Dropped before recording, so vibrations holds positive durations from this call.
    if (milliseconds <= 0) return;
    vibrations.push_back(milliseconds);
    if (deviceHost.vibrate) deviceHost.vibrate(milliseconds);
}

}  // namespace tess
