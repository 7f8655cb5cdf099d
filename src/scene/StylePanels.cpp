#include "scene/StylePanels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>

#include "board/SudokuGrid.h"
#include "platform/Icons.h"
#include "platform/Widgets.h"
#include "scene/SceneKit.h"
#include "scene/Sprites.h"
#include "scene/Styles.h"
#include "style/ColorMenu.h"
#include "style/ColorRole.h"
#include "style/CustomMenu.h"
#include "style/LPColor.h"
#include "style/StyleManager.h"
#include "style/StyleMenu.h"
#include "state/UITextIndex.h"

namespace tess {

using namespace kit;

namespace {

// ---- layout, in the panel's units (the menu container is 1020 x 600) -----------

constexpr float kTopRowY = 195;
constexpr float kBackX = -400;

// The pill buttons of these panels: a smaller icon than the main menu's.
constexpr kit::PillLayout kPill{64, 56, 44, 20};

// ---- builders of these panels --------------------------------------------------

// A thin outline that keeps a swatch of any colour apart from its background.
SpriteRef SwatchRing() {
    static const SpriteRef s = Sprite::Ring(0.1f);
    return s;
}

// The hue track: the colour wheel unrolled, left to right.
SpriteRef HueTrack() {
    static const SpriteRef s = Sprite::Custom("hue-track", [](uint32_t* px, int w, int h) {
        const float radius = float(h) * 0.5f;
        for (int x = 0; x < w; ++x) {
            const Color c = HSVToRGB((float(x) + 0.5f) / float(w), 0.85f, 0.95f);
            const uint32_t rgb = (uint32_t(std::lround(c.r * 255)) << 16) | (uint32_t(std::lround(c.g * 255)) << 8) |
                                 uint32_t(std::lround(c.b * 255));
            for (int y = 0; y < h; ++y) {
                // Round ends, as the other tracks.
                const float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
                const float ex = fx < radius ? radius : (fx > float(w) - radius ? float(w) - radius : fx);
                const float d = std::sqrt((fx - ex) * (fx - ex) + (fy - radius) * (fy - radius)) - radius;
                const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
                px[size_t(y) * size_t(w) + size_t(x)] = (uint32_t(std::lround(cover * 255)) << 24) | rgb;
            }
        }
    });
    return s;
}

// One HSV slider, "XSlider" with the value label "XSlider/XText": a track, a
// fill (not on the hue track, whose colours say enough) and a handle.
void HsvSlider(SceneObject* panel, const char* name, const char* letter, const char* textName, float y, bool hue) {
    // The row's full height takes the finger: the handle is drawn smaller than its grab area.
    constexpr float kWidth = 640, kHeight = 128, kTrack = 28, kHandle = 64;
    SceneObject* caption = Child(panel, (std::string(name) + "Letter").c_str(), {-390, y}, {80, 80});
    AddText(caption, letter, 46, Tint{ColorTypeEnum::UITextColor}, Font::Bold());

    // Wider than the track by a handle: a handle at either end is grabbed at its centre.
    SceneObject* o = Child(panel, name, {10, y}, {kWidth + kHandle, kHeight});
    auto* slider = o->Add<Slider>();
    slider->inset = kHandle / 2;
    slider->minValue = 0;
    slider->maxValue = 100;
    SceneObject* track = Child(o, "Track", {0, 0}, {kWidth, kTrack});
    if (hue) {
        AddImage(track, HueTrack(), Color(1, 1, 1, 1));
    } else {
        AddImage(track, sprites::Pill(), Tint{ColorTypeEnum::UITextColor, 0.18f});
        SceneObject* fill = Child(o, "Fill", {0, 0}, {0, kTrack});
        AddImage(fill, sprites::Pill(), Tint{ColorTypeEnum::NumColor});
    }
    SceneObject* handle = Child(o, "Handle", {0, 0}, {kHandle, kHandle});
    AddImage(handle, sprites::Circle(), Tint{ColorTypeEnum::ZoneColor});
    SceneObject* edge = Child(handle, "Edge", {0, 0}, {kHandle, kHandle});
    AddImage(edge, SwatchRing(), Color(0, 0, 0, 0.22f));
    SceneObject* ring = Child(handle, "Ring", {0, 0}, {kHandle - 22, kHandle - 22});
    AddImage(ring, sprites::Circle(), Tint{ColorTypeEnum::NumColor});

    SceneObject* value = Child(o, textName, {kWidth / 2 + 90, 0}, {140, 70});
    AddText(value, "0.00", 42, Tint{ColorTypeEnum::UITextColor}, Font::Default());
}

// ---- scanning the built scene ---------------------------------------------------

bool SameRgb(Color a, Color b) {
    constexpr float e = 1.0f / 512;
    return std::fabs(a.r - b.r) < e && std::fabs(a.g - b.g) < e && std::fabs(a.b - b.b) < e;
}

}  // namespace

// ---- the style menu -------------------------------------------------------------

SceneObject* BuildStyleMenu(SceneObject* panel, std::vector<Text*>& labels) {
    auto* sm = panel->Add<StyleMenu>();
    sm->gridOnImg = icons::GridOn;
    sm->pointOnImg = icons::GridOff;

    // Top row: back, and where the current style stands, between its arrows.
    RoundButton(panel, "BackBtn", {kBackX, kTopRowY}, icons::ArrowBack);
    SceneObject* info = Child(panel, "StyleInfo", {90, kTopRowY}, {700, 136});
    AddImage(info, sprites::Pill(), Tint{ColorTypeEnum::HighLightColor, 0.55f});
    StepButton(info, "LastBtn", {-282, 0}, icons::ChevronLeft);
    StepButton(info, "NextBtn", {282, 0}, icons::ChevronRight);
    SceneObject* brush = Child(info, "Icon", {-120, 0}, {80, 80});
    AddText(brush, icons::Brush, 54, Tint{ColorTypeEnum::UITextColor}, Font::Icons());
    SceneObject* txt = Child(info, "StyleInfoTxt", {30, 0}, {260, 110});
    AddText(txt, "1/" + std::to_string(BuiltInStyles().size()), 60, Tint{ColorTypeEnum::UITextColor}, Font::Bold());

    // The custom style.
    Label(labels, UITextIndex::CustomColor,
          PillButton(panel, "CustomBtn", {0, 0}, {900, 132}, icons::Palette, Chinese(UITextIndex::CustomColor),
                     true, 48, kPill));

    // The three board options.
    RoundButton(panel, "ShadowBtn", {-300, -190}, icons::DarkMode);
    RoundButton(panel, "GridBtn", {0, -190}, icons::GridOn);
    RoundButton(panel, "FontSizeBtn", {300, -190}, icons::FormatSize);
    return panel;
}

// ---- the custom-colour menu --------------------------------------------------------

namespace {

struct RoleButton {
    const char* name;
    ColorTypeEnum role;
    UITextIndex caption;
};

// In reading order: the board first, then the frame around it.
constexpr std::array<RoleButton, 7> kRoleButtons{{
    {"DefaultNumColorBtn", ColorTypeEnum::DefaultNumColor, UITextIndex::Num1},
    {"NumColorBtn", ColorTypeEnum::NumColor, UITextIndex::Num2},
    {"HighLightColorBtn", ColorTypeEnum::HighLightColor, UITextIndex::HighLight},
    {"ZoneColorBtn", ColorTypeEnum::ZoneColor, UITextIndex::SudokuMap},
    {"PanelColorBtn", ColorTypeEnum::PanelColor, UITextIndex::Wallpaper},
    {"MenuColorBtn", ColorTypeEnum::MenuColor, UITextIndex::Menu},
    {"UITextColorBtn", ColorTypeEnum::UITextColor, UITextIndex::Text},
}};

}  // namespace

SceneObject* BuildCustomMenu(SceneObject* panel, std::vector<Text*>& labels) {
    panel->Add<CustomMenu>();
    RoundButton(panel, "BackBtn", {kBackX, kTopRowY}, icons::ArrowBack);
    SceneObject* titleIcon = Child(panel, "Icon", {-110, kTopRowY}, {100, 100});
    AddText(titleIcon, icons::Palette, 64, Tint{ColorTypeEnum::UITextColor}, Font::Icons());
    Label(labels, UITextIndex::RandomAll,
          PillButton(panel, "RandomAllBtn", {290, kTopRowY}, {380, 132}, icons::Casino,
                     Chinese(UITextIndex::RandomAll), false, 38, kPill));

    // Seven role buttons, four and three, each with a swatch of its colour.
    constexpr Vec2 kSize{226, 132};
    constexpr float kStep = 246;
    for (size_t i = 0; i < kRoleButtons.size(); ++i) {
        const bool firstRow = i < 4;
        const float x = firstRow ? (float(i) - 1.5f) * kStep : (float(i - 4) - 1.0f) * kStep;
        const float y = firstRow ? 20 : -170;
        SceneObject* o = Child(panel, kRoleButtons[i].name, {x, y}, kSize);
        AddImage(o, sprites::Pill(), Tint{ColorTypeEnum::HighLightColor, 0.55f}, true);
        o->Add<Button>();
        // A small swatch leaves the caption room to stay large in every language.
        SceneObject* swatch = Child(o, "Swatch", {-88, 0}, {40, 40});
        AddImage(swatch, sprites::Circle(), Tint{kRoleButtons[i].role});
        SceneObject* ring = Child(swatch, "Ring", {0, 0}, {44, 44});
        AddImage(ring, SwatchRing(), Color(0, 0, 0, 0.22f));
        SceneObject* text = Child(o, "Text", {20, 0}, {176, 120});
        Text* t = AddText(text, Chinese(kRoleButtons[i].caption), 34, Tint{ColorTypeEnum::UITextColor});
        t->wrap = true;
        Label(labels, kRoleButtons[i].caption, t);
    }
    return panel;
}

// ---- the colour editor -------------------------------------------------------------

SceneObject* BuildColorMenu(SceneObject* panel, std::vector<Text*>& labels) {
    panel->Add<ColorMenu>();
    RoundButton(panel, "BackBtn", {kBackX, kTopRowY}, icons::ArrowBack);
    SceneObject* tune = Child(panel, "Icon", {-110, kTopRowY}, {100, 100});
    AddText(tune, icons::Tune, 64, Tint{ColorTypeEnum::UITextColor}, Font::Icons());
    Label(labels, UITextIndex::Random,
          PillButton(panel, "RandomBtn", {290, kTopRowY}, {380, 132}, icons::Casino, Chinese(UITextIndex::Random),
                     false, 44, kPill));
    HsvSlider(panel, "HSlider", "H", "HText", 50, true);
    HsvSlider(panel, "SSlider", "S", "SText", -80, false);
    HsvSlider(panel, "VSlider", "V", "VText", -210, false);
    return panel;
}

// ---- the style manager ---------------------------------------------------------------

StyleManager* BuildStyleMaster(Scene& scene) {
    auto* sm = scene.AddRoot("StyleMaster")->Add<StyleManager>();
    sm->styles = BuiltInStyles();

    SceneObject* game = scene.Find("Game");
    if (!game) return sm;
    std::set<const Component*> listed;  // widgets already in a group
    auto image = [](SceneObject* o) { return o ? o->Get<Image>() : nullptr; };

    // Background and, just above it, the wallpaper.
    SceneObject* background = game->Child("Background");
    sm->panel = image(background);
    SceneObject* wallpaper = game->AddChild("Wallpaper");
    wallpaper->fillParent = true;
    wallpaper->size = {0, 0};
    if (background) wallpaper->SetSiblingIndex(background->SiblingIndex() + 1);
    sm->wallPaper = AddImage(wallpaper, nullptr, Color(1, 1, 1, 1));
    wallpaper->SetActive(false);
    listed.insert(sm->panel);
    listed.insert(sm->wallPaper);

    // The board: its zones and its shadow.
    SceneObject* boardObj = scene.Find("Game/SudokuPanel/SudokuGrid");
    if (auto* board = boardObj ? boardObj->Get<SudokuGrid>() : nullptr) {
        for (SceneObject* zone : board->zones)
            if (Image* img = image(zone)) {
                sm->zones.push_back(img);
                listed.insert(img);
            }
        if (board->sudokuGridShadow) sm->gridShadow = board->sudokuGridShadow->Object();
    }

    // The menu panels, with one shadow under the container for all of them.
    if (SceneObject* menuObj = scene.Find("Game/SudokuPanel/NewMenu")) {
        for (const auto& child : menuObj->Children()) {
            if (Image* img = image(child.get()); img && SameRgb(img->color, StyleColors::InitialMenuColor)) {
                sm->menu.push_back(img);
                listed.insert(img);
                if (auto* own = child->Get<Shadow>()) own->SetEnabled(false);
            }
        }
        SceneObject* shadow = menuObj->AddChild("MenuShadow");
        shadow->SetSiblingIndex(0);
        shadow->fillParent = true;
        constexpr float kBlur = 26;
        shadow->size = {2 * kBlur, 2 * kBlur};
        shadow->position = {0, -10};
        AddImage(shadow, Sprite::SoftShadow(sprites::kCardRadius, kBlur), Color(0, 0, 0, 0.18f));
        sm->menuShadow = shadow;
    }

    // The long-press picker: its base and, on the picker, its labels.
    if (SceneObject* picker = scene.Find("Game/SudokuPanel/LPParent/LPGrid")) {
        sm->lpGrid = image(picker->Child("Base"));
        listed.insert(sm->lpGrid);
        auto* lpColor = picker->Add<LPColor>();
        for (int d = 1; d <= 9; ++d)
            if (SceneObject* digit = picker->Child(std::to_string(d)))
                if (Text* t = digit->Get<Text>()) {
                    lpColor->texts.push_back(t);
                    listed.insert(t);
                }
    }

    // Everything else built in a role's colour carries its role: opaque
    // interface icons and labels form their groups; the rest keep their alpha.
    for (ColorRole* mark : game->GetAllBelow<ColorRole>()) {
        Graphic* g = mark->Get<Graphic>();
        if (!g || listed.count(g)) continue;
        if (mark->role == ColorTypeEnum::UITextColor && !mark->keepAlpha) {
            if (auto* t = dynamic_cast<Text*>(g)) {
                sm->uiText.push_back(t);
                continue;
            }
            if (auto* img = dynamic_cast<Image*>(g)) {
                sm->uiIcon.push_back(img);
                continue;
            }
        }
        sm->tinted.emplace_back(g, mark->role);
    }
    return sm;
}

}  // namespace tess
