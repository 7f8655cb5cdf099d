#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/System.h"
#include "platform/sdl/SdlAudioBackend.h"

namespace tess {

std::unique_ptr<SdlPlatform> SdlPlatform::Start(Video video) {
    // Touch arrives as touch, not also as a synthetic mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
#ifdef __EMSCRIPTEN__
    // Keys go to the canvas only, not the whole page: a key in the page's
    // hidden board grid reaches the game once, through the grid, and Tab
    // still moves the focus.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
#endif
    // Offscreen pictures need no SDL subsystem at all: the software renderer
    // draws into memory, with no display, GL library or D-Bus session involved.
    if (video == Video::Window && SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Log::Error(std::string("sdl: cannot start the video: ") + SDL_GetError());
        return nullptr;
    }
    if (TTF_Init() != 0) {
        Log::Error(std::string("sdl: cannot start SDL_ttf: ") + TTF_GetError());
        SDL_Quit();
        return nullptr;
    }
    SystemInfo::SetLanguageProvider(&SdlPlatform::PreferredLanguage);
    return std::unique_ptr<SdlPlatform>(new SdlPlatform());
}

SdlPlatform::~SdlPlatform() {
    if (audio_) Audio::SetBackend(std::make_unique<NullAudioBackend>());
    SystemInfo::SetLanguageProvider(nullptr);
    TTF_Quit();
    SDL_Quit();
}

void SdlPlatform::StartAudio() {
    if (auto backend = SdlAudioBackend::Open()) {
        Audio::SetBackend(std::move(backend));
        audio_ = true;
    }
}

std::string SdlPlatform::PrefPath() {
    char* path = SDL_GetPrefPath("Tessaroo", "tessaroo");
    if (!path) return {};
    std::string result = path;
    SDL_free(path);
    return result;
}

namespace {
SdlPlatform::CommandHandler& CommandSlot() {
    static SdlPlatform::CommandHandler handler;
    return handler;
}
}  // namespace

void SdlPlatform::SetCommands(CommandHandler handler) { CommandSlot() = std::move(handler); }
const SdlPlatform::CommandHandler& SdlPlatform::Commands() { return CommandSlot(); }

std::string SdlPlatform::PreferredLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return {};
    std::string tag;
    if (locales[0].language) {
        tag = locales[0].language;
        if (locales[0].country) tag += std::string("-") + locales[0].country;
    }
    SDL_free(locales);
    for (char& c : tag) c = char(std::tolower(static_cast<unsigned char>(c)));
    return tag;
}

std::optional<std::string> SdlPlatform::ReadTextFile(const std::string& path, size_t maxBytes, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        *error = "not a file";
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > maxBytes) {
        *error = ec ? ec.message() : "larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) {
        *error = "cannot be read";
        return std::nullopt;
    }
    return text.str();
}

}  // namespace tess
