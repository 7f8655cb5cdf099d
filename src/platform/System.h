#pragma once
// Screen, input and device settings the game reads or asks for.
#include <string>
#include <vector>

#include "platform/Math.h"

namespace tess {

struct Screen {
    static inline int width = 540;     // pixels
    static inline int height = 960;
    static inline bool neverSleep = false;
};

struct Application {
    static inline int targetFrameRate = 60;
    static void Quit();          // ends the main loop after this frame
    static bool QuitRequested();
    static void ClearQuit();
};

struct InputSettings {
    static inline bool multiTouchEnabled = true;
};

// The device's language as a lower-case BCP-47-like tag: "pt-br", "zh-hans",
// "zh", "en-us". From SDL's preferred locales, then LANG; "en" when unknown.
// Tests override it.
struct SystemInfo {
    static std::string Language();
    static void SetLanguageOverride(std::string tag);  // "" clears
    static void SetLanguageProvider(std::string (*provider)());  // the SDL backend installs one
};

// What the device around the game offers: the colour of the page around it
// (the browser's theme-color and background) and a short vibration. Without
// a host (the desktop, headless runs) they do nothing; every request is also
// kept, for tests.
struct Device {
    struct Host {
        void (*pageColor)(Color) = nullptr;
        void (*vibrate)(int milliseconds) = nullptr;
    };
    static void SetHost(Host host);
    static void SetPageColor(Color color);
    static void Vibrate(int milliseconds);
    static inline std::vector<Color> pageColors;  // asked so far
    static inline std::vector<int> vibrations;    // milliseconds asked so far
};

}  // namespace tess
