#pragma once
// The custom-colour menu: one button per colour role (each opens the colour
// editor for it), a button that gives all seven roles random colours, and
// back. Shown only while the custom style is current.
#include <utility>
#include <vector>

#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "state/ColorTypeEnum.h"

namespace tess {

class MenuStack;
class StyleManager;

class CustomMenu : public Component {
public:
    // Looked up when shown, forgotten when hidden.
    MenuStack* menu = nullptr;
    StyleManager* styleManager = nullptr;
    Button* backBtn = nullptr;
    Button* panelColorBtn = nullptr;
    Button* numColorBtn = nullptr;
    Button* zoneColorBtn = nullptr;
    Button* defaultNumColorBtn = nullptr;
    Button* menuColorBtn = nullptr;
    Button* highLightBtn = nullptr;
    Button* UITextBtn = nullptr;
    Button* randomAllBtn = nullptr;

    void OnShown() override;
    void OnHidden() override;

    void AddListener();
    void RemoveListener();

    void Back();
    void ColorBtnOnclick(ColorTypeEnum type);
    void RandomAllColor();

private:
    Subscriptions subscriptions_;
};

}  // namespace tess
