#pragma once
// Starts and stops SDL for the app: video for a window (none for offscreen
// pictures, which SDL's software renderer draws in memory), SDL_ttf, the
// system language provider, and on request the audio device. The app never
// includes SDL; it goes through here.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tess {

class SdlPlatform {
public:
    enum class Video { Window, Offscreen };
    // nullptr, with an error line, when SDL cannot start.
    static std::unique_ptr<SdlPlatform> Start(Video video);
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // Installs the SDL_mixer backend; without a device one log line and the
    // null backend stays. Call after Start, before the scene loads.
    void StartAudio();
    // Installs what tells assistive technology about the board (speech
    // through speech-dispatcher where installed on the desktop, the page's
    // hidden grid in the browser) and follows the system's reduced-motion
    // setting. Call before the scene loads.
    static void StartAccess();
    // The user's data folder for the app (SDL's pref path), "" when SDL has none.
    static std::string PrefPath();
    // Installs the player's store: on the desktop tessaroo.db in dataDir (""
    // = the user's data folder), in the browser its local storage; falls back
    // to memory with an error line.
    static void OpenStore(const std::string& dataDir);
    // Where F12 screenshots go ("" = the current folder).
    static std::string ScreenshotDir(const std::string& dataDir);
    // One line of the script language run against the live game, returning
    // what it printed. The app installs it; the browser page calls it
    // (window.tessaroo.command) and tests drive the game through it.
    using CommandHandler = std::function<std::string(const std::string& line)>;
    static void SetCommands(CommandHandler handler);
    static const CommandHandler& Commands();
    // The clipboard, the share sheet and the player's files (platform/Transfer):
    // SDL's clipboard and files in dataDir on the desktop, the page's own in the browser.
    static void InstallTransfer(const std::string& dataDir);
    // A dropped file (the desktop's SDL_DROPFILE): its text is opened.
    static void OpenDroppedFile(const std::string& path);
    // The text of a file of at most maxBytes; nullopt, with the reason, otherwise.
    static std::optional<std::string> ReadTextFile(const std::string& path, size_t maxBytes, std::string* error);
    // The system language from SDL's preferred locales ("pt-br", "zh-tw"), "" when unknown.
    static std::string PreferredLanguage();

private:
    SdlPlatform() = default;
    bool audio_ = false;
};

}  // namespace tess
