// Finding a font's file on the desktop: through fontconfig.
#include <fontconfig/fontconfig.h>

#include "platform/sdl/SdlFontLibrary.h"

namespace tess {

namespace {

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

}  // namespace tess
