// Finding a font's file in the browser: the game's own faces, preloaded as /fonts/.
#include "platform/sdl/SdlFontLibrary.h"

namespace tess {

SdlFontLibrary::FaceFile SdlFontLibrary::Locate(const std::string& pattern) {
    const std::string family = FamilyOf(pattern);
    FaceFile face;
    face.family = family;
    if (family == "Material Icons") face.path = "/fonts/icons.ttf";
    else if (family == "Noto Sans CJK JP") face.path = "/fonts/jp.otf";
    else if (pattern.find("Bold") != std::string::npos) face.path = "/fonts/sc-bold.otf";
    else face.path = "/fonts/sc.otf";
    return face;
}

void SdlFontLibrary::Shutdown() {}

}  // namespace tess
