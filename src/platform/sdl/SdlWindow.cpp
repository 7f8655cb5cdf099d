#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <limits>

#include "platform/Audio.h"
#include "platform/BackgroundWork.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Scene.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/System.h"
#include "platform/sdl/RendererProbe.h"

namespace tess {

namespace {

// The share of a frame that sliced background work may take in real time.
constexpr double kWorkBudgetMs = 4;

// The loop never rests longer than the runtime's idle wake, so a longer gap
// between frames is time the game did not run (a stalled or hidden page, a
// suspended process): a frame hands on at most this much, and the play timer
// does not count the rest.
constexpr double kLongestFrameSeconds = 2.0;
float FrameTime(double seconds) { return float(std::clamp(seconds, 0.0, kLongestFrameSeconds)); }

// Digits by their physical key, so they work on layouts where the number row
// needs Shift (Shift+digit is the pencil-mark gesture).
Key DigitOf(SDL_Scancode s) {
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return Key(int(Key::Digit1) + (s - SDL_SCANCODE_1));
    if (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_9) return Key(int(Key::Digit1) + (s - SDL_SCANCODE_KP_1));
    return Key::Unknown;
}

Key KeyOf(const SDL_Keysym& k) {
    if (Key d = DigitOf(k.scancode); d != Key::Unknown) return d;
    switch (k.sym) {
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_ESCAPE: case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Return;
        case SDLK_z: return Key::Z;  // letters by the layout's meaning: Ctrl+Z on any layout
        case SDLK_y: return Key::Y;
        case SDLK_h: return Key::H;
        case SDLK_r: return Key::R;
        case SDLK_c: return Key::C;
        case SDLK_b: return Key::B;
        case SDLK_n: return Key::N;
        case SDLK_v: return Key::V;
        default: return Key::Unknown;
    }
}

// Events the window takes no action on (Handle ignores them too).
bool Ignored(const SDL_Event& e, bool mouseDown) {
    switch (e.type) {
        case SDL_MOUSEMOTION: return !mouseDown;
        case SDL_KEYUP: case SDL_TEXTINPUT: case SDL_TEXTEDITING: return true;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_ENTER: case SDL_WINDOWEVENT_LEAVE: case SDL_WINDOWEVENT_MOVED:
                case SDL_WINDOWEVENT_FOCUS_GAINED: case SDL_WINDOWEVENT_FOCUS_LOST: return true;
                default: return false;
            }
        default: return false;
    }
}

// The input clock: SDL's ticks, which stamp every event when it is queued
// (in the browser, inside the page's own event), however late the frame
// that handles it runs.
double Clock() { return double(SDL_GetTicks64()) / 1000.0; }
double EventTime(const SDL_Event& e) {
    const Uint64 now = SDL_GetTicks64();
    const Uint32 age = Uint32(now) - e.common.timestamp;  // the stamp is 32-bit: its age is right across a wrap
    return double(now - std::min<Uint64>(age, now)) / 1000.0;
}

bool Repeats(Key k) {
    return k == Key::Up || k == Key::Down || k == Key::Left || k == Key::Right || k == Key::Backspace ||
           k == Key::Delete || k == Key::Z || k == Key::Y;
}

// Where the first window goes: `size` shrunk to the usable area of the
// display, keeping its shape, centred there.
SDL_Rect FitToDisplay(int width, int height) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
    constexpr int kTitleBar = 48, kEdge = 16;  // room for the window manager's frame
    const double room = std::min(double(usable.w - kEdge) / width, double(usable.h - kTitleBar) / height);
    if (room < 1 && room > 0) {
        width = std::max(1, int(width * room));
        height = std::max(1, int(height * room));
    }
    // Centres the window with its title bar above it.
    return {usable.x + std::max(0, (usable.w - width) / 2), usable.y + std::max(0, (usable.h - height + kTitleBar) / 2),
            width, height};
}

// The renderer of a window, as chosen. Software draws into the window's own
// surface: framebuffer acceleration off, or SDL would draw it through GL again.
SDL_Renderer* CreateRenderer(SDL_Window* window, SdlWindow::RendererChoice choice) {
    using Choice = SdlWindow::RendererChoice;
#ifndef __EMSCRIPTEN__
    if (choice == Choice::Auto) {
        const std::string gl = renderer_probe::Result(3000);
        if (renderer_probe::IsSoftware(gl)) {
            Log::Debug("window: the GL driver is " + gl + ", which draws on the CPU; SDL's software renderer instead");
            choice = Choice::Software;
        } else {
            Log::Debug("window: the GL driver is " + (gl.empty() ? std::string("unknown") : gl) +
                       "; the accelerated renderer");
        }
    }
#endif
    if (choice == Choice::Software) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)) return r;
        Log::Warning(std::string("window: no software renderer (") + SDL_GetError() + "); trying the accelerated one");
    }
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)) return r;
#ifdef __EMSCRIPTEN__
    // SDL's own software path cannot draw on a canvas that holds a WebGL
    // context; the page starts again on its 2D path instead (web/index.html).
    SdlWindow::PageFallsBackTo2d(SDL_GetError());
    return nullptr;
#else
    // Without a GPU (a virtual display) the software renderer still works.
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
#endif
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options) {
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->options_ = options;
    const int width = std::max(1, options.width), height = std::max(1, options.height);
    if (options.offscreen) {
        // SDL's software renderer drawing into memory: what the offscreen
        // driver's window would hold, without the GL libraries it loads.
        w->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
        if (!w->surface_) {
            Log::Error(std::string("window: no offscreen picture: ") + SDL_GetError());
            return nullptr;
        }
        w->renderer_ = SDL_CreateSoftwareRenderer(w->surface_);
    } else {
        const SDL_Rect at = options.fitDisplay
                                ? FitToDisplay(width, height)
                                : SDL_Rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
        w->window_ = SDL_CreateWindow("Tessaroo", at.x, at.y, at.w, at.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!w->window_) {
            Log::Error(std::string("window: cannot open: ") + SDL_GetError());
            return nullptr;
        }
#ifdef __EMSCRIPTEN__
        if (PageDrawsIn2d()) {
            if (!w->MakePagePicture()) return nullptr;
        } else
#endif
        w->renderer_ = CreateRenderer(w->window_, options.renderer);
        SDL_SetWindowMinimumSize(w->window_, 240, 320);
        const int side = options.iconSize;
        if (side > 0 && options.icon.size() == size_t(side) * size_t(side)) {
            if (SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(options.icon.data()), side,
                                                                       side, 32, side * 4, SDL_PIXELFORMAT_ARGB8888)) {
                SDL_SetWindowIcon(w->window_, icon);
                SDL_FreeSurface(icon);
            }
        }
    }
    if (!w->renderer_) {
        Log::Error(std::string("window: no renderer: ") + SDL_GetError());
        return nullptr;
    }
    w->backend_ = std::make_unique<SdlRenderBackend>(w->renderer_);
#ifdef __EMSCRIPTEN__
    w->backend_->SetKeepsPicture(w->pagePicture_);
    w->backend_->RecordAreas(w->pagePicture_);
#else
    // SDL's software renderer draws into the window's surface, which keeps its
    // picture from one present to the next (a new size brings a new surface,
    // and the runtime then draws it whole): a frame is drawn only where it changed.
    SDL_RendererInfo info;
    if (!options.offscreen && SDL_GetRendererInfo(w->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
        w->backend_->SetKeepsPicture(true);
#endif
    return w;
}

SdlWindow::~SdlWindow() {
    backend_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
}

int SdlWindow::WidthPx() const {
    int w = 0, h = 0;
    OutputSize(&w, &h);
    return w;
}

int SdlWindow::HeightPx() const {
    int w = 0, h = 0;
    OutputSize(&w, &h);
    return h;
}

void SdlWindow::OutputSize(int* w, int* h) const {
#ifdef __EMSCRIPTEN__
    // The canvas's size, which the picture follows at the next draw.
    if (pagePicture_) return SDL_GetWindowSizeInPixels(window_, w, h);
#endif
    SDL_GetRendererOutputSize(renderer_, w, h);
}

float SdlWindow::PointScaleX() const {
    if (!window_) return 1.0f;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return w > 0 ? float(WidthPx()) / float(w) : 1.0f;
}

float SdlWindow::PointScaleY() const {
    if (!window_) return 1.0f;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return h > 0 ? float(HeightPx()) / float(h) : 1.0f;
}

void SdlWindow::Draw(Runtime& runtime) {
#ifdef __EMSCRIPTEN__
    if (pagePicture_) FitPagePicture(runtime);
#endif
    if (runtime.WidthPx() != WidthPx() || runtime.HeightPx() != HeightPx())
        runtime.SetWindowSize(WidthPx(), HeightPx());
    runtime.Render(*backend_);
}

bool SdlWindow::Screenshot(Runtime& runtime, const std::string& path) {
    Draw(runtime);
    return backend_->SavePng(path);
}

void SdlWindow::SaveState() {
    if (Scene* scene = SceneManager::Current())
        for (auto& root : scene->Roots())
            for (Component* c : root->GetAllBelow<Component>(false))
                if (c->ActiveAndEnabled()) c->OnApplicationQuit();
    PreferenceStore::Save();
}

void SdlWindow::Pause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    Audio::Backend().SetPaused(paused);
    const Uint64 now = SDL_GetPerformanceCounter();
    if (paused) {
        // What was seen since the last frame (up to a second at rest) is
        // frame time still: the first frame back counts it.
        unframed_ = now > last_ ? now - last_ : 0;
        Log::Debug("window: in the background, frames stop");
        SaveState();
    } else {
        // Hidden time is not frame time: the first frame back starts from
        // now, less what was seen before (the play timer counts only that).
        last_ = now - std::min<Uint64>(unframed_, now);
        unframed_ = 0;
        resting_ = false;
    }
}

int SdlWindow::FingerPointer(long long fingerId, bool create) {
    if (auto it = fingers_.find(fingerId); it != fingers_.end()) return it->second;
    if (!create) return -1;
    int id = 1;
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (auto& [f, p] : fingers_) taken = taken || p == id;
        if (!taken) break;
    }
    fingers_[fingerId] = id;
    return id;
}

std::string SdlWindow::NextScreenshotPath() const {
    std::filesystem::path dir = options_.screenshotDir.empty() ? "." : options_.screenshotDir;
    for (int n = 1;; ++n) {
        auto p = dir / ("tessaroo-screenshot-" + std::to_string(n) + ".png");
        std::error_code ec;
        if (!std::filesystem::exists(p, ec)) return p.string();
    }
}

void SdlWindow::Handle(const SDL_Event& e, Runtime& runtime) {
    switch (e.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_DROPFILE:
            if (e.drop.file) {
                SdlPlatform::OpenDroppedFile(e.drop.file);
                SDL_free(e.drop.file);
                runtime.Invalidate();
            }
            break;
        case SDL_APP_TERMINATING:
            SaveState();
            closed_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            Pause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            Pause(false);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                // Not HIDDEN: X11 sends it once while a new window is mapped.
                case SDL_WINDOWEVENT_MINIMIZED: Pause(true); break;
                case SDL_WINDOWEVENT_RESTORED: case SDL_WINDOWEVENT_SHOWN: case SDL_WINDOWEVENT_MAXIMIZED: Pause(false); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: runtime.SetWindowSize(WidthPx(), HeightPx()); break;
                case SDL_WINDOWEVENT_EXPOSED: runtime.Invalidate(); break;
                default: break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = true;
            runtime.PointerDown(0, float(e.button.x) * PointScaleX(), float(e.button.y) * PointScaleY(), EventTime(e));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            runtime.PointerMove(0, float(e.motion.x) * PointScaleX(), float(e.motion.y) * PointScaleY(), EventTime(e));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            runtime.PointerUp(0, float(e.button.x) * PointScaleX(), float(e.button.y) * PointScaleY(), EventTime(e));
            break;
        case SDL_FINGERDOWN: case SDL_FINGERMOTION: case SDL_FINGERUP: {
            const int id = FingerPointer(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) break;
            // Finger positions are fractions of the window.
            const float x = e.tfinger.x * float(WidthPx()), y = e.tfinger.y * float(HeightPx());
            if (e.type == SDL_FINGERDOWN) runtime.PointerDown(id, x, y, EventTime(e));
            if (e.type == SDL_FINGERMOTION) runtime.PointerMove(id, x, y, EventTime(e));
            if (e.type == SDL_FINGERUP) {
                runtime.PointerUp(id, x, y, EventTime(e));
                fingers_.erase(e.tfinger.fingerId);
            }
            break;
        }
        case SDL_KEYDOWN: {
            if (e.key.keysym.sym == SDLK_F12 && !e.key.repeat) {
                std::string path = NextScreenshotPath();
                if (Screenshot(runtime, path)) Log::Info("screenshot: " + path);
                break;
            }
            KeyEvent k;
            k.key = KeyOf(e.key.keysym);
            if (k.key == Key::Unknown || (e.key.repeat && !Repeats(k.key))) break;
            k.shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
            k.ctrl = (e.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
            k.alt = (e.key.keysym.mod & KMOD_ALT) != 0;
            runtime.Key(k);
            break;
        }
        default:
            break;
    }
}

void SdlWindow::BeginLoop(Runtime& runtime) {
    runtime.SetWindowSize(WidthPx(), HeightPx());
    runtime.SetClock(Clock);
    // Real time: sliced background work gets a few milliseconds of each frame
    // (work on the worker thread, where there is one, needs none).
    runtime.workStepsPerFrame = std::numeric_limits<int>::max();
    runtime.workBudgetMs = kWorkBudgetMs;
    last_ = SDL_GetPerformanceCounter();
    neverSleep_ = !Screen::neverSleep;  // forces the first update
    SDL_DisplayMode mode{};
    displayRate_ = window_ && SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

double SdlWindow::FramePeriod() const {
    return 1.0 / (Application::targetFrameRate > 0 ? Application::targetFrameRate : displayRate_);
}

void SdlWindow::ApplyNeverSleep() {
    if (neverSleep_ == Screen::neverSleep) return;
    neverSleep_ = Screen::neverSleep;
    neverSleep_ ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void SdlWindow::FrameAndDraw(Runtime& runtime, float dt) {
    runtime.Frame(dt);
    if (runtime.NeedsRedraw()) {
        Draw(runtime);
        SDL_RenderPresent(renderer_);
#ifdef __EMSCRIPTEN__
        if (pagePicture_) PresentToPage();
#endif
    }
}

// One animation frame of a host that calls us at the display's rate (the
// browser): a frame runs only when input arrived or the runtime has one due,
// and the picture is drawn only when it changed.
bool SdlWindow::Step(Runtime& runtime, bool wokenWhenDue) {
    const double frequency = double(SDL_GetPerformanceFrequency());
    Uint64 now = SDL_GetPerformanceCounter();
    SDL_PumpEvents();
    const bool input = SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
    // Input after a rest: first bring the clock up to now, so that what
    // counts time (a double tap's window, the timer) sees the rest first.
    if (input && resting_ && !paused_) {
        FrameAndDraw(runtime, FrameTime(double(now - last_) / frequency));
        last_ = now;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e, runtime);
    if (closed_ || Application::QuitRequested()) return false;
    now = SDL_GetPerformanceCounter();
    if (paused_) {
        last_ = now;  // the pause is not frame time
        return true;
    }
    ApplyNeverSleep();
    const double elapsed = double(now - last_) / frequency;
    const double due = runtime.NextFrameDue();
    resting_ = !input && elapsed < due;
    if (resting_) return true;
    // After a rest nothing was moving, so the whole time counts (the timer);
    // while animating a long stall is not allowed to jump every animation.
    float dt = FrameTime(elapsed);
    if (due <= FramePeriod()) dt = std::min(dt, 0.1f);
    last_ = now;
    FrameAndDraw(runtime, dt);
    // A frame at its due time that changed the picture (a clock's tick): what
    // follows from the change is looked for at once, so the rest goes on
    // without a display frame's wake-up only for that.
    if (wokenWhenDue && !input && runtime.ChangedAtRest()) FrameAndDraw(runtime, 0);
    return true;
}

bool SdlWindow::WaitWhilePaused(Runtime& runtime) {
    SDL_Event e;
    if (!paused_ || !SDL_WaitEvent(&e)) return false;
    Handle(e, runtime);
    return true;
}

// The loop of a host that owns its thread (the desktop): sleeps in
// SDL_WaitEventTimeout until the next frame is due or input arrives.
int SdlWindow::RunBlocking(Runtime& runtime) {
    BeginLoop(runtime);
    // Work finished on the worker thread wakes a sleeping loop.
    const Uint32 wakeEvent = SDL_RegisterEvents(1);
    if (wakeEvent != Uint32(-1))
        BackgroundWork::SetFinishedHook([wakeEvent] {
            SDL_Event e{};
            e.type = wakeEvent;
            SDL_PushEvent(&e);
        });
    const double frequency = double(SDL_GetPerformanceFrequency());
    auto seconds = [&](Uint64 from, Uint64 to) { return double(to - from) / frequency; };
    unsigned long long& last = last_;  // when the last frame step began
    while (!closed_ && !Application::QuitRequested()) {
        SDL_Event e;
        if (paused_ && SDL_WaitEvent(&e)) Handle(e, runtime);
        // Sleep until the next frame is due or input arrives. While something
        // moves a frame is due at once and the period (with vsync, the
        // present) paces the loop; otherwise the next due time is a delayed
        // call or at most a second away.
        const double period = FramePeriod();
        const double due = runtime.NextFrameDue();
        const bool idle = due > period;
        const double wait = std::max(due, period) - seconds(last, SDL_GetPerformanceCounter());
        if (!paused_ && wait > 0.0005) {
            const Uint64 before = SDL_GetPerformanceCounter();
            const int got = SDL_WaitEventTimeout(&e, std::max(1, int(wait * 1000.0 + 0.5)));
            const Uint64 woke = SDL_GetPerformanceCounter();
            runtime.AddIdleTime(seconds(before, woke) * 1000.0);
            // The mouse gliding over the window, a key let go: nothing for
            // the game, so the sleep goes on until the frame is due.
            if (got && Ignored(e, mouseDown_)) continue;
            if (got) {
                // Input after a sleep: first bring the clock up to now, so
                // that what counts time (a double tap's window, the timer)
                // sees the sleep before the input.
                if (idle) {
                    runtime.Frame(FrameTime(seconds(last, woke)));
                    last = woke;
                }
                Handle(e, runtime);
            }
        }
        while (SDL_PollEvent(&e)) Handle(e, runtime);
        if (closed_) break;
        if (paused_) {
            last = SDL_GetPerformanceCounter();  // the pause is not frame time
            continue;
        }
        ApplyNeverSleep();

        const Uint64 now = SDL_GetPerformanceCounter();
        // After a sleep nothing was moving, so the whole time counts (the
        // timer); while animating a long stall (a debugger, a slow disk) is
        // not allowed to jump every animation.
        float dt = FrameTime(seconds(last, now));
        if (!idle) dt = std::min(dt, 0.1f);
        last = now;
        FrameAndDraw(runtime, dt);
    }
    BackgroundWork::SetFinishedHook(nullptr);
    SaveState();
    return 0;
}

}  // namespace tess
