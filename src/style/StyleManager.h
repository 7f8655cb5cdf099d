#pragma once
// The style manager on "StyleMaster": applies a built-in style or the custom
// style to every widget that takes a style colour, and the three board
// options (grid lines, shadows, digit size).
//
// The current style number and the seven current colours live in
// state/StyleColors.h (read there by everyone); only the style manager changes
// them. StyleManager::NumColor and the like name the same statics.
//
// The board's and the pad's widget lists are gathered by Init and dropped by
// DisInit: they are held only while the style menus are open and during
// LoadStyle. Everything that recolours the board needs them.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Math.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "style/ColorData.h"
#include "state/ColorTypeEnum.h"
#include "state/StyleColors.h"

namespace tess {

class DoubleNumMenu;
class Graphic;
class Image;
class SudokuGrid;
class Text;

class StyleManager : public Component, public StyleColors {
public:
    // ---- set up with the scene ----
    std::vector<ColorData> styles;  // at least one; the first matches the scene's own colours
    SceneObject* gridShadow = nullptr;
    SceneObject* menuShadow = nullptr;
    Image* panel = nullptr;
    Image* wallPaper = nullptr;
    Image* lpGrid = nullptr;
    Text* dataTxt = nullptr;
    std::vector<Image*> menu;
    std::vector<Image*> zones;
    std::vector<Image*> uiIcon;
    std::vector<Text*> uiText;
    // Further widgets the scene draws in a role's colour (button fills, icons
    // on buttons, soft tints), each marked with its ColorRole where it is
    // built; they keep their own alpha. Coloured after the
    // fifteen groups, and by the role setters with their role.
    std::vector<std::pair<Graphic*, ColorTypeEnum>> tinted;

    // ---- gathered by Init, dropped by DisInit ----
    SudokuGrid* sudokuGrid = nullptr;
    DoubleNumMenu* numMenu = nullptr;
    std::vector<Text*> defaultNum;
    std::vector<Text*> num;
    std::vector<Image*> selectTag;
    std::vector<Image*> numHightLight;
    std::vector<Text*> uiNumText;
    std::vector<Image*> uiHightLight;
    std::vector<Image*> numTagOn;
    std::vector<Text*> lpText;

    static constexpr float WallpaperIntroTime = 1.1f;
    static constexpr float WallpaperIntroScale = 1.1f;

    // "···" for the custom style, else the 1-based position and n ("3/8").
    std::string ColorDataInfo() const;

    void Init();
    void DisInit();
    void LoadStyle();
    void ChangeStyle(const ColorData& data);
    void ChangeCustomStyle();
    // The custom style, applied when a built-in one is in force: the custom
    // editor's first change of a colour.
    void UseCustomStyle() {
        if (index != -1) ChangeCustomStyle();
    }
    static void InitCustomColor();
    std::string ChangeNextStyle();
    std::string ChangeLastStyle();

    // One role's current colour and that role's groups; nothing is stored.
    void SetDefaultNumColor(Color color);
    void SetNumColor(Color color);
    void SetPanelColor(Color color);
    void SetHighLightColor(Color color);
    void SetZoneColor(Color color);
    void SetMenuColor(Color color);
    void SetUITextColor(Color color);
    // The setter of `role`; a value outside the roles is logged and ignored.
    void SetRoleColor(ColorTypeEnum role, Color color);

    // With isTransparency the widget keeps its own alpha. Missing widgets are skipped.
    static void SetColor(Image* widget, Color color, bool isTransparency);
    static void SetColor(Text* widget, Color color, bool isTransparency);
    static void SetColor(const std::vector<Image*>& widgets, Color color, bool isTransparency);
    static void SetColor(const std::vector<Text*>& widgets, Color color, bool isTransparency);

    void GridOn();
    void GridOff();
    void ChangeFontSize(int size);
    void CancelSelect();

    // The wallpaper settles from a slight zoom.
    void PlayWallpaperIntro();

    void OnCreate() override;  // hides the shadows when they are off
    void OnStart() override;   // LoadStyle, then the start-up wallpaper intro

private:
    void ApplyCurrentColors();
    void ColorTinted(ColorTypeEnum role);
    // The board's pencil marks and conflict markers follow the current colours.
    void ColorCellMarks();
    void SetWallpaper(const SpriteRef& sprite, bool shown);
    std::string StepTo(int newIndex);
};

}  // namespace tess
