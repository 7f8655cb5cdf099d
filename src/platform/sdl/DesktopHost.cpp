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

bool WritePngFile(SDL_Surface* surface, const std::string& path) { return IMG_SavePNG(surface, path.c_str()) == 0; }

std::string SdlPlatform::ScreenshotDir(const std::string& dataDir) { return dataDir.empty() ? PrefPath() : dataDir; }

}  // namespace tess
