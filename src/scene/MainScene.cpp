// The scene "Main": every object the game's managers find by name, the board,
// the number pad, the menu container with its panels, the win panel, the
// game-info line, the tips and the full-screen mask.
//
// Layout, in canvas units of the 1080 x 1920 reference: the game-info line at
// the top, the square board below it, the menu container (the pad or one
// menu) under the board. Everything is placed around the canvas centre, so a
// taller or wider screen adds calm background around the same picture.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "board/DoubleNumMenu.h"
#include "board/ClearNumField.h"
#include "board/HintGuide.h"
#include "board/LPGrid.h"
#include "board/SudokuGrid.h"
#include "board/UndoRedo.h"
#include "game/GameController.h"
#include "game/BoardAccess.h"
#include "game/KeyboardInput.h"
#include "game/TimerManager.h"
#include "menus/GameDataText.h"
#include "menus/Menu.h"
#include "menus/SettingManager.h"
#include "menus/SaveNotice.h"
#include "menus/StatusLine.h"
#include "menus/Tips.h"
#include "menus/WinMenu.h"
#include "platform/Icons.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "scene/BoardTemplates.h"
#include "scene/Clips.h"
#include "scene/HintBackdrop.h"
#include "scene/MenuPanels.h"
#include "scene/SceneKit.h"
#include "scene/ScreenLayout.h"
#include "scene/Sprites.h"
#include "sound/AudioManager.h"
#include "sound/SoundEffectManager.h"
#include "scene/StylePanels.h"
#include "scene/TravelPanels.h"
#include "state/StyleColors.h"
#include "text/UITextConfig.h"

namespace tess {

using namespace kit;

namespace {

// ---- layout ----------------------------------------------------------------

constexpr float kBoardY = 250;            // centre of the board
constexpr float kInfoY = 850;             // the game-info line
constexpr Vec2 kMenuSize{1020, 600};      // the menu container
constexpr float kMenuY = -610;            // its centre
constexpr Vec2 kGroupSize{474, 372};      // digit and mark groups of the pad
constexpr float kGroupX = 253, kGroupY = 86;
constexpr Vec2 kKeySize{146, 112};        // a digit or mark key
constexpr float kButtonsY = -200;         // the row of function buttons
constexpr float kFunctionStep = 170;       // six round buttons, centred
constexpr float kHintY = 861;             // the hint's band, between the board and the top
constexpr Vec2 kHintSize{1000, 188};

constexpr float kKeyHighlightAlpha = 0.45f;

// ---- small builders ----------------------------------------------------------

// A panel of the menu container: fills it, hidden unless told.
SceneObject* Panel(SceneObject* menu, const char* name, bool active = false) {
    SceneObject* p = menu->AddChild(name);
    p->fillParent = true;
    p->size = {0, 0};
    AddImage(p, sprites::Card(), StyleColors::MenuColor, true);
    AddShadow(p, 10, 26, 0.18f);
    p->SetActive(active);
    return p;
}

// A key of the pad: "HighLight" (its soft backdrop), "Held" (shown while
// digit-first input holds its digit) and the label "Text"; a mark key also has
// the indicator "On", a digit key the count of its digit left, "Left".
Template KeyTemplate(bool isTag) {
    return [isTag](SceneObject* parent) {
        SceneObject* key = parent->AddChild("Key");
        key->size = kKeySize;
        auto* button = key->Add<Button>();
        button->pressedScale = 0.92f;
        SceneObject* hl = Child(key, "HighLight", {0, 0}, {0, 0});
        hl->fillParent = true;
        AddImage(hl, sprites::Button(), StyleColors::HighLightColor.WithAlpha(kKeyHighlightAlpha));
        SceneObject* held = Child(key, "Held", {0, 0}, {0, 0});
        held->fillParent = true;
        AddImage(held, sprites::Button(), Tint{ColorTypeEnum::NumColor, 0.45f});
        held->SetActive(false);
        if (isTag) {
            SceneObject* label = Child(key, "Text", {-26, 16}, {90, 80});
            AddText(label, "", 50, StyleColors::UITextColor, Font::Default());
            SceneObject* on = Child(key, "On", {44, -34}, {22, 22});
            AddImage(on, sprites::TagOff(), StyleColors::UITextColor.WithAlpha(100.0f / 255.0f));
        } else {
            SceneObject* label = Child(key, "Text", {0, 0}, kKeySize);
            AddText(label, "", 72, StyleColors::UITextColor, Font::Default());
            // 11 points at the smallest phone.
            SceneObject* left = Child(key, "Left", {46, -34}, {50, 40});
            AddText(left, "9", 34, StyleColors::UITextColor, Font::Bold());
            left->SetActive(false);
        }
        return key;
    };
}

// A wide button of the win menu with an icon and a label.
Text* WinButton(SceneObject* parent, const char* name, Vec2 position, const char* icon, const std::string& label,
                 bool primary) {
    SceneObject* o = Child(parent, name, position, {440, 136});
    const Tint fill = primary ? Tint{ColorTypeEnum::NumColor} : Tint{ColorTypeEnum::HighLightColor, 0.55f};
    const Tint ink = primary ? Tint{ColorTypeEnum::ZoneColor} : Tint{ColorTypeEnum::UITextColor};
    AddImage(o, sprites::Pill(), fill, true);
    if (primary) AddShadow(o, 6, 14, 0.2f);
    o->Add<Button>();
    SceneObject* glyph = Child(o, "Icon", {-150, 0}, {80, 80});
    AddText(glyph, icon, 64, ink, Font::Icons());
    SceneObject* text = Child(o, "Text", {30, 0}, {300, 100});
    return AddText(text, label, 48, ink);
}

// ---- the pad -------------------------------------------------------------------

DoubleNumMenu* BuildPad(SceneObject* menuObj) {
    SceneObject* padObj = Panel(menuObj, "DoubleNumMenu", true);
    auto* pad = padObj->Add<DoubleNumMenu>();
    pad->numBtnTemplate = KeyTemplate(false);
    pad->tagBtnTemplate = KeyTemplate(true);
    pad->LeftImg = sprites::GroupLeft();
    pad->RightImg = sprites::GroupRight();
    pad->tagOnImg = sprites::TagOn();
    pad->tagOffImg = sprites::TagOff();

    const Tint groupTint{ColorTypeEnum::HighLightColor, 0.18f};
    SceneObject* nums = Child(padObj, "Nums", {-kGroupX, kGroupY}, kGroupSize);
    AddImage(nums, pad->LeftImg, groupTint);
    SceneObject* tags = Child(padObj, "Tags", {kGroupX, kGroupY}, kGroupSize);
    AddImage(tags, pad->RightImg, groupTint);

    SceneObject* buttons = Child(padObj, "Buttons", {0, kButtonsY}, {kMenuSize.x - 40, 150});
    pad->Nums = nums;
    pad->Tags = tags;
    pad->Buttons = buttons;
    RoundButton(buttons, "MenuBtn", {-2.5f * kFunctionStep, 0}, icons::Menu);
    RoundButton(buttons, "TagAllBtn", {-1.5f * kFunctionStep, 0}, icons::AutoFixHigh);
    RoundButton(buttons, "HintBtn", {-0.5f * kFunctionStep, 0}, icons::Lightbulb);
    RoundButton(buttons, "DeleteBtn", {0.5f * kFunctionStep, 0}, icons::Backspace);
    RoundButton(buttons, "UndoBtn", {1.5f * kFunctionStep, 0}, icons::Undo);
    RoundButton(buttons, "RedoBtn", {2.5f * kFunctionStep, 0}, icons::Redo);
    return pad;
}

// The band above the board where the next-step hint explains itself.
HintGuide* BuildHintBand(SceneObject* panel, SudokuGrid* board, DoubleNumMenu* pad) {
    // Its card, drawn first; it fills the band wherever the layout puts it.
    SceneObject* ground = Child(panel, "HintBackdrop", {0, kHintY}, kHintSize);
    auto* backdrop = ground->Add<HintBackdrop>();
    backdrop->card = AddImage(ground, sprites::Card(), Color(0, 0, 0, 0));
    SceneObject* band = Child(panel, "HintBand", {0, kHintY}, kHintSize);
    Text* text = AddText(band, "", 40, StyleColors::ZoneColor.WithAlpha(0));
    text->wrap = true;
    auto* guide = band->Add<HintGuide>();
    // The dots of a chain's links, drawn over the board's cells.
    SceneObject* links = board->Object()->AddChild("HintLinks");
    links->fillParent = true;
    links->size = {0, 0};
    for (int i = 0; i < 400; ++i) {
        SceneObject* dot = links->AddChild("Dot");
        dot->size = {10, 10};
        AddImage(dot, sprites::Circle(), StyleColors::DefaultNumColor);
        dot->SetActive(false);
    }
    guide->links = links;
    guide->bandTxt = text;
    guide->sudokuGrid = board;
    guide->pad = pad;
    pad->guide = guide;
    backdrop->text = text;
    return guide;
}

// ---- the status line and the pause cover ------------------------------------------

// Over the board while paused, in the board's own colour so that no digit
// shows; a tap anywhere on it resumes.
SceneObject* BuildPauseMask(SceneObject* panel, SudokuGrid* board, std::vector<Text*>& labels) {
    SceneObject* mask = Child(panel, "PauseMask", board->Object()->position, board->Object()->size);
    AddImage(mask, sprites::Card(), Tint{ColorTypeEnum::ZoneColor}, true);
    mask->Add<Button>()->pressedScale = 1.0f;
    SceneObject* icon = Child(mask, "Icon", {0, 90}, {200, 200});
    AddText(icon, icons::PlayArrow, 180, Tint{ColorTypeEnum::NumColor}, Font::Icons());
    SceneObject* txt = Child(mask, "PauseTxt", {0, -80}, {900, 120});
    Label(labels, UITextIndex::Paused, AddText(txt, Chinese(UITextIndex::Paused), 52, Tint{ColorTypeEnum::UITextColor}));
    mask->SetActive(false);
    return mask;
}

// Mode, level and time, small and quiet, with the pause button at its end.
SceneObject* BuildStatusLine(SceneObject* panel, SceneObject* pauseMask, TimerManager* clock) {
    constexpr float kWidth = 1020, kHeight = 64, kButtonW = 132, kButtonH = 80;
    SceneObject* line = Child(panel, "StatusLine", {0, 0}, {kWidth, kHeight});
    auto* status = line->Add<StatusLine>();
    SceneObject* txt = Child(line, "StatusTxt", {-kButtonW / 2 - 10, 0}, {kWidth - kButtonW - 40, kHeight});
    status->statusTxt = AddText(txt, "", 36, Tint{ColorTypeEnum::ZoneColor, StatusLine::TextAlpha});
    // The button takes touches over more than its pill (the layout gives it
    // the height from the screen's top to the board).
    SceneObject* btn = Child(line, "PauseBtn", {kWidth / 2 - kButtonW / 2, 0}, {kButtonW, kButtonH});
    AddImage(btn, nullptr, Color(0, 0, 0, 0), true);
    status->pauseBtn = btn->Add<Button>();
    SceneObject* pill = Child(btn, "Pill", {0, 0}, {kButtonW, kButtonH});
    AddImage(pill, sprites::Pill(), Tint{ColorTypeEnum::ZoneColor, 0.22f});
    SceneObject* glyph = Child(pill, "Icon", {0, 0}, {kButtonW, kButtonH});
    status->pauseIcon = AddText(glyph, icons::Pause, 50, Tint{ColorTypeEnum::ZoneColor}, Font::Icons());
    status->pauseGlyph = icons::Pause;
    status->resumeGlyph = icons::PlayArrow;
    status->pauseMask = pauseMask;
    status->clock = clock;
    return line;
}

// ---- the other panels of the menu container ------------------------------------

SceneObject* BuildWinMenu(SceneObject* menuObj, std::vector<Text*>& labels) {
    SceneObject* win = Panel(menuObj, "WinMenu");
    win->Add<WinMenu>();
    SceneObject* img = Child(win, "WinImg", {0, 130}, {940, 260});
    AddImage(img, sprites::Card(), Tint{ColorTypeEnum::HighLightColor, 0.35f});
    SceneObject* trophy = Child(img, "Trophy", {-340, 0}, {180, 180});
    AddText(trophy, icons::EmojiEvents, 150, Tint{ColorTypeEnum::NumColor}, Font::Icons());
    SceneObject* timerIcon = Child(img, "TimerIcon", {-150, 0}, {80, 80});
    AddText(timerIcon, icons::Timer, 60, Tint{ColorTypeEnum::UITextColor}, Font::Icons());
    SceneObject* timer = Child(img, "TimerTxt", {150, 0}, {520, 120});
    AddText(timer, "", 84, Tint{ColorTypeEnum::DefaultNumColor}, Font::Default());

    labels[static_cast<size_t>(UITextIndex::NewGame)] =
        WinButton(win, "GameModeBtn", {-240, -170}, icons::GridView, "新的 游戏", false);
    labels[static_cast<size_t>(UITextIndex::Start)] =
        WinButton(win, "NextGameBtn", {240, -170}, icons::PlayArrow, "开    始", true);
    return win;
}

SceneObject* BuildCreatingField(SceneObject* menuObj) {
    SceneObject* field = Panel(menuObj, "CreatingField");
    SceneObject* img = Child(field, "CreatingImg", {0, 40}, {900, 220});
    AddImage(img, sprites::Card(), Tint{ColorTypeEnum::HighLightColor, 0.35f});
    SceneObject* txt = Child(img, "CreatingTxt", {0, 0}, {860, 160});
    AddText(txt, "", 56, Tint{ColorTypeEnum::UITextColor});
    // Three dots under the card that bob in turn while the puzzle is made.
    constexpr int kDots = 3;
    constexpr float kDotStep = 60, kDotsY = -150, kBob = 14, kPeriod = 0.9f;
    SceneObject* dots = Child(field, "Dots", {0, kDotsY}, {kDotStep * kDots, 60});
    for (int i = 0; i < kDots; ++i) {
        SceneObject* dot = Child(dots, ("Dot" + std::to_string(i)).c_str(), {(i - 1) * kDotStep, 0}, {26, 26});
        AddImage(dot, sprites::Circle(), Tint{ColorTypeEnum::NumColor});
    }
    auto* anim = field->Add<Animation>();
    anim->loop = true;
    anim->length = kPeriod;
    anim->clip = [](SceneObject* o, float t) {
        SceneObject* row = o->Child("Dots");
        if (!row) return;
        for (int i = 0; i < kDots; ++i) {
            // Each dot rises and falls in its third of the period.
            const float phase = t / kPeriod * kDots - static_cast<float>(i);
            const float lift = phase > 0 && phase < 1 ? std::sin(phase * 3.14159265f) : 0.0f;
            if (SceneObject* dot = row->ChildAt(static_cast<size_t>(i))) dot->position.y = kBob * lift;
        }
    };
    return field;
}

SceneObject* BuildClearNumPanel(SceneObject* menuObj, std::vector<Text*>& labels) {
    SceneObject* panel = Panel(menuObj, "ClearNumField");
    // The current choice of the picker, on the left.
    SceneObject* img = Child(panel, "SelectImg", {-310, 20}, {240, 240});
    AddImage(img, sprites::Circle(), Tint{ColorTypeEnum::HighLightColor, 0.6f});
    SceneObject* txt = Child(img, "SelectTxt", {0, 0}, {240, 240});
    AddText(txt, "", 130, Tint{ColorTypeEnum::NumColor}, Font::Default());
    // The clear field on the right; it scales its parent, so it gets a wrapper of its own.
    SceneObject* wrap = Child(panel, "ClearFieldParent", {170, 40}, {560, 380});
    BuildClearField(wrap, wrap->size);
    SceneObject* hint = Child(panel, "DragTxt", {170, -215}, {560, 80});
    labels[static_cast<size_t>(UITextIndex::DragThereDelete)] =
        AddText(hint, "划至此处清除", 44, Tint{ColorTypeEnum::UITextColor});
    return panel;
}

// ---- tips ------------------------------------------------------------------------

SceneObject* BuildTips(Scene& scene, std::vector<Text*>& labels) {
    SceneObject* tips = scene.AddRoot("Tips");
    tips->size = {760, 150};
    tips->position = {0, kMenuY + kMenuSize.y * 0.5f - tips->size.y * 0.5f};  // over the top of the pad
    tips->Add<Tips>();
    SceneObject* card = Child(tips, "Card", {0, 0}, {0, 0});
    card->fillParent = true;
    // It takes no touch: the keys under it work while it shows.
    AddImage(card, sprites::Pill(), StyleColors::NumColor)->raycastTarget = false;
    AddShadow(card, 8, 20, 0.25f);
    SceneObject* bulb = Child(card, "Icon", {-300, 0}, {100, 100});
    AddText(bulb, icons::Lightbulb, 72, StyleColors::ZoneColor, Font::Icons());
    SceneObject* txt = Child(card, "TipsTxt", {50, 0}, {580, 110});
    labels[static_cast<size_t>(UITextIndex::Tips)] = AddText(txt, "可以长按输入哦", 50, StyleColors::ZoneColor);
    // Its own animation: the bulb bobs while the tip is up.
    auto* anim = tips->Add<Animation>();
    anim->loop = true;
    anim->length = 1.2f;
    anim->clip = [](SceneObject* o, float t) {
        if (SceneObject* icon = o->Child("Card/Icon")) icon->position.y = 8.0f * std::sin(t / 1.2f * 6.2831853f);
    };
    tips->SetActive(false);
    return tips;
}

// ---- the notice that saving fails ----------------------------------------------------

void BuildSaveNotice(Scene& scene, std::vector<Text*>& labels) {
    SceneObject* root = scene.AddRoot("SaveNotice");
    root->position = {0, kInfoY};
    root->size = {0, 0};
    auto* notice = root->Add<SaveNotice>();
    SceneObject* panel = Child(root, "Panel", {0, 0}, {1000, 130});
    AddImage(panel, sprites::Pill(), StyleColors::NumColor);
    AddShadow(panel, 8, 20, 0.25f);
    SceneObject* icon = Child(panel, "Icon", {-420, 0}, {90, 90});
    AddText(icon, icons::Warning, 64, StyleColors::ZoneColor, Font::Icons());
    SceneObject* txt = Child(panel, "NoticeTxt", {45, 0}, {820, 110});
    Text* text = AddText(txt, Chinese(UITextIndex::SaveFailed), 44, StyleColors::ZoneColor);
    text->raycastTarget = false;
    Label(labels, UITextIndex::SaveFailed, text);
    panel->SetActive(false);
    notice->panel = panel;
}

}  // namespace

void BuildMainScene(Scene& scene) {
    std::vector<Text*> labels(static_cast<size_t>(UITextIndex::UITextMAX), nullptr);

    // "Game": the canvas, the background, the board and the menus.
    SceneObject* gameObj = scene.AddRoot("Game");
    gameObj->fillParent = true;
    gameObj->size = {0, 0};
    auto* scaler = gameObj->Add<CanvasScaler>();
    auto* keys = gameObj->Add<KeyboardInput>();
    auto* clock = gameObj->Add<TimerManager>();

    SceneObject* background = gameObj->AddChild("Background");
    background->fillParent = true;
    background->size = {0, 0};
    AddImage(background, nullptr, StyleColors::PanelColor);

    SceneObject* panel = Child(gameObj, "SudokuPanel", {0, 0}, {1080, 1920});
    SudokuGrid* board = BuildSudokuGrid(panel, {0, kBoardY});

    SceneObject* menuObj = Child(panel, "NewMenu", {0, kMenuY}, kMenuSize);
    auto* menu = menuObj->Add<Menu>();
    DoubleNumMenu* pad = BuildPad(menuObj);
    menu->DoubleNumMenu = pad->Object();
    menu->MainMenu = BuildMainMenu(Panel(menuObj, "MainMenu"), labels);
    menu->NewGameMenu = BuildNewGameMenu(Panel(menuObj, "NewGameMenu"), labels);
    menu->LanguageMenu = BuildLanguageMenu(Panel(menuObj, "LanguageMenu"));
    menu->StyleMenu = BuildStyleMenu(Panel(menuObj, "StyleMenu"), labels);
    menu->CustomMenu = BuildCustomMenu(Panel(menuObj, "CustomMenu"), labels);
    menu->ColorMenu = BuildColorMenu(Panel(menuObj, "ColorMenu"), labels);
    menu->WinMenu = BuildWinMenu(menuObj, labels);
    menu->creatingField = BuildCreatingField(menuObj);
    menu->clearNumField = BuildClearNumPanel(menuObj, labels);
    BuildShareMenu(Panel(menuObj, "ShareMenu"));
    BuildTravelMenu(Panel(menuObj, "TravelMenu"), labels);
    BuildPracticeMenu(Panel(menuObj, "PracticeMenu"), labels);
    BuildAskMenu(Panel(menuObj, "AskMenu"));

    // Over the board once it is solved: takes every touch, shows a soft veil.
    SceneObject* winMask = Child(panel, "WinMask", board->Object()->position, board->Object()->size);
    AddImage(winMask, sprites::Card(), Tint{ColorTypeEnum::ZoneColor, 0.12f}, true);
    winMask->SetActive(false);

    SceneObject* pauseMask = BuildPauseMask(panel, board, labels);
    SceneObject* statusLine = BuildStatusLine(panel, pauseMask, clock);

    LPGrid* picker = BuildLongPressPicker(panel, board);
    HintGuide* guide = BuildHintBand(panel, board, pad);
    // The picker shows its choice on the clear-number panel and is told when
    // the finger reaches the clear field.
    if (SceneObject* t = menu->clearNumField->Child("SelectImg/SelectTxt")) picker->selectText = t->Get<Text>();
    if (SceneObject* f = menu->clearNumField->Child("ClearFieldParent/ClearField"))
        if (auto* field = f->Get<ClearNumField>()) field->lp = picker;
    BuildEntryBand(panel, statusLine, labels);

    keys->sudokuGrid = board;
    keys->menu = menu;
    keys->pad = pad;
    board->menu = menu;
    board->doubleNumMenu = pad;
    pad->sudokuGrid = board;

    // The managers found by name.
    auto* undo = scene.AddRoot("GameMaster")->Add<UndoRedo>();
    undo->board = board;
    undo->doubleNumMenu = pad;
    board->unredo = undo;
    BuildStyleMaster(scene);
    SceneObject* language = scene.AddRoot("LanguageManager");
    auto* textConfig = language->Add<UITextConfig>();

    SceneObject* info = scene.AddRoot("GameDataTxt");
    info->position = {0, kInfoY};
    info->size = {1000, 90};
    auto* infoText = AddText(info, "", 46, StyleColors::ZoneColor.WithAlpha(0));
    infoText->raycastTarget = false;
    auto* dataText = info->Add<GameDataText>();
    dataText->dataTxt = infoText;
    menu->dataText = dataText;

    SceneObject* audioMaster = scene.AddRoot("AudioMaster");
    SceneObject* effects = scene.AddRoot("SoundEffectManager");
    AttachAudio(audioMaster, effects);
    auto* fx = effects->Get<SoundEffectManager>();
    pad->sound = fx;
    picker->sound = fx;
    guide->info = infoText;

    BuildSaveNotice(scene, labels);

    SceneObject* settingsObj = scene.AddRoot("SettingManager");
    auto* settings = settingsObj->Add<SettingManager>();
    settings->tips = BuildTips(scene, labels);

    // Worked out for the window's shape, at start and on every change.
    auto* layout = gameObj->Add<ScreenLayout>();
    layout->scaler = scaler;
    layout->board = board->Object();
    layout->winMask = winMask;
    layout->pauseMask = pauseMask;
    layout->statusLine = statusLine;
    layout->menuObj = menuObj;
    layout->menu = menu;
    layout->pad = pad->Object();
    layout->hintBand = panel->Child("HintBand");
    layout->hintBackdrop = panel->Child("HintBackdrop");
    layout->entryBand = panel->Child("EntryBand");
    layout->info = info;
    layout->saveNotice = scene.Find("SaveNotice");
    layout->tips = settings->tips;

    // The full-screen cover, above everything.
    SceneObject* maskObj = scene.AddRoot("Mask");
    maskObj->fillParent = true;
    maskObj->size = {0, 0};
    Image* mask = AddImage(maskObj, nullptr, Color(0, 0, 0, 1), true);

    // The controller sits on "Game", above the board, yet its creation step
    // needs the board's cell table: it runs after every other step.
    auto* controller = gameObj->Add<GameController>(mask, board, pad);
    controller->executionOrder = 1;
    controller->menu = menu;
    controller->winMask = winMask;
    controller->music = audioMaster->Get<AudioManager>();
    keys->game = controller;
    auto* access = gameObj->Add<BoardAccess>();
    access->model = &controller->Model();
    access->board = board;
    access->menu = menu;
    access->keys = keys;
    access->pauseCover = pauseMask;
    keys->access = access;
    clock->model = &controller->Model();

    // Labels shown through the text table, in its order.
    while (!labels.empty() && !labels.back()) labels.pop_back();
    textConfig->UILanguageTxt = labels;
}

}  // namespace tess
