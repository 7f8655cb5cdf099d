#pragma once
#include <cstdint>

namespace tess {

enum class UITextLanguage : int32_t {
    SimpleChinese = 0,
    English = 1,
    TraditionalChinese = 2,
    Japanese = 3,
    Korean = 4,
    Spanish = 5,
    French = 6,
    Portuguese = 7,
    UILanguageMAX = 8,  // the number of languages; not a language
};

}  // namespace tess
