#pragma once
// The style menu: where the current style stands among the built-in ones,
// previous and next style, the custom style, and the three board options
// (shadows, grid lines or dots, digit size), each stored at its click.
// Everything is looked up when shown and forgotten when hidden.
//
// The two grid pictures are icon glyphs drawn by the grid button's first
// child, so they are glyph strings set by the scene.
#include <string>
#include <utility>
#include <vector>

#include "platform/Scene.h"
#include "platform/Widgets.h"

namespace tess {

class MenuStack;
class StyleManager;

class StyleMenu : public Component {
public:
    // Scene data.
    std::string gridOnImg;   // while grid lines are on
    std::string pointOnImg;  // while they are off (empty cells show a dot)

    // Looked up when shown, forgotten when hidden.
    MenuStack* menu = nullptr;
    StyleManager* styleManager = nullptr;
    Button* backBtn = nullptr;
    Button* customBtn = nullptr;
    Button* lastBtn = nullptr;
    Button* nextBtn = nullptr;
    Button* shadowBtn = nullptr;
    Button* gridBtn = nullptr;
    Button* fontSizeBtn = nullptr;
    Text* styleInfoTxt = nullptr;

    void OnShown() override;
    void OnHidden() override;

    void AddLisener();
    void RemoveLisener();

    void Back();
    void Custom();
    void LastStyle();
    void NextStyle();
    void SetShadow();
    void SetGrid();
    void FontSizeClick();

private:
    void SetShadowEffect(bool on) const;
    void SetGridIcon(bool gridOn) const;
    void SetFontIconScale(float s) const;
    Subscriptions subscriptions_;
};

}  // namespace tess
