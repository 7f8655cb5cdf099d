/*
 * Finds face files in a list of folders and hands out one SDL_ttf font per file, resized on
 * demand. Get looks in the library's cache first, and on a miss Open tries the folders in order.
 * When that finds nothing, the fetcher may promise the file, and the cached entry then waits until
 * FileArrived names it. The fetcher and the set of arrived files are shared by all libraries,
 * while folders and open fonts belong to each one.
 */
#include "platform/sdl/SdlFontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <set>

#include "platform/Log.h"

namespace tess {

namespace {

SdlFontLibrary::Fetcher& TheFetcher() {
    static SdlFontLibrary::Fetcher fetcher;
    return fetcher;
}

// Files fetched since the start, so that a library made later finds them too.
std::set<std::string>& Arrived() {
    static std::set<std::string> arrived;
    return arrived;
}

std::string WithSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace

SdlFontLibrary::SdlFontLibrary(std::vector<std::string> folders)
    : folders_(folders.empty() ? DefaultFolders() : std::move(folders)) {
    for (std::string& f : folders_) f = WithSlash(f);
}

// Must run before TTF_Quit, since the fonts belong to SDL_ttf.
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

void SdlFontLibrary::SetFetcher(Fetcher fetcher) { TheFetcher() = std::move(fetcher); }

void SdlFontLibrary::FileArrived(const std::string& file) { Arrived().insert(file); }

std::vector<std::pair<std::string, std::string>> SdlFontLibrary::States() const {
    std::vector<std::pair<std::string, std::string>> states;
    for (const auto& [file, face] : faces_)
        states.emplace_back(file, face.font ? "open" : face.pending ? "waiting" : "missing");
    return states;
}

SdlFontLibrary::Face SdlFontLibrary::Open(const std::string& file, int pixelSize) const {
    Face opened;
    for (const std::string& dir : folders_) {
        if (SDL_RWops* rw = SDL_RWFromFile((dir + file).c_str(), "rb")) {
            // The 1 hands rw over to SDL_ttf, which closes it even when opening fails, so it is
            // not closed here.
            opened.font = TTF_OpenFontRW(rw, 1, pixelSize);
            if (opened.font) {
                opened.size = pixelSize;
                return opened;
            }
            // A file that exists but does not open as a font does not end the search: the next
            // folder is tried.
            Log::Error("fonts: cannot open " + dir + file + ": " + TTF_GetError());
        }
    }
    return opened;
}

TTF_Font* SdlFontLibrary::Get(const Font* font, int pixelSize) {
    const Font& face = (font ? font : Font::Default())->Face();
    if (face.file.empty() || pixelSize < 1) return nullptr;
    auto it = faces_.find(face.file);
    // Dropping the waiting entry makes the block below search the folders again. A waiting entry
    // has no font, so nothing needs closing.
    if (it != faces_.end() && it->second.pending && Arrived().count(face.file)) {
        faces_.erase(it);
        it = faces_.end();
    }
    if (it == faces_.end()) {
        Face opened = Open(face.file, pixelSize);
        // A file that has arrived and still does not open is not requested again; it falls through
        // to the error.
        if (!opened.font && !Arrived().count(face.file) && TheFetcher() && TheFetcher()(face.file)) {
            opened.pending = true;
            Log::Debug("fonts: " + face.file + " is being fetched; its text waits for it");
        } else if (!opened.font) {
            std::string tried;
            for (const std::string& dir : folders_) tried += (tried.empty() ? "" : ", ") + dir;
            Log::Error("fonts: " + face.file + " (" + face.name + ") is in none of " + tried +
                       "; its text is not drawn");
        }
        // Failures are stored too, so later calls neither search the folders nor log again.
        it = faces_.emplace(face.file, opened).first;
    }
    Face& f = it->second;
    if (!f.font) return nullptr;
    // Asking for 16 and then 24 resizes the same font. If resizing fails, the old size stays
    // recorded and the next call tries again.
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
