// What the browser build does its own way (the desktop's is in
// platform/sdl/DesktopHost.cpp): the main loop is the page's animation frame,
// the store is local storage, a hidden page pauses and saves at once, the
// back gesture is Escape, and the page reaches the game through a few
// exported functions (window.tessaroo in index.html).
#include <SDL.h>
#include <emscripten.h>

#include <string>

#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/PreferenceStore.h"
#include "platform/System.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/web/WebStore.h"

namespace tess {

namespace {

struct Loop {
    SdlWindow* window = nullptr;
    Runtime* runtime = nullptr;
};
Loop gLoop;

// Tells the page (and its tests) that the game has shown its first frame.
EM_JS(void, tess_first_frame, (), {
    if (Module.onFirstFrame) Module.onFirstFrame();
});

void OneFrame(void*) {
    static bool first = true;
    if (!gLoop.window) return;
    if (!gLoop.window->Step(*gLoop.runtime)) {
        SdlWindow::SaveState();
        emscripten_cancel_main_loop();
        gLoop = {};
        return;
    }
    if (first) {
        first = false;
        tess_first_frame();
    }
}

// Runs inside the browser's own event, before the page can go away: a hidden
// page gets no animation frames, so waiting for the next one would be too late.
int PageEvent(void*, SDL_Event* e) {
    if (!gLoop.window) return 0;
    if (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_HIDDEN) gLoop.window->Pause(true);
    if (e->type == SDL_APP_TERMINATING) SdlWindow::SaveState();
    return 0;
}

// The back gesture: an entry of our own in the page's history, taken back
// by the gesture and put again at the next touch.
EM_JS(void, tess_watch_back, (), {
    var armed = false;
    function arm() {
        if (armed) return;
        history.pushState({tessaroo: true}, "");
        armed = true;
    }
    window.addEventListener('pointerup', arm, true);
    window.addEventListener('keyup', arm, true);
    window.addEventListener('popstate', function() {
        armed = false;
        Module._tess_back();
    });
});

std::string gPrinted;

}  // namespace

int SdlWindow::Run(Runtime& runtime) {
    BeginLoop(runtime);
    gLoop = {this, &runtime};
    SDL_AddEventWatch(PageEvent, nullptr);
    tess_watch_back();
    // Frames at the page's animation rate; this never returns (the page
    // goes away with the game), so the caller's state stays alive.
    emscripten_set_main_loop_arg(OneFrame, nullptr, 0, 1);
    return 0;
}

void SdlPlatform::OpenStore(const std::string&) {
    StoreError error;
    if (auto store = WebStore::Open(&error)) {
        PreferenceStore::SetBackend(std::move(store));
    } else {
        Log::Error("store: " + error.text + "; play goes on in memory, unsaved");
        // The reason makes the game tell the player that progress is not kept.
        PreferenceStore::SetBackend(std::make_unique<MemoryStore>(StoreContents{}, error));
    }
    WebStore::WatchOwnership();
}

std::string SdlPlatform::ScreenshotDir(const std::string&) { return "/tmp"; }

bool WritePngFile(SDL_Surface*, const std::string&) {
    SDL_SetError("the browser build writes no picture files (the page's own screenshot does)");
    return false;
}

}  // namespace tess

extern "C" {

// This copy has just taken the save. When another copy saved since this one
// last read, the game is read again (the scene reloads, so every manager
// reads the store) before the page lets a move through.
EMSCRIPTEN_KEEPALIVE void tess_store_owned() {
    using namespace tess;
    auto* store = dynamic_cast<WebStore*>(&PreferenceStore::Backend());
    if (!store || !store->ChangedElsewhere()) return;
    Log::Info("store: another window saved the game since; it is read again");
    StoreError error;
    if (auto fresh = WebStore::Open(&error)) {
        PreferenceStore::SetBackend(std::move(fresh));
    } else {
        Log::Error("store: " + error.text + "; play goes on in memory, unsaved");
        PreferenceStore::SetBackend(std::make_unique<MemoryStore>(StoreContents{}, error));
    }
    if (Scene* scene = SceneManager::Current(); scene && gLoop.runtime) {
        const std::string name = scene->Name();  // a copy: the load drops the scene
        gLoop.runtime->LoadScene(name);
    }
}

// Escape, as the back gesture of a phone.
EMSCRIPTEN_KEEPALIVE void tess_back() {
    if (tess::gLoop.runtime) tess::gLoop.runtime->Key({tess::Key::Escape});
}

// One line of the script language against the live game; what it printed
// (and its error line), valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* tess_command(const char* line) {
    const auto& run = tess::SdlPlatform::Commands();
    tess::gPrinted = run ? run(line ? line : "") : "no game is running\n";
    return tess::gPrinted.c_str();
}

}
