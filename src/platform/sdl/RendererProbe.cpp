/*
 * Start either settles the answer from the device nodes or forks a child, keeping its pid and the
 * read end of a pipe. Result drains that pipe until end of file or the deadline, reaps the child
 * and stores the text, which IsSoftware can then classify. The state is shared through plain
 * globals without a lock. Calling Result before Start gives "" but stores nothing, so a later
 * Start can still probe.
 */
#include "platform/sdl/RendererProbe.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/Log.h"

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#define TESS_RENDERER_PROBE 1
#endif

namespace tess::renderer_probe {

namespace {

std::optional<std::string> gResult;  // the answer, once known

#ifdef TESS_RENDERER_PROBE
// Above zero only from a successful fork until Result reaps the child; gPipe is open for just that
// span.
pid_t gChild = -1;
int gPipe = -1;

// In the child: a hidden GL window, the driver's name on the pipe, and out.
[[noreturn]] void AskDriver(int out) {
    std::string name;
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        if (SDL_Window* w = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL)) {
            if (SDL_GL_CreateContext(w)) {
                using GetString = const unsigned char* (*)(unsigned int);
                constexpr unsigned int kGlRenderer = 0x1F01;
                auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
                if (const unsigned char* text = get ? get(kGlRenderer) : nullptr)
                    name = reinterpret_cast<const char*>(text);
            }
        }
    }
    // A pipe may take only part of the name per write, so the rest is sent from where the last
    // write stopped.
    for (size_t at = 0; at < name.size();) {
        const ssize_t n = write(out, name.data() + at, name.size() - at);
        if (n <= 0) break;
        at += size_t(n);
    }
    _exit(0);  // no clean-up: the display connection and the driver are the child's alone
}
#endif

}  // namespace

void Start() {
#ifdef TESS_RENDERER_PROBE
    if (gChild > 0 || gResult) return;
    // Without a GPU's device node (DRM, NVIDIA's, WSL's) every GL driver here
    // draws on the CPU: no child needs to load one to tell.
    std::error_code ec;
    bool gpu = false;
    for (const char* node : {"/dev/dri", "/dev/nvidiactl", "/dev/dxg"}) gpu = gpu || std::filesystem::exists(node, ec);
    if (!gpu) {
        // Worded to contain "software rasterizer", which IsSoftware looks for.
        gResult = "software rasterizer (no GPU device in /dev)";
        return;
    }
    int fds[2];
    if (pipe(fds) != 0) return;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        AskDriver(fds[1]);
    }
    // The parent must drop its copy of the write end: while it is open, read never reports end of
    // file and Result would wait out its whole timeout.
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return;
    }
    gChild = pid;
    gPipe = fds[0];
#endif
}

std::string Result(int timeoutMs) {
    if (gResult) return *gResult;
    std::string text;
#ifdef TESS_RENDERER_PROBE
    if (gChild <= 0) return {};
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    bool ended = false;
    while (!ended) {
        // Recomputed each round, so all reads share one deadline: of 1000 ms, data after 300
        // leaves the next poll at most 700.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{gPipe, POLLIN, 0};
        const int ready = poll(&p, 1, int(left.count()));
        if (ready < 0) break;
        if (ready == 0) continue;
        char buffer[256];
        const ssize_t n = read(gPipe, buffer, sizeof buffer);
        if (n > 0) text.append(buffer, size_t(n));
        else ended = true;  // the child closed the pipe: it is done
    }
    close(gPipe);
    // Killed before waitpid, which would otherwise block on a hung driver; a partial name is
    // dropped.
    if (!ended) {
        Log::Warning("window: the GL driver did not answer in time; using the accelerated renderer");
        kill(gChild, SIGKILL);
        text.clear();
    }
    waitpid(gChild, nullptr, 0);
    gChild = -1;
    gPipe = -1;
#else
    (void)timeoutMs;
#endif
    // An empty text is stored too, and stops Start from forking again.
    gResult = text;
    return text;
}

// Matches substrings in any letter case; "" gives false, so a failed probe counts as not software.
bool IsSoftware(const std::string& glRenderer) {
    std::string lower = glRenderer;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (lower.find(name) != std::string::npos) return true;
    return false;
}

}  // namespace tess::renderer_probe
