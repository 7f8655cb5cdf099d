#pragma once
// What leaves the game and comes into it: the clipboard, the system's share
// sheet, and files the player saves or picks. Copying and saving are
// immediate; what comes in (a paste, a picked or dropped file, a link the page
// was opened with) arrives later through the open handler: at once on the
// desktop, after the browser's prompt in a page. Without a backend (headless
// runs, tests) the clipboard and saved files are kept in memory.
#include <functional>
#include <map>
#include <string>

namespace tess {

class Transfer {
public:
    struct Backend {
        std::function<void(const std::string&)> copy;
        std::function<void()> requestPaste;  // ends in Deliver(text)
        // Offers the text to the system's share sheet; false where there is none.
        std::function<bool(const std::string&)> share;
        // Saves a file for the player to keep; where it went (a path, or the
        // file name of a download), empty when it failed.
        std::function<std::string(const std::string& name, const std::string& text)> saveFile;
        // Lets the player pick a file; its text ends in Deliver. False when
        // there is nothing to pick.
        std::function<bool(const std::string& namePrefix)> pickFile;
    };
    static void SetBackend(Backend backend);  // an empty Backend: memory again

    static void Copy(const std::string& text);
    // The share sheet where the platform has one, else Copy. True when shared.
    static bool Share(const std::string& text);
    static void RequestPaste();
    static std::string SaveFile(const std::string& name, const std::string& text);
    static bool PickFile(const std::string& namePrefix);

    // Where shared links point (the site's address; empty: share the code alone).
    static void SetShareBase(std::string base);
    static const std::string& ShareBase();

    // The most text that comes in whole (a puzzle file, a backup, a paste).
    static constexpr size_t kMaxIncoming = 4 * 1024 * 1024;

    // What the game does with text that comes in; installed by the scene.
    // tooLarge: the text was over kMaxIncoming and only its start came in.
    static void SetOpenHandler(std::function<void(const std::string& text, bool tooLarge)> handler);
    static void Deliver(const std::string& text);
    // Text over kMaxIncoming: its first bytes, so that the player hears why it is not opened.
    static void DeliverTooLarge(const std::string& head);

    // The memory backend's clipboard and saved files.
    static const std::string& MemoryClipboard();
    static const std::map<std::string, std::string>& MemoryFiles();
};

}  // namespace tess
