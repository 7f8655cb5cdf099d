// What the browser build does its own way (the desktop's is in
// platform/sdl/DesktopHost.cpp): the main loop is the page's animation frame
// while something moves and paused at rest,
// the store is local storage, a hidden page pauses and saves at once, the
// back gesture is Escape, and the page reaches the game through a few
// exported functions (window.tessaroo in index.html).
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/KeyNames.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/PreferenceStore.h"
#include "platform/System.h"
#include "platform/Time.h"
#include "platform/Transfer.h"
#include "platform/sdl/SdlFontLibrary.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/web/WebDevice.h"
#include "platform/web/WebStore.h"

namespace tess {

namespace {

struct Loop {
    SdlWindow* window = nullptr;
    Runtime* runtime = nullptr;
};
Loop gLoop;

// At rest the loop asks for no animation frames: it is paused until input,
// a page event or the timeout of the next frame due wakes it.
struct Rest {
    bool paused = false;  // the main loop is paused
    long timeout = 0;     // the pending wake-up's id, 0 for none
    long frames = -1;     // Time::frameCount at the last look
    double frameAtMs = 0; // when that frame ran
};
Rest gRest;

// A rest shorter than this waits for the next animation frames instead.
constexpr double kShortestRestMs = 25;

void OneFrame(void*);
void RunStep(bool due);

void CancelWakeUp() {
    if (gRest.timeout) emscripten_clear_timeout(gRest.timeout);
    gRest.timeout = 0;
}

// Frames again from the next animation frame on.
void Wake() {
    CancelWakeUp();
    if (!gRest.paused) return;
    gRest.paused = false;
    emscripten_resume_main_loop();
}

// The frame that falls due at the end of a rest runs in the timeout itself:
// one wake-up, not a timeout and then an animation frame.
void WakeUpDue(void*) {
    gRest.timeout = 0;
    RunStep(true);
}

// After each step: rests when nothing is due soon, keeps the frames coming otherwise.
void RestIfIdle() {
    if (!gLoop.runtime) return;
    const double now = emscripten_get_now();
    if (Time::frameCount != gRest.frames) {
        gRest.frames = Time::frameCount;
        gRest.frameAtMs = now;
    }
    const double due = gLoop.runtime->NextFrameDue();
    const double restMs = due * 1000.0 - (now - gRest.frameAtMs);
    if (due <= 0 || restMs < kShortestRestMs || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) {
        Wake();
        return;
    }
    if (!gRest.paused) {
        gRest.paused = true;
        emscripten_pause_main_loop();
    }
    CancelWakeUp();
    // Whole milliseconds, rounded up: a timeout that fires a moment early finds
    // nothing due and costs an animation frame more.
    gRest.timeout = emscripten_set_timeout(WakeUpDue, std::ceil(restMs) + 1, nullptr);
}

// Tells the page (and its tests) that the game has shown its first frame.
EM_JS(void, tess_first_frame, (), {
    if (Module.onFirstFrame) Module.onFirstFrame();
});

void OneFrame(void*) { RunStep(false); }

void RunStep(bool due) {
    static bool first = true;
    if (!gLoop.window) return;
    if (!gLoop.window->Step(*gLoop.runtime, due)) {
        SdlWindow::SaveState();
        CancelWakeUp();
        emscripten_cancel_main_loop();
        gLoop = {};
        return;
    }
    if (first) {
        first = false;
        tess_first_frame();
    }
    RestIfIdle();
}

// Events the game acts on end a rest; the mouse gliding over the page does not.
bool WakesTheLoop(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION: return e.motion.state != 0;
        // SDL's own marker, put in by every poll of the queue.
        case SDL_POLLSENTINEL: return false;
        case SDL_KEYUP: case SDL_TEXTINPUT: case SDL_TEXTEDITING: return false;
        default: return true;
    }
}

// Runs inside the browser's own event, before the page can go away: a hidden
// page gets no animation frames, so waiting for the next one would be too late.
int PageEvent(void*, SDL_Event* e) {
    if (!gLoop.window) return 0;
    if (WakesTheLoop(*e)) Wake();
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
        // A #p= link put in the address bar is a navigation too: the page opens it, it is no back gesture.
        if (location.hash.indexOf('#p=') === 0) return;
        armed = false;
        Module._tess_back();
    });
});

std::string gPrinted;

// Whether SDL draws into the page's own context (web/index.html), made to
// keep its drawing buffer from one frame to the next.
EM_JS(bool, tess_canvas_keeps_picture, (), {
    var gl = Module.preinitializedWebGLContext;
    return !!(gl && typeof GLctx !== 'undefined' && GLctx === gl && !gl.isContextLost() &&
              gl.getContextAttributes().preserveDrawingBuffer);
});

// A CJK language's face, fetched the first time it is asked for (the site
// build writes the table of their addresses in place of "@FONT_URLS@"), put
// into /fonts/ and kept by the service worker for offline starts; 0 when the
// site has no such face. Offline and not yet kept, it is tried again when the
// network is back.
EM_JS(int, tess_fetch_font, (const char* file), {
    var name = UTF8ToString(file);
    var urls = "@FONT_URLS@";
    var url = typeof urls === 'object' ? urls[name] : undefined;
    if (!url) return 0;
    var attempt = function() {
        fetch(url).then(function(r) {
            if (!r.ok) throw new Error(url + ': ' + r.status);
            return r.arrayBuffer();
        }).then(function(bytes) {
            FS.writeFile('/fonts/' + name, new Uint8Array(bytes));
            ccall('tess_font_arrived', null, ['string'], [name]);
            if (navigator.serviceWorker)
                navigator.serviceWorker.ready.then(function(r) { if (r.active) r.active.postMessage({keep: url}); });
        }).catch(function(e) {
            console.warn('fonts: ' + name + ': ' + e + '; tried again when the network is back');
            window.addEventListener('online', attempt, {once: true});
        });
    };
    attempt();
    return 1;
});

// ---- the software path: SDL's software renderer, presented through a 2D canvas ----

// The page chose its 2D path (Module.tessCanvas2d, web/index.html): WebGL runs
// on the CPU there, or was lost.
EM_JS(int, tess_page_2d, (), { return Module.tessCanvas2d ? 1 : 0; });
EM_JS(void, tess_page_fall_back, (const char* why), {
    if (Module.tessFallBackTo2d) Module.tessFallBackTo2d(UTF8ToString(why));
});
// One area of the picture (RGBA, opaque, rows of w pixels) onto the canvas at x, y.
EM_JS(void, tess_put_area, (const void* rgba, int x, int y, int w, int h), {
    var ctx = Module.tessCanvas2d;
    if (ctx) ctx.putImageData(new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, w * h * 4), w, h), x, y);
});

// ---- the page's clipboard, share sheet and files (web/index.html: tessTransfer) ----

EM_JS(void, tess_web_copy, (const char* text), { Module.tessTransfer.copy(UTF8ToString(text)); });
EM_JS(int, tess_web_share, (const char* text), { return Module.tessTransfer.share(UTF8ToString(text)) ? 1 : 0; });
EM_JS(void, tess_web_paste, (), { Module.tessTransfer.paste(); });
EM_JS(void, tess_web_save, (const char* name, const char* text),
      { Module.tessTransfer.save(UTF8ToString(name), UTF8ToString(text)); });
EM_JS(void, tess_web_pick, (), { Module.tessTransfer.pick(); });
// The page's own address, the base of shared links.
EM_JS(char*, tess_web_address, (), {
    var s = location.origin + location.pathname;
    var n = lengthBytesUTF8(s) + 1;
    var p = _malloc(n);
    stringToUTF8(s, p, n);
    return p;
});

}  // namespace

void SdlPlatform::InstallTransfer(const std::string&) {
    Transfer::Backend b;
    b.copy = [](const std::string& text) { tess_web_copy(text.c_str()); };
    b.share = [](const std::string& text) { return tess_web_share(text.c_str()) != 0; };
    b.requestPaste = [] { tess_web_paste(); };
    b.saveFile = [](const std::string& name, const std::string& text) {
        tess_web_save(name.c_str(), text.c_str());
        return name;
    };
    b.pickFile = [](const std::string&) {
        tess_web_pick();
        return true;
    };
    Transfer::SetBackend(std::move(b));
    char* address = tess_web_address();
    Transfer::SetShareBase(address);
    free(address);
}

// The browser drops no files on the game; the page's file picker delivers instead.
void SdlPlatform::OpenDroppedFile(const std::string&) {}

bool SdlWindow::PageDrawsIn2d() { return tess_page_2d() != 0; }

void SdlWindow::PageFallsBackTo2d(const char* why) {
    Log::Error(std::string("window: no WebGL renderer (") + (why ? why : "") + "); the page starts on its 2D canvas");
    tess_page_fall_back(why ? why : "");
}

bool SdlWindow::MakePagePicture() {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    // The desktop's picture format, for which SDL's blits and blends have
    // their fast paths; the present turns it into the canvas's RGBA.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_RGB888);
    if (!surface_) {
        Log::Error(std::string("window: no picture for the 2D canvas: ") + SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    pagePicture_ = renderer_ != nullptr;
    return pagePicture_;
}

void SdlWindow::FitPagePicture(Runtime& runtime) {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    if (!surface_ || (w == surface_->w && h == surface_->h) || w <= 0 || h <= 0) return;
    backend_.reset();  // its textures belong to the renderer
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
    if (!MakePagePicture()) {
        tess_page_fall_back("no picture after a resize");
        return;
    }
    backend_ = std::make_unique<SdlRenderBackend>(renderer_);
    backend_->SetKeepsPicture(true);
    backend_->RecordAreas(true);
    runtime.Invalidate();
}

void SdlWindow::PresentToPage() {
    if (!surface_) return;
    for (const PixelRect& a : backend_->TakeAreas()) {
        const int x0 = std::clamp(int(std::floor(a.x)), 0, surface_->w);
        const int y0 = std::clamp(int(std::floor(a.y)), 0, surface_->h);
        const int x1 = std::clamp(int(std::ceil(a.x + a.w)), 0, surface_->w);
        const int y1 = std::clamp(int(std::ceil(a.y + a.h)), 0, surface_->h);
        const int w = x1 - x0, h = y1 - y0;
        if (w <= 0 || h <= 0) continue;
        // The area's rows side by side, 0xXXRRGGBB turned into the bytes R,
        // G, B, A (opaque) that ImageData holds.
        presentRows_.resize(size_t(w) * size_t(h));
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) +
                                                                size_t(y0 + y) * size_t(surface_->pitch)) + x0;
            uint32_t* to = presentRows_.data() + size_t(y) * size_t(w);
            for (int x = 0; x < w; ++x) {
                const uint32_t p = row[x];
                to[x] = 0xFF000000u | (p & 0x0000FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
            }
        }
        tess_put_area(presentRows_.data(), x0, y0, w, h);
    }
}

int SdlWindow::Run(Runtime& runtime) {
    const bool keeps = pagePicture_ || tess_canvas_keeps_picture();
    backend_->SetKeepsPicture(keeps);
    Log::Debug(pagePicture_ ? "window: the software renderer, presenting the changed areas through a 2D canvas"
               : keeps      ? "window: the canvas keeps its picture; frames are drawn where they change"
                            : "window: the canvas does not keep its picture; every frame is drawn whole");
    SdlFontLibrary::SetFetcher([](const std::string& file) { return tess_fetch_font(file.c_str()) != 0; });
    BeginLoop(runtime);
    gLoop = {this, &runtime};
    InstallWebDevice();
    SDL_AddEventWatch(PageEvent, nullptr);
    tess_watch_back();
    // Frames at the page's animation rate while something moves (RestIfIdle);
    // this never returns (the page goes away with the game), so the caller's
    // state stays alive.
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
        PreferenceStore::Transaction step;
        SceneManager::LoadSceneAgain(name);  // as it was: the touch that took the save comes next
    }
    Wake();  // the new scene's frames, also after a rest
}

// A fetched face is in /fonts/ now: its text is drawn at the next frame.
EMSCRIPTEN_KEEPALIVE void tess_font_arrived(const char* file) {
    if (!file) return;
    tess::Log::Debug(std::string("fonts: ") + file + " arrived");
    tess::SdlFontLibrary::FileArrived(file);
    if (tess::gLoop.runtime) tess::gLoop.runtime->Invalidate();
    tess::Wake();
}

// The page's canvas was cleared under the game (a lost and restored 2D context): drawn whole again.
EMSCRIPTEN_KEEPALIVE void tess_redraw() {
    if (tess::gLoop.runtime) tess::gLoop.runtime->Invalidate();
    tess::Wake();
}

// Escape, as the back gesture of a phone.
EMSCRIPTEN_KEEPALIVE void tess_back() {
    if (tess::gLoop.runtime) tess::gLoop.runtime->Key({tess::Key::Escape});
    tess::Wake();
}

// A key pressed in the page's board grid ("5", "shift+5", "alt+r"), into the
// game as the same key on the canvas.
EMSCRIPTEN_KEEPALIVE void tess_key(const char* name) {
    if (!tess::gLoop.runtime || !name) return;
    if (auto key = tess::KeyNamed(name)) tess::gLoop.runtime->Key(*key);
}

// Text the page hands in (a link it was opened with, #p=, a paste, a picked
// file): `length` bytes on the heap, never a copy on the stack. A text of more
// than tess_max_incoming() bytes (`total`) comes as its first bytes only.
EMSCRIPTEN_KEEPALIVE void tess_open(const char* bytes, int length, double total) {
    if (!tess::gLoop.runtime) return;
    const std::string text = bytes && length > 0 ? std::string(bytes, size_t(length)) : std::string();
    if (total > double(tess::Transfer::kMaxIncoming)) tess::Transfer::DeliverTooLarge(text);
    else tess::Transfer::Deliver(text);
    tess::gLoop.runtime->Invalidate();
    tess::Wake();
}

EMSCRIPTEN_KEEPALIVE double tess_max_incoming() { return double(tess::Transfer::kMaxIncoming); }

// One line of the script language against the live game; what it printed
// (and its error line), valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* tess_command(const char* line) {
    const auto& run = tess::SdlPlatform::Commands();
    tess::gPrinted = run ? run(line ? line : "") : "no game is running\n";
    tess::Wake();  // the line may have changed the game: its frames follow
    return tess::gPrinted.c_str();
}

}
