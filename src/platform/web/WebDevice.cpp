// The page around the game and the phone's vibration, for Device (System.h).
#include <emscripten.h>

#include <cmath>
#include <cstdio>

#include "platform/System.h"
#include "platform/web/WebDevice.h"

namespace tess {

namespace {

// theme-color colours the browser's bars; the page's own background shows
// around the canvas (the notch, the home bar, a resize).
EM_JS(void, tess_page_color, (const char* css), {
    var color = UTF8ToString(css);
    var meta = document.querySelector('meta[name="theme-color"]');
    if (meta) meta.setAttribute('content', color);
    document.documentElement.style.background = color;
    if (document.body) document.body.style.background = color;
});

EM_JS(void, tess_vibrate, (int ms), {
    if (navigator.vibrate) navigator.vibrate(ms);
});

int Byte(float v) { return int(std::lround(std::fmin(1.0f, std::fmax(0.0f, v)) * 255.0f)); }

void PageColor(Color c) {
    char css[8];
    std::snprintf(css, sizeof css, "#%02x%02x%02x", Byte(c.r), Byte(c.g), Byte(c.b));
    tess_page_color(css);
}

void Vibrate(int ms) { tess_vibrate(ms); }

}  // namespace

void InstallWebDevice() { Device::SetHost({PageColor, Vibrate}); }

}  // namespace tess
