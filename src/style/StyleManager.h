#pragma once
// The style manager on "StyleMaster": applies a built-in style or the custom
// style to every widget that takes a style colour, and the three board
// options (grid lines, shadows, digit size).
//
// The current style number and the seven current colours are process-wide
// state, read directly by every part that colours something as it draws. Only
// the style manager changes the colours; they survive scene reloads.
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
#include "style/ColorTypeEnum.h"

namespace tess {

class DoubleNumMenu;
class Graphic;
class Image;
class SudokuGrid;
class Text;

class StyleManager : public Component {
public:
    // The initial colours, before any style has been applied.
    static constexpr Color InitialDefaultNumColor{0.27450982f, 0.27450982f, 0.27450982f, 1};
    // Entries and panel a little deeper than first planned, so that entries
    // and the game-info line can be read (style/Contrast.h).
    static constexpr Color InitialNumColor = Color::Bytes(39, 103, 105);
    static constexpr Color InitialPanelColor = Color::Bytes(0, 128, 156);
    static constexpr Color InitialHighLightColor{0.64705884f, 0.9843137f, 1, 1};
    static constexpr Color InitialZoneColor{1, 1, 1, 1};
    static constexpr Color InitialMenuColor{1, 1, 1, 1};
    static constexpr Color InitialUITextColor = Color::Bytes(95, 95, 95);

    // 0..n-1 a built-in style, -1 the custom style.
    static inline int index = 0;

    static inline Color DefaultNumColor = InitialDefaultNumColor;
    static inline Color NumColor = InitialNumColor;
    static inline Color PanelColor = InitialPanelColor;
    static inline Color HighLightColor = InitialHighLightColor;
    static inline Color ZoneColor = InitialZoneColor;
    static inline Color MenuColor = InitialMenuColor;
    static inline Color UITextColor = InitialUITextColor;

    // The pencil marks' colour: the interface text colour at 180 of 255, so
    // that marks stay readable on dark boards too.
    static constexpr float TagAlpha = 0.7058824f;
    static Color TagColor() { return UITextColor.WithAlpha(TagAlpha); }

    static int Index() { return index; }
    // Also writes "StyleIndex" at once.
    static void SetIndex(int value);

    // The current colour of a role (DefaultNumColor for a value outside the roles).
    static Color CurrentColor(ColorTypeEnum role);
    // The store key of a role's custom colour (its name); empty outside the roles.
    static std::string_view ColorKey(ColorTypeEnum role);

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
