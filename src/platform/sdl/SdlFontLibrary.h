#pragma once
// Opens the game's own face files (cut at build time, see cmake/Fonts.cmake)
// and keeps one TTF_Font per file, resized to whatever size is asked for: a
// face costs its memory once, not once per size.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Sprite.h"

typedef struct _TTF_Font TTF_Font;

namespace tess {

class SdlFontLibrary {
public:
    // Looks in `folders` (each ending in '/'), in order; DefaultFolders() when empty.
    explicit SdlFontLibrary(std::vector<std::string> folders = {});
    ~SdlFontLibrary();
    SdlFontLibrary(const SdlFontLibrary&) = delete;
    SdlFontLibrary& operator=(const SdlFontLibrary&) = delete;

    // The face of `font` (nullptr = Font::Default()) set to a whole pixel
    // size, or nullptr when its file cannot be opened (logged once per file).
    // The pointer stays valid while the library lives; the next Get of the
    // same file may change its size, so use it before asking again.
    TTF_Font* Get(const Font* font, int pixelSize);

    // Where face files are looked for: $TESSAROO_FONT_DIR, then "fonts/"
    // beside the program (the build tree, a bundle, the browser's file
    // system), then ../share/tessaroo/fonts/ from it (an install), then the
    // install folder the build was configured for.
    static std::vector<std::string> DefaultFolders();
    const std::vector<std::string>& Folders() const { return folders_; }

    // Where a face file may come later (the browser fetches the faces of a
    // language when it is first shown): asked once for a file found in no
    // folder; true when it will be fetched, and then its text waits for
    // FileArrived(file) instead of being logged as missing.
    using Fetcher = std::function<bool(const std::string& file)>;
    static void SetFetcher(Fetcher fetcher);
    // The file is now in one of the folders: every library opens it at its next Get.
    static void FileArrived(const std::string& file);
    // Each face file asked for so far: "open", "waiting" (being fetched) or "missing".
    std::vector<std::pair<std::string, std::string>> States() const;

private:
    struct Face {
        TTF_Font* font = nullptr;
        int size = 0;
        bool pending = false;  // being fetched: looked for again once it arrived
    };
    Face Open(const std::string& file, int pixelSize) const;
    std::vector<std::string> folders_;
    std::map<std::string, Face> faces_;  // by file; a null font: not found, logged
};

}  // namespace tess
