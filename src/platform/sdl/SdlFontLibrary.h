#pragma once
// Opens the game's own face files (cut at build time, see cmake/Fonts.cmake)
// and keeps one TTF_Font per file, resized to whatever size is asked for: a
// face costs its memory once, not once per size.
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

private:
    struct Face {
        TTF_Font* font = nullptr;
        int size = 0;
    };
    std::vector<std::string> folders_;
    std::map<std::string, Face> faces_;  // by file; a null font: not found, logged
};

}  // namespace tess
