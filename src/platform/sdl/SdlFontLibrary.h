#pragma once
// Finds the files of our fonts through fontconfig and keeps one open TTF_Font
// per (font, pixel size). A collection (.ttc) holds several faces; the face
// whose family names the pattern's family is the one opened.
#include <list>
#include <map>
#include <string>
#include <utility>

#include "platform/Sprite.h"

typedef struct _TTF_Font TTF_Font;

namespace tess {

class SdlFontLibrary {
public:
    explicit SdlFontLibrary(size_t maxOpenFonts = 48);
    ~SdlFontLibrary();
    SdlFontLibrary(const SdlFontLibrary&) = delete;
    SdlFontLibrary& operator=(const SdlFontLibrary&) = delete;

    // The face for `font` (nullptr = Font::Chinese()) at a whole pixel size, or
    // nullptr when no file could be opened (logged once per font).
    TTF_Font* Get(const Font* font, int pixelSize);

    struct FaceFile {
        std::string path;
        int index = 0;
        std::string family;  // as fontconfig reports the chosen face
    };
    // "Noto Sans CJK TC" of "Noto Sans CJK TC:style=Regular".
    static std::string FamilyOf(const std::string& pattern);
    // What fontconfig gives for a pattern; path is empty when nothing matched.
    static FaceFile Locate(const std::string& pattern);
    // Frees fontconfig's process-wide state; call once no library is left
    // (SdlPlatform does at shutdown). A later Locate starts it again.
    static void Shutdown();

private:
    FaceFile& FileFor(const Font* font);
    size_t maxOpen_;
    std::map<std::string, FaceFile> files_;  // by pattern
    using Key = std::pair<std::string, int>;
    std::list<std::pair<Key, TTF_Font*>> open_;  // most recent first
    std::map<Key, std::list<std::pair<Key, TTF_Font*>>::iterator> index_;
};

}  // namespace tess
