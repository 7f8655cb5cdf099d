#pragma once
// The colour editor: hue, saturation and value sliders (0..100) for one
// colour role of the custom style, and a button that randomises them. Every
// move recolours the screen at once; the colour is stored only by back.
#include <string>
#include <utility>
#include <vector>

#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "state/ColorTypeEnum.h"

namespace tess {

class MenuStack;
class StyleManager;

class ColorMenu : public Component {
public:
    ColorTypeEnum colorType = ColorTypeEnum::DefaultNumColor;  // set by the menu stack before showing

    // Looked up when shown, forgotten when hidden.
    MenuStack* menu = nullptr;
    StyleManager* styleManager = nullptr;
    Button* backBtn = nullptr;
    Button* randomBtn = nullptr;
    Slider* HSlider = nullptr;
    Slider* SSlider = nullptr;
    Slider* VSlider = nullptr;
    Text* HTxt = nullptr;
    Text* STxt = nullptr;
    Text* VTxt = nullptr;

    float hValue = 0, sValue = 0, vValue = 0;  // 0..1

    ColorTypeEnum ColorType() const { return colorType; }
    void SetColorType(ColorTypeEnum type) { colorType = type; }
    float HValue() const { return hValue; }
    float SValue() const { return sValue; }
    float VValue() const { return vValue; }
    // Each also shows the value in its label with two decimals.
    void SetHValue(float value);
    void SetSValue(float value);
    void SetVValue(float value);

    void OnShown() override;
    void OnHidden() override;

    void LoadColorData();
    void SaveColorData();
    void SendColor();

    void HValueChange(float value);
    void SValueChange(float value);
    void VValueChange(float value);
    void RandomOnclick();
    void Back();

    void AddLisener();
    void RemoveLisener();

private:
    Subscriptions subscriptions_;
};

}  // namespace tess
