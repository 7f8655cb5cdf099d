/*
 * Keeps the current colours and the widgets that show them in step. A full style change assigns
 * all seven colours and then repaints everything through ApplyCurrentColors; a role setter assigns
 * one colour and repaints only its groups. Board and pad widgets are reached through lists that
 * Init fills and DisInit empties, so a colour change outside that window reaches only the widgets
 * set up with the scene. Stepping and loading choose the style number first and then go through
 * ChangeStyle or ChangeCustomStyle.
 */
#include "style/StyleManager.h"

#include <array>
#include <string_view>
#include <utility>

#include "board/DoubleNumMenu.h"
#include "board/NumButton.h"
#include "board/SudokuGrid.h"
#include "game/GameController.h"
#include "state/SaveLoad.h"
#include "platform/Log.h"
#include "platform/Lookup.h"
#include "platform/PreferenceStore.h"
#include "platform/Tween.h"
#include "platform/Widgets.h"
#include "sound/AudioManager.h"
#include "style/LPColor.h"

namespace tess {

namespace {
constexpr std::string_view kCustomInfo = "\u00B7\u00B7\u00B7";  // "···"
constexpr const char* kWallpaperTweenId = "WallpaperIntro";

// The custom style's colour of a role, stored as hue, saturation and value.
Color LoadCustom(std::string_view key) { return SaveLoad::LoadColor(key).WithAlpha(1); }

void SetJungle(bool jungle) {
    if (auto* player = Lookup<AudioManager>("AudioMaster", "StyleManager")) player->SetIsJungle(jungle);
}

// A cell without a digit holds either an empty text or a dot, depending on the grid-line option,
// so both forms count as empty.
bool IsEmptyMarker(const std::string& text) { return text.empty() || text == "."; }
}  // namespace

std::string StyleManager::ColorDataInfo() const {
    // Any negative index means the custom style. Otherwise index 2 among 8 styles reads as 3/8.
    if (index < 0) return std::string(kCustomInfo);
    return std::to_string(index + 1) + "/" + std::to_string(styles.size());
}

// ---- gathering ----------------------------------------------------------------

void StyleManager::Init() {
    sudokuGrid = Lookup<SudokuGrid>("Game/SudokuPanel/SudokuGrid", "StyleManager");
    numMenu = Lookup<DoubleNumMenu>("Game/SudokuPanel/NewMenu/DoubleNumMenu", "StyleManager");
    if (sudokuGrid) {
        defaultNum = sudokuGrid->DefaultText();
        num = sudokuGrid->NumText();
        selectTag = sudokuGrid->SelectTag();
        numHightLight = sudokuGrid->HighLight();
    }
    if (numMenu) {
        uiNumText = numMenu->numBtnText();
        uiHightLight = numMenu->numBtnHighLight();
        numTagOn = numMenu->tagBtnOn();
    }
    // Cleared up front because the assignment below is conditional; labels from an earlier call
    // would otherwise remain when no LPColor is found.
    lpText.clear();
    if (lpGrid && lpGrid->Object()->Parent())
        if (auto* lpColor = lpGrid->Object()->Parent()->Get<LPColor>()) lpText = lpColor->texts;
}

// After this the group setters still run, but they find empty lists and a null grid and leave the
// board and pad alone.
void StyleManager::DisInit() {
    sudokuGrid = nullptr;
    numMenu = nullptr;
    defaultNum.clear();
    num.clear();
    selectTag.clear();
    numHightLight.clear();
    uiNumText.clear();
    uiHightLight.clear();
    numTagOn.clear();
    lpText.clear();
}

// ---- colouring ------------------------------------------------------------------

void StyleManager::SetColor(Image* widget, Color color, bool isTransparency) {
    if (!widget) return;
    // Keeping the alpha lets a translucent or faded-out widget change its hue without changing how
    // visible it is.
    widget->color = isTransparency ? color.WithAlpha(widget->color.a) : color;
}

void StyleManager::SetColor(Text* widget, Color color, bool isTransparency) {
    if (!widget) return;
    widget->color = isTransparency ? color.WithAlpha(widget->color.a) : color;
}

void StyleManager::SetColor(const std::vector<Image*>& widgets, Color color, bool isTransparency) {
    for (Image* w : widgets) SetColor(w, color, isTransparency);
}

void StyleManager::SetColor(const std::vector<Text*>& widgets, Color color, bool isTransparency) {
    for (Text* w : widgets) SetColor(w, color, isTransparency);
}

// The role setters colour their groups in the order of ApplyCurrentColors.
void StyleManager::SetPanelColor(Color color) {
    // The current colour must be assigned before ColorTinted, which is given only the role and
    // reads the colour through CurrentColor. The other role setters follow the same order.
    PanelColor = color;
    SetColor(panel, PanelColor, false);
    ColorTinted(ColorTypeEnum::PanelColor);
}

void StyleManager::SetDefaultNumColor(Color color) {
    DefaultNumColor = color;
    SetColor(defaultNum, DefaultNumColor, false);
    ColorTinted(ColorTypeEnum::DefaultNumColor);
    // Conflict markers use the given-digit colour and pencil marks the interface text colour, so
    // this setter and SetUITextColor both refresh the cells.
    ColorCellMarks();
}

void StyleManager::SetUITextColor(Color color) {
    UITextColor = color;
    SetColor(uiIcon, UITextColor, false);
    SetColor(uiText, UITextColor, false);
    SetColor(uiNumText, UITextColor, true);
    SetColor(numTagOn, UITextColor, true);
    ColorTinted(ColorTypeEnum::UITextColor);
    ColorCellMarks();
}

void StyleManager::SetNumColor(Color color) {
    NumColor = color;
    SetColor(num, NumColor, false);
    SetColor(selectTag, NumColor, false);
    SetColor(lpGrid, NumColor, false);
    ColorTinted(ColorTypeEnum::NumColor);
}

void StyleManager::SetHighLightColor(Color color) {
    HighLightColor = color;
    SetColor(numHightLight, HighLightColor, true);
    SetColor(uiHightLight, HighLightColor, true);
    ColorTinted(ColorTypeEnum::HighLightColor);
}

void StyleManager::SetZoneColor(Color color) {
    ZoneColor = color;
    SetColor(zones, ZoneColor, false);
    SetColor(dataTxt, ZoneColor, false);
    SetColor(lpText, ZoneColor, false);
    ColorTinted(ColorTypeEnum::ZoneColor);
}

void StyleManager::SetMenuColor(Color color) {
    MenuColor = color;
    SetColor(menu, MenuColor, false);
    ColorTinted(ColorTypeEnum::MenuColor);
}

void StyleManager::SetRoleColor(ColorTypeEnum role, Color color) {
    switch (role) {
        case ColorTypeEnum::DefaultNumColor: SetDefaultNumColor(color); return;
        case ColorTypeEnum::NumColor: SetNumColor(color); return;
        case ColorTypeEnum::PanelColor: SetPanelColor(color); return;
        case ColorTypeEnum::HighLightColor: SetHighLightColor(color); return;
        case ColorTypeEnum::ZoneColor: SetZoneColor(color); return;
        case ColorTypeEnum::MenuColor: SetMenuColor(color); return;
        case ColorTypeEnum::UITextColor: SetUITextColor(color); return;
    }
    // Every known role has returned by now, so only a value outside the enum gets here.
    Log::Error("StyleManager: unknown colour role " + std::to_string(static_cast<int>(role)));
}

// Paints from the current colours without changing them, so callers assign all seven first. The
// order matters for a widget found in more than one group: the later group decides its colour, and
// the tinted widgets come after all of them.
void StyleManager::ApplyCurrentColors() {
    SetColor(panel, PanelColor, false);
    SetColor(defaultNum, DefaultNumColor, false);
    SetColor(uiIcon, UITextColor, false);
    SetColor(uiText, UITextColor, false);
    SetColor(uiNumText, UITextColor, true);
    SetColor(numTagOn, UITextColor, true);
    SetColor(num, NumColor, false);
    SetColor(selectTag, NumColor, false);
    SetColor(numHightLight, HighLightColor, true);
    SetColor(uiHightLight, HighLightColor, true);
    SetColor(zones, ZoneColor, false);
    SetColor(dataTxt, ZoneColor, false);
    SetColor(menu, MenuColor, false);
    SetColor(lpGrid, NumColor, false);
    SetColor(lpText, ZoneColor, false);
    for (auto& [widget, role] : tinted)
        if (widget) widget->color = CurrentColor(role).WithAlpha(widget->color.a);
    ColorCellMarks();
}

// Marks are in none of the gathered lists; each cell recolours its own. Without a gathered grid
// this does nothing.
void StyleManager::ColorCellMarks() {
    if (!sudokuGrid) return;
    for (auto& row : sudokuGrid->numBtn)
        for (NumButton* cell : row)
            if (cell) cell->ColorMarks();
}

void StyleManager::ColorTinted(ColorTypeEnum role) {
    for (auto& [widget, r] : tinted)
        if (widget && r == role) widget->color = CurrentColor(role).WithAlpha(widget->color.a);
}

// The sprite is replaced even when the wallpaper is to be hidden, so a null sprite with shown
// false also lets go of the previous picture.
void StyleManager::SetWallpaper(const SpriteRef& sprite, bool shown) {
    if (!wallPaper) return;
    wallPaper->sprite = sprite;
    wallPaper->Object()->SetActive(shown);
}

// Leaves the style number alone; StepTo sets it beforehand and LoadStyle has already read it.
void StyleManager::ChangeStyle(const ColorData& data) {
    DefaultNumColor = data.defaultNumColor;
    NumColor = data.numColor;
    PanelColor = data.panelColor;
    HighLightColor = data.highLightColor;
    ZoneColor = data.zoneColor;
    MenuColor = data.menuColor;
    UITextColor = data.UITextColor;
    ApplyCurrentColors();
    SetWallpaper(data.wallpaper, data.hasWallpaper);
    SetJungle(data.isJungle);
}

void StyleManager::ChangeCustomStyle() {
    SetIndex(-1);
    // Must come before the loads below, so that the first use of the custom style finds stored
    // colours.
    InitCustomColor();
    DefaultNumColor = LoadCustom(SaveLoad::DefaultNumColorKey);
    NumColor = LoadCustom(SaveLoad::NumColorKey);
    PanelColor = LoadCustom(SaveLoad::PanelColorKey);
    HighLightColor = LoadCustom(SaveLoad::HighLightColorKey);
    ZoneColor = LoadCustom(SaveLoad::ZoneColorKey);
    MenuColor = LoadCustom(SaveLoad::MenuColorKey);
    UITextColor = LoadCustom(SaveLoad::UITextColorKey);
    ApplyCurrentColors();
    SetWallpaper(nullptr, false);
    SetJungle(false);
}

void StyleManager::InitCustomColor() {
    // The marker key makes this a one-time step, so colours the player has saved since are not
    // overwritten.
    if (SaveLoad::IsHasKey(SaveLoad::CustomKey)) return;
    PreferenceStore::SetInt(SaveLoad::CustomKey, 1);
    // Saturation is 0 in all seven defaults, so each is a grey set by its last number alone: 0 is
    // black, 0.5 mid grey and 1 white.
    SaveLoad::SaveColor(SaveLoad::DefaultNumColorKey, 0, 0, 0);
    SaveLoad::SaveColor(SaveLoad::NumColorKey, 0, 0, 0.2f);
    SaveLoad::SaveColor(SaveLoad::PanelColorKey, 0, 0, 0.5f);
    SaveLoad::SaveColor(SaveLoad::MenuColorKey, 0, 0, 1);
    SaveLoad::SaveColor(SaveLoad::ZoneColorKey, 0, 0, 1);
    SaveLoad::SaveColor(SaveLoad::HighLightColorKey, 0, 0, 0.8f);
    SaveLoad::SaveColor(SaveLoad::UITextColorKey, 0, 0, 0.2f);
}

// ---- stepping -----------------------------------------------------------------

std::string StyleManager::StepTo(int newIndex) {
    SetIndex(newIndex);
    std::string info = std::to_string(index + 1) + "/" + std::to_string(styles.size());
    ChangeStyle(styles[static_cast<size_t>(index)]);
    // The scale is reset even if the new style has no wallpaper. ChangeStyle has already switched
    // the wallpaper on or off, so its active state tells whether the intro should play.
    if (wallPaper) {
        wallPaper->Object()->scale = {1, 1};
        if (wallPaper->Object()->ActiveSelf()) PlayWallpaperIntro();
    }
    CancelSelect();
    return info;
}

std::string StyleManager::ChangeNextStyle() {
    if (styles.empty()) {
        Log::Error("StyleManager: no built-in styles");
        return ColorDataInfo();
    }
    // From the custom style, index -1, this gives 0, the first built-in style. With 8 styles,
    // index 7 gives 8 and wraps to 0.
    int next = index + 1;
    if (next >= static_cast<int>(styles.size())) next = 0;
    return StepTo(next);
}

std::string StyleManager::ChangeLastStyle() {
    if (styles.empty()) {
        Log::Error("StyleManager: no built-in styles");
        return ColorDataInfo();
    }
    // Both the first style and the custom style land on the last one: 0 gives -1 and -1 gives -2,
    // and either wraps to 7 when there are 8 styles.
    int last = index - 1;
    if (last < 0) last = static_cast<int>(styles.size()) - 1;
    return StepTo(last);
}

void StyleManager::PlayWallpaperIntro() {
    if (!wallPaper) return;
    // Stopping the running intro by its id keeps two tweens from driving the same scale when
    // styles are stepped quickly.
    Tween::Stop(kWallpaperTweenId);
    Tween::Scale(wallPaper->Object(), Vec2{1, 1}, WallpaperIntroTime)
        .From(Vec2{WallpaperIntroScale, WallpaperIntroScale})
        .SetEase(Ease::OutQuad)
        .SetId(kWallpaperTweenId);
}

// ---- board options ----------------------------------------------------------------

void StyleManager::GridOn() {
    if (sudokuGrid) sudokuGrid->SetGriddingOn(true);
    // The static is the empty-cell text for later use; the loop converts cells that already show
    // the other marker. That loop needs the list from Init, as do GridOff and ChangeFontSize.
    NumButton::num0Txt = "";
    for (Text* t : num)
        if (t && t->text == ".") t->text = "";
}

void StyleManager::GridOff() {
    if (sudokuGrid) sudokuGrid->SetGriddingOn(false);
    NumButton::num0Txt = ".";
    for (Text* t : num)
        if (t && t->text.empty()) t->text = ".";
}

void StyleManager::ChangeFontSize(int size) {
    NumButton::fontSize = size;
    for (Text* t : defaultNum)
        if (t) t->fontSize = size;
    // Empty cells are passed over, so a dot standing for an empty cell keeps its size.
    for (Text* t : num)
        if (t && !IsEmptyMarker(t->text)) t->fontSize = size;
}

void StyleManager::CancelSelect() {
    if (sudokuGrid) sudokuGrid->DisTagHightLight();
}

// ---- steps ------------------------------------------------------------------------

void StyleManager::LoadStyle() {
    index = PreferenceStore::GetInt(SaveLoad::StyleIndexKey, 0);
    // The scene is built in the colours of the first style, so there is nothing to gather or
    // repaint.
    if (index == 0) return;
    // Guards the array access below against a stored number beyond the list: with 8 styles, 8 or
    // more falls back to 0. Negative numbers pass this test and select the custom style.
    if (index >= static_cast<int>(styles.size())) {
        Log::Error("StyleManager: stored style " + std::to_string(index) + " is not built in; back to style 1");
        SetIndex(0);
        return;
    }
    // The gathered lists are needed only while the style is applied, so they are filled just
    // before and dropped right after.
    Init();
    if (index < 0) {
        ChangeCustomStyle();
    } else {
        ChangeStyle(styles[static_cast<size_t>(index)]);
    }
    DisInit();
}

void StyleManager::OnCreate() {
    // The game-info line is built after this object; it is found by its fixed name.
    if (!dataTxt) dataTxt = Lookup<Text>("GameDataTxt", "StyleManager");
    // An unset preference counts as on. Shadows are only ever hidden here, never switched on.
    if (PreferenceStore::GetInt(SaveLoad::ShadowKey, 1) != 1) {
        if (gridShadow) gridShadow->SetActive(false);
        if (menuShadow) menuShadow->SetActive(false);
    }
}

void StyleManager::OnStart() {
    // Has to run before the test below, which depends on the index and the wallpaper state it
    // leaves behind.
    LoadStyle();
    if (GameController::gameNum == 0 && index >= 3 && wallPaper && wallPaper->Object()->ActiveSelf())
        PlayWallpaperIntro();
}

}  // namespace tess
