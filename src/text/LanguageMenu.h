#pragma once
// The language menu: one button per interface language and a back button.
// A choice relabels the whole interface, rewrites the game-info line and
// closes the menu. Holds no state: the language lives in UITextConfig.
#include <utility>
#include <vector>

#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "state/UITextLanguage.h"

namespace tess {

class MenuStack;
class UITextConfig;

class LanguageMenu : public Component {
public:
    // Looked up when shown, forgotten when hidden.
    MenuStack* menu = nullptr;
    UITextConfig* config = nullptr;
    Button* backBtn = nullptr;
    Button* SCBtn = nullptr;
    Button* ENBtn = nullptr;
    Button* TCBtn = nullptr;
    Button* JPBtn = nullptr;
    Button* KRBtn = nullptr;
    Button* SPBtn = nullptr;
    Button* FRBtn = nullptr;
    Button* POBtn = nullptr;

    void OnShown() override;
    void OnHidden() override;

    void AddLisener();
    void RemoveLisener();

    void SetSC() { SetLanguage(UITextLanguage::SimpleChinese); }
    void SetEN() { SetLanguage(UITextLanguage::English); }
    void SetTC() { SetLanguage(UITextLanguage::TraditionalChinese); }
    void SetJP() { SetLanguage(UITextLanguage::Japanese); }
    void SetKR() { SetLanguage(UITextLanguage::Korean); }
    void SetSP() { SetLanguage(UITextLanguage::Spanish); }
    void SetFR() { SetLanguage(UITextLanguage::French); }
    void SetPO() { SetLanguage(UITextLanguage::Portuguese); }
    void SetLanguage(UITextLanguage language);
    void Back();

private:
    Subscriptions subscriptions_;
};

}  // namespace tess
