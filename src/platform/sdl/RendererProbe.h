#pragma once
// Which GL driver SDL's accelerated renderer would get on this machine. A
// software GL driver (llvmpipe, softpipe, swrast) costs several times the CPU
// and memory of SDL's own software renderer for the same picture, so the
// window asks this first. The driver is loaded in a child process: once
// loaded, its libraries would stay in the game's memory even unused.
#include <string>

namespace tess::renderer_probe {

// Forks the child that asks the driver. Call before SDL starts its video
// (the child must not share the parent's display connection) and while the
// process has one thread. Does nothing where there is no such child (the
// browser, systems without fork).
void Start();
// The driver's GL_RENDERER text (a software rasterizer's without asking on a
// machine without a GPU device node); "" when no probe ran, it failed or it took
// longer than `timeoutMs` (the child is then ended). Waits for the child once;
// later calls give the same answer.
std::string Result(int timeoutMs);
// A GL_RENDERER text that names a driver drawing on the CPU.
bool IsSoftware(const std::string& glRenderer);

}  // namespace tess::renderer_probe
