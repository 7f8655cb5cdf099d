/*
 * Maps each colour role to its current colour and to its store key, and records which style is
 * chosen. The colours are static members shared by the whole process, so they outlast a scene and
 * are put back to their initial values by a reset hook. Choosing a style number and setting the
 * colours are separate steps: SetIndex touches only the number, and the seven colours are assigned
 * elsewhere.
 */
#include "state/StyleColors.h"

#include "platform/PreferenceStore.h"
#include "platform/Scene.h"
#include "state/SaveLoad.h"

namespace tess {

namespace {
// The constant exists for its initialiser, which hands the reset function to OnProcessReset during
// static initialisation. The function assigns index directly instead of calling SetIndex, so a
// reset leaves the stored style number alone. A new static colour needs a line here too, or it
// would carry its old value past a reset.
const bool registered = OnProcessReset([] {
    StyleColors::index = 0;
    StyleColors::DefaultNumColor = StyleColors::InitialDefaultNumColor;
    StyleColors::NumColor = StyleColors::InitialNumColor;
    StyleColors::PanelColor = StyleColors::InitialPanelColor;
    StyleColors::HighLightColor = StyleColors::InitialHighLightColor;
    StyleColors::ZoneColor = StyleColors::InitialZoneColor;
    StyleColors::MenuColor = StyleColors::InitialMenuColor;
    StyleColors::UITextColor = StyleColors::InitialUITextColor;
});
}  // namespace

// Takes the value without a range check, as -1 is a valid choice. The member is set as well as the
// store, so Index() agrees at once.
void StyleColors::SetIndex(int value) {
    index = value;
    PreferenceStore::SetInt(SaveLoad::StyleIndexKey, value);
}

Color StyleColors::CurrentColor(ColorTypeEnum role) {
    // There is no default case, so compilers that warn about unhandled enumerators can point at a
    // role added without its colour. A number cast from outside the enumeration, such as 7,
    // matches no case and reaches the return below.
    switch (role) {
        case ColorTypeEnum::DefaultNumColor: return DefaultNumColor;
        case ColorTypeEnum::NumColor: return NumColor;
        case ColorTypeEnum::PanelColor: return PanelColor;
        case ColorTypeEnum::HighLightColor: return HighLightColor;
        case ColorTypeEnum::ZoneColor: return ZoneColor;
        case ColorTypeEnum::MenuColor: return MenuColor;
        case ColorTypeEnum::UITextColor: return UITextColor;
    }
    return DefaultNumColor;
}

// Gives the prefix, not a complete key: NumColor yields "NumColor", to which SaveLoad's colour
// functions add "H", "S" and "V". The views refer to constants, so they stay valid for the whole
// run.
std::string_view StyleColors::ColorKey(ColorTypeEnum role) {
    switch (role) {
        case ColorTypeEnum::DefaultNumColor: return SaveLoad::DefaultNumColorKey;
        case ColorTypeEnum::NumColor: return SaveLoad::NumColorKey;
        case ColorTypeEnum::PanelColor: return SaveLoad::PanelColorKey;
        case ColorTypeEnum::HighLightColor: return SaveLoad::HighLightColorKey;
        case ColorTypeEnum::ZoneColor: return SaveLoad::ZoneColorKey;
        case ColorTypeEnum::MenuColor: return SaveLoad::MenuColorKey;
        case ColorTypeEnum::UITextColor: return SaveLoad::UITextColorKey;
    }
    // Reached only by a value outside the enumeration. Callers should test for the empty view
    // before building keys from it.
    return {};
}

}  // namespace tess
