// What the desktop build does its own way (the browser's is in platform/web):
// the main loop blocks in a loop of its own, the store is an SQLite file, and
// screenshots are PNG files through SDL_image.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/System.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/sdl/SdlWindow.h"

namespace tess {

int SdlWindow::Run(Runtime& runtime) {
    if (!window_) return 0;  // an offscreen picture has no events to wait for
    return RunBlocking(runtime);
}

void SdlPlatform::OpenStore(const std::string& dataDir) {
    const std::string dir = dataDir.empty() ? PrefPath() : dataDir;
    if (dir.empty()) {
        Log::Error("store: no user data folder, this game is not saved");
        PreferenceStore::UseMemory();
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) Log::Error("store: cannot make the folder " + dir + ": " + ec.message());
    PreferenceStore::OpenFile((std::filesystem::path(dir) / "tessaroo.db").string());
}

// Checked to the close: a full disk often fails only when the last buffer is
// written. A half-written regular file is removed.
bool WritePngFile(SDL_Surface* surface, const std::string& path) {
    SDL_RWops* out = SDL_RWFromFile(path.c_str(), "wb");
    if (!out) return false;
    const bool written = IMG_SavePNG_RW(surface, out, 0) == 0;
    const std::string writeError = written ? "" : SDL_GetError();
    const bool closed = SDL_RWclose(out) == 0;
    if (written && closed) return true;
    if (!written) SDL_SetError("%s", writeError.c_str());
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
    return false;
}

std::string SdlPlatform::ScreenshotDir(const std::string& dataDir) { return dataDir.empty() ? PrefPath() : dataDir; }

}  // namespace tess
