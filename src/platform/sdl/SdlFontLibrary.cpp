#include "platform/sdl/SdlFontLibrary.h"

#include <SDL_ttf.h>

#include "platform/Log.h"

namespace tess {

std::string SdlFontLibrary::FamilyOf(const std::string& pattern) { return pattern.substr(0, pattern.find(':')); }

SdlFontLibrary::SdlFontLibrary(size_t maxOpenFonts) : maxOpen_(maxOpenFonts < 1 ? 1 : maxOpenFonts) {}

SdlFontLibrary::~SdlFontLibrary() {
    for (auto& [key, font] : open_) TTF_CloseFont(font);
}

SdlFontLibrary::FaceFile& SdlFontLibrary::FileFor(const Font* font) {
    auto it = files_.find(font->pattern);
    if (it != files_.end()) return it->second;
    FaceFile face = Locate(font->pattern);
    if (face.path.empty())
        Log::Error("fonts: nothing found for \"" + font->pattern + "\"; its text is not drawn");
    else if (face.family != FamilyOf(font->pattern))
        Log::Error("fonts: \"" + font->pattern + "\" is not installed, using \"" + face.family + "\" (" + face.path + ")");
    return files_.emplace(font->pattern, std::move(face)).first->second;
}

TTF_Font* SdlFontLibrary::Get(const Font* font, int pixelSize) {
    if (!font) font = Font::Chinese();
    if (!font || pixelSize < 1) return nullptr;
    Key key{font->pattern, pixelSize};
    if (auto it = index_.find(key); it != index_.end()) {
        open_.splice(open_.begin(), open_, it->second);
        return it->second->second;
    }
    FaceFile& face = FileFor(font);
    if (face.path.empty()) return nullptr;
    TTF_Font* opened = TTF_OpenFontIndex(face.path.c_str(), pixelSize, face.index);
    if (!opened) {
        Log::Error("fonts: cannot open " + face.path + ": " + TTF_GetError() + "; its text is not drawn");
        face.path.clear();  // one line, not one a frame
        return nullptr;
    }
    open_.emplace_front(key, opened);
    index_[key] = open_.begin();
    while (open_.size() > maxOpen_) {
        TTF_CloseFont(open_.back().second);
        index_.erase(open_.back().first);
        open_.pop_back();
    }
    return opened;
}

}  // namespace tess
