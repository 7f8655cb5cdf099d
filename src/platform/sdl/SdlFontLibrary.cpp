#include "platform/sdl/SdlFontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "platform/Log.h"

namespace tess {

namespace {

std::string FamilyOf(const std::string& pattern) {
    auto colon = pattern.find(':');
    return pattern.substr(0, colon);
}

bool HasFamily(FcPattern* p, const std::string& family) {
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(p, FC_FAMILY, i, &value) == FcResultMatch; ++i)
        if (FcStrCmpIgnoreCase(value, reinterpret_cast<const FcChar8*>(family.c_str())) == 0) return true;
    return false;
}

SdlFontLibrary::FaceFile FaceOf(FcPattern* p) {
    SdlFontLibrary::FaceFile face;
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    int index = 0;
    if (FcPatternGetString(p, FC_FILE, 0, &file) == FcResultMatch) face.path = reinterpret_cast<char*>(file);
    if (FcPatternGetInteger(p, FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
    if (FcPatternGetString(p, FC_FAMILY, 0, &family) == FcResultMatch) face.family = reinterpret_cast<char*>(family);
    return face;
}

}  // namespace

SdlFontLibrary::SdlFontLibrary(size_t maxOpenFonts) : maxOpen_(maxOpenFonts < 1 ? 1 : maxOpenFonts) {}

SdlFontLibrary::~SdlFontLibrary() {
    for (auto& [key, font] : open_) TTF_CloseFont(font);
}

SdlFontLibrary::FaceFile SdlFontLibrary::Locate(const std::string& pattern) {
    FaceFile result;
    if (!FcInit()) return result;
    const std::string family = FamilyOf(pattern);
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!wanted) return result;

    // A collection lists one entry per face: take the face that carries the
    // family we asked for, so "Noto Sans CJK TC" opens the TC face of the .ttc.
    FcObjectSet* fields = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_FILE, FC_INDEX, nullptr);
    if (FcFontSet* listed = FcFontList(nullptr, wanted, fields)) {
        for (int i = 0; i < listed->nfont && result.path.empty(); ++i)
            if (HasFamily(listed->fonts[i], family)) {
                result = FaceOf(listed->fonts[i]);
                result.family = family;
            }
        FcFontSetDestroy(listed);
    }
    FcObjectSetDestroy(fields);

    if (result.path.empty()) {
        // Nothing carries that exact family: the closest match fontconfig offers.
        FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
        FcDefaultSubstitute(wanted);
        FcResult res = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(nullptr, wanted, &res)) {
            result = FaceOf(match);
            FcPatternDestroy(match);
        }
    }
    FcPatternDestroy(wanted);
    return result;
}

void SdlFontLibrary::Shutdown() { FcFini(); }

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
