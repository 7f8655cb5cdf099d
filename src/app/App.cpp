#include "app/App.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "app/ScriptRunner.h"
#include "game/PuzzleSupply.h"
#include "platform/BackgroundWork.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/Transfer.h"
#include "platform/sdl/RendererProbe.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlWindow.h"
#include "scene/AppIcon.h"
#include "scene/Clips.h"
#include "scene/Scenes.h"

namespace tess {

namespace {

constexpr int kBadUsage = 2;
constexpr int kRunFailed = 3;

void Seed(const CommandLine& options) {
    if (options.seed) {
        Random::Seed(*options.seed);
        PuzzleSupply::Seed(*options.seed);
    } else {
        Random::SeedFromClock();
    }
}

// The window at the size the command line asks for.
SdlWindow::Options WindowOptions(const CommandLine& options) {
    SdlWindow::Options w;
    w.width = options.width;
    w.height = options.height;
    using Choice = SdlWindow::RendererChoice;
    w.renderer = options.renderer == "gpu" ? Choice::Gpu : options.renderer == "software" ? Choice::Software : Choice::Auto;
    return w;
}

// Loads the first scene; false (with an error line) when no scene has that name.
bool LoadFirstScene(Runtime& runtime, const std::string& name, std::ostream& err) {
    RegisterScenes();
    runtime.LoadScene(name);
    Scene* scene = SceneManager::Current();
    if (!scene || scene->Name() != name) {
        err << "tessaroo: no scene named '" << name << "' (Main, Demo)\n";
        return false;
    }
    return true;
}

// --open FILE|CODE: a file's text, or the argument itself when no such file
// exists; it goes where a paste goes, once the scene has run its first frame.
void OpenAtStart(const CommandLine& options, Runtime& runtime) {
    if (options.open.empty()) return;
    std::error_code ec;
    const bool isFile = std::filesystem::exists(options.open, ec);
    runtime.RunFrames(1);
    // A file goes as a dropped one goes (one over the limit is told as too large).
    if (isFile) SdlPlatform::OpenDroppedFile(options.open);
    else Transfer::Deliver(options.open);
}

// Test hook: TESSAROO_EXIT_AFTER_WRITES=N ends the process inside the Nth
// store write, as a phone killing the app would.
void ReadCrashPoint() {
    const char* value = std::getenv("TESSAROO_EXIT_AFTER_WRITES");
    if (!value || !*value) return;
    char* end = nullptr;
    const long long n = std::strtoll(value, &end, 10);
    if (*end != '\0' || n <= 0) {
        Log::Error(std::string("TESSAROO_EXIT_AFTER_WRITES=") + value + " is not a positive whole number; ignored");
        return;
    }
    PreferenceStore::ExitAfterWrites(n);
}

}  // namespace

int App::Main(int argc, char** argv) {
    ReadCrashPoint();
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    std::string error;
    auto options = CommandLine::Parse(args, &error);
    if (!options) {
        std::cerr << error << '\n';
        return kBadUsage;
    }
    return Run(*options, std::cout, std::cerr);
}

int App::Run(const CommandLine& options, std::ostream& out, std::ostream& err) {
    if (options.verbose) Log::SetVerbose(true);
    if (options.help) {
        out << CommandLine::Usage();
        return 0;
    }
    if (options.version) {
        out << "tessaroo " TESS_VERSION "\n";
        return 0;
    }
    if (!options.exportClips.empty()) return ExportClips(options.exportClips);
    if (options.headless) return RunHeadless(options, out, err);
    return RunWindow(options, out);
}

int App::RunWindow(const CommandLine& options, std::ostream& out) {
    // The window class and the Wayland app id name the installed .desktop
    // file, so desktops show its name and icon for the window.
    setenv("SDL_VIDEO_X11_WMCLASS", TESS_APP_ID, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", TESS_APP_ID, 0);
    // Asked before SDL opens the display; answered by the time the window opens.
    if (options.renderer == "auto") renderer_probe::Start();
    auto platform = SdlPlatform::Start(SdlPlatform::Video::Window);
    if (!platform) return kRunFailed;
    platform->StartAudio();
    SdlPlatform::StartAccess();
    SdlPlatform::OpenStore(options.dataDir);
    // The page's own address wins over the build setting in the browser.
    Transfer::SetShareBase(TESS_SHARE_BASE_URL);
    SdlPlatform::InstallTransfer(options.dataDir);
    Seed(options);

    SdlWindow::Options w = WindowOptions(options);
    w.screenshotDir = SdlPlatform::ScreenshotDir(options.dataDir);
    w.fitDisplay = !options.sizeGiven;
    w.iconSize = 128;
    w.icon = app_icon::Pixels(w.iconSize);
    auto window = SdlWindow::Open(w);
    if (!window) return kRunFailed;

    // Puzzles are made on a worker thread; a build without threads makes
    // them in slices of each frame instead (SdlWindow::Run).
    BackgroundWork::UseThread(true);
    int code = kBadUsage;
    {
        Runtime runtime;
        runtime.SetWindowSize(window->WidthPx(), window->HeightPx());
        // The live game's command handle (the browser page's window.tessaroo.command).
        SdlPlatform::SetCommands([&runtime, &window](const std::string& line) {
            std::ostringstream printed;
            ScriptRunner runner(runtime, printed, printed);
            runner.SetPixelsPerPoint(window->PixelsPerPoint());
            runner.SetRenderer(&window->Backend());
            runner.RunLine(line);
            return printed.str();
        });
        if (LoadFirstScene(runtime, options.scene, std::cerr)) {
            OpenAtStart(options, runtime);
            code = window->Run(runtime);
        }
        if (options.frameStats) out << runtime.FrameStatsLine(false) << std::endl;
        SdlPlatform::SetCommands({});
        SceneManager::Unload();
    }
    BackgroundWork::Reset();
    PreferenceStore::Save();
    return code;
}

int App::RunHeadless(const CommandLine& options, std::ostream& out, std::ostream& err) {
    auto platform = SdlPlatform::Start(SdlPlatform::Video::Offscreen);
    if (!platform) return kRunFailed;
    // Headless runs leave the player's saved game alone unless told where to keep one.
    if (options.dataDir.empty())
        PreferenceStore::UseMemory();
    else
        SdlPlatform::OpenStore(options.dataDir);
    // Headless runs keep their clipboard in memory; links point where the build says.
    Transfer::SetShareBase(TESS_SHARE_BASE_URL);
    Seed(options);

    SdlWindow::Options w = WindowOptions(options);
    w.offscreen = true;
    auto window = SdlWindow::Open(w);
    if (!window) return kRunFailed;

    int code = 0;
    {
        Runtime runtime;
        runtime.SetWindowSize(window->WidthPx(), window->HeightPx());
        runtime.SetCountDrawsWhileStepping(options.frameStats);
        if (!LoadFirstScene(runtime, options.scene, err)) {
            code = kBadUsage;
        } else {
            runtime.RunFrames(1);
            OpenAtStart(options, runtime);
            ScriptRunner runner(runtime, out, err);
            runner.SetScreenshot([&](const std::string& path) { return window->Screenshot(runtime, path); });
            runner.SetRenderer(&window->Backend());
            if (!options.script.empty()) code = runner.RunFile(options.script);
            if (code == 0 && !options.screenshot.empty() && !window->Screenshot(runtime, options.screenshot))
                code = kRunFailed;
            if (options.frameStats) out << runtime.FrameStatsLine(false) << '\n';
            SdlWindow::SaveState();
        }
        SceneManager::Unload();
    }
    return code;
}

}  // namespace tess
