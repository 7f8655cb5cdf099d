#include "style/StyleManager.h"

#include "game/SaveLoad.h"
#include "platform/PreferenceStore.h"

namespace tess {

namespace {
const bool registered = OnProcessReset([] {
    StyleManager::index = 0;
    StyleManager::DefaultNumColor = StyleManager::InitialDefaultNumColor;
    StyleManager::NumColor = StyleManager::InitialNumColor;
    StyleManager::PanelColor = StyleManager::InitialPanelColor;
    StyleManager::HighLightColor = StyleManager::InitialHighLightColor;
    StyleManager::ZoneColor = StyleManager::InitialZoneColor;
    StyleManager::MenuColor = StyleManager::InitialMenuColor;
    StyleManager::UITextColor = StyleManager::InitialUITextColor;
});
}  // namespace

void StyleManager::SetIndex(int value) {
    index = value;
    PreferenceStore::SetInt(SaveLoad::StyleIndexKey, value);
}

Color StyleManager::CurrentColor(ColorTypeEnum role) {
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

}  // namespace tess
