#pragma once
// Screen, input and device settings the game reads or asks for.
#include <string>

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

}  // namespace tess
