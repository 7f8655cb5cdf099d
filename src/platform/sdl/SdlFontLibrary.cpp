/*
 * Turns a font and a pixel size into an open SDL_ttf handle. The first request for a face file
 * searches the folders in order and stores the outcome, found or not, under the file name; later
 * requests reuse that entry and at most resize its handle. SDL_ttf must be running from the first
 * request until the destructor has closed the handles.
 */
#include "platform/sdl/SdlFontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>

#include "platform/Log.h"

namespace tess {

namespace {

std::string WithSlash(std::string dir) {
    // An empty name stays empty: a lone '/' would turn a relative lookup into one from the root.
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace

SdlFontLibrary::SdlFontLibrary(std::vector<std::string> folders)
    : folders_(folders.empty() ? DefaultFolders() : std::move(folders)) {
    for (std::string& f : folders_) f = WithSlash(f);
}

SdlFontLibrary::~SdlFontLibrary() {
    for (auto& [file, face] : faces_)
        if (face.font) TTF_CloseFont(face.font);
}

std::vector<std::string> SdlFontLibrary::DefaultFolders() {
    std::vector<std::string> folders;
    if (const char* env = std::getenv("TESSAROO_FONT_DIR"); env && *env) folders.push_back(WithSlash(env));
    if (char* base = SDL_GetBasePath()) {
        const std::string dir = base;
        SDL_free(base);
        folders.push_back(dir + "fonts/");
        folders.push_back(dir + "../share/tessaroo/fonts/");
    } else {
        // Android has no base path: relative paths are read from the app's assets.
        folders.push_back("fonts/");
    }
#ifdef TESS_FONT_INSTALL_DIR
    folders.push_back(WithSlash(TESS_FONT_INSTALL_DIR));
#endif
    return folders;
}

TTF_Font* SdlFontLibrary::Get(const Font* font, int pixelSize) {
    const Font& face = (font ? font : Font::Default())->Face();
    // Rejected before the lookup, so a bad size never marks a file as missing.
    if (face.file.empty() || pixelSize < 1) return nullptr;
    auto it = faces_.find(face.file);
    if (it == faces_.end()) {
        Face opened;
        for (const std::string& dir : folders_) {
            if (SDL_RWops* rw = SDL_RWFromFile((dir + face.file).c_str(), "rb")) {
                // The 1 hands rw to SDL_ttf, which closes it even on failure, so trying the next
                // folder leaks nothing.
                opened.font = TTF_OpenFontRW(rw, 1, pixelSize);
                if (opened.font) {
                    opened.size = pixelSize;
                    break;
                }
                Log::Error("fonts: cannot open " + dir + face.file + ": " + TTF_GetError());
            }
        }
        if (!opened.font) {
            std::string tried;
            for (const std::string& dir : folders_) tried += (tried.empty() ? "" : ", ") + dir;
            Log::Error("fonts: " + face.file + " (" + face.name + ") is in none of " + tried +
                       "; its text is not drawn");
        }
        it = faces_.emplace(face.file, opened).first;
    }
    Face& f = it->second;
    if (!f.font) return nullptr;
    // Sizes 18, 18, 24 in turn open at 18, change nothing, then resize once.
    if (f.size != pixelSize) {
        if (TTF_SetFontSize(f.font, pixelSize) != 0) {
            Log::Error("fonts: cannot size " + face.file + " to " + std::to_string(pixelSize) + ": " + TTF_GetError());
            return nullptr;
        }
        f.size = pixelSize;
    }
    return f.font;
}

}  // namespace tess
