#pragma once
// The game's window and its main loop. Translates SDL input to the Runtime
// (mouse = pointer 0, each finger its own pointer, keys to KeyEvent), draws
// at the drawable size (HiDPI), caps frames at Application::targetFrameRate,
// stops frames while minimised or in the background and saves the store then
// and at quit. Offscreen (headless) windows are SDL's software renderer
// drawing into memory.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "platform/sdl/SdlRenderBackend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
union SDL_Event;

namespace tess {

class SdlWindow {
public:
    // auto: SDL's software renderer when the GL driver draws on the CPU
    // anyway (renderer_probe), else the accelerated one.
    enum class RendererChoice { Auto, Gpu, Software };
    struct Options {
        int width = 540;   // window size in screen points
        int height = 960;
        bool offscreen = false;    // needs SdlPlatform::Video::Offscreen
        // The size shrinks, keeping its shape, to fit the display's usable
        // area (less room for the title bar), and the window is centred there.
        bool fitDisplay = false;
        std::string screenshotDir;  // F12 writes a PNG here ("" = current folder)
        // The window's icon: iconSize x iconSize pixels, 0xAARRGGBB; none when empty.
        std::vector<uint32_t> icon;
        int iconSize = 0;
        // A window's. The browser's page chooses (web/index.html): WebGL, or
        // where that draws on the CPU or is lost, the software renderer
        // presenting through a 2D canvas.
        RendererChoice renderer = RendererChoice::Auto;
    };
    // nullptr, with an error line, when no window or renderer can be made.
    static std::unique_ptr<SdlWindow> Open(const Options& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Drawing size in pixels (larger than the window size on HiDPI screens).
    int WidthPx() const;
    int HeightPx() const;
    // Pixels per window point (CSS pixel in the browser): 1, or 3 on a 3x phone.
    float PixelsPerPoint() const { return PointScaleX(); }

    // Runs frames until the window is closed or Application::Quit(); returns
    // the exit code. The desktop loops here; the browser hands Step to its
    // animation frames and returns only when the page's game ends.
    int Run(Runtime& runtime);
    // The main loop's parts: before the first frame; one frame's events, update and
    // drawing (false once the window closed or the game quit); while paused,
    // blocks for the next event (false when not paused).
    void BeginLoop(Runtime& runtime);
    // wokenWhenDue: at the time a frame fell due (a timeout), not by a display frame.
    bool Step(Runtime& runtime, bool wokenWhenDue = false);
    bool WaitWhilePaused(Runtime& runtime);
    // Stops frames, silences the sound and saves (minimised, in the
    // background, a hidden page), or goes on.
    void Pause(bool paused);
    // Draws the runtime's scene into the renderer (not presented).
    void Draw(Runtime& runtime);
    // Draws and writes the picture as PNG; false with an error line on failure.
    bool Screenshot(Runtime& runtime, const std::string& path);
    SdlRenderBackend& Backend() { return *backend_; }

    // Gives every active component its OnApplicationQuit, then saves the store.
    static void SaveState();

private:
    SdlWindow() = default;
    void Handle(const SDL_Event& e, Runtime& runtime);
    int RunBlocking(Runtime& runtime);  // the desktop's loop: sleeps until a frame is due
    double FramePeriod() const;         // seconds per frame at the target or display rate
    void ApplyNeverSleep();
    void FrameAndDraw(Runtime& runtime, float dt);  // draws only when the picture changed
    void OutputSize(int* w, int* h) const;  // the drawing size in pixels
    float PointScaleX() const;
    float PointScaleY() const;
    int FingerPointer(long long fingerId, bool create);
    std::string NextScreenshotPath() const;
#ifdef __EMSCRIPTEN__
public:
    // The browser's software path (platform/web/WebHost.cpp): SDL's software
    // renderer draws into a picture the size of the canvas, and only the
    // areas a frame drew are put on the page's 2D canvas.
    static bool PageDrawsIn2d();
    static void PageFallsBackTo2d(const char* why);  // WebGL failed: the page starts again on its 2D path

private:
    bool MakePagePicture();                 // at the window's pixel size; false with an error line
    void FitPagePicture(Runtime& runtime);  // a new picture after a resize
    void PresentToPage();
    bool pagePicture_ = false;
    std::vector<uint32_t> presentRows_;
#endif

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen, and the browser's 2D path: the picture drawn into
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderBackend> backend_;
    Options options_;
    bool paused_ = false;
    bool closed_ = false;
    bool mouseDown_ = false;
    bool neverSleep_ = false;
    unsigned long long last_ = 0;  // performance counter at the last frame
    unsigned long long unframed_ = 0;  // seen between the last frame and a pause
    int displayRate_ = 60;
    bool resting_ = false;  // the last Step ran no frame: nothing was due
    std::map<long long, int> fingers_;  // SDL finger id -> pointer id (1, 2, ...)
};

}  // namespace tess
