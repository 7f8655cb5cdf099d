// "Demo": a showcase of the platform layer on one screen. It has the root
// objects of the game scene, a board of tappable cells in rounded zones, text
// in five scripts, icons, a button that starts a tween, and it writes to the
// store on every tap. The app loads it with --scene Demo; its own tests, the
// headless screenshot and the frame benchmark use it.
//
// Store keys (SaveLoad::Demo*Key): the cells tapped, the last cell ("R C D":
// row, column, digit now shown), the presses of the button.
#include <array>
#include <memory>
#include <string>

#include "platform/Audio.h"
#include "platform/Icons.h"
#include "platform/PreferenceStore.h"
#include "platform/Scene.h"
#include "platform/System.h"
#include "platform/Tween.h"
#include "platform/Widgets.h"
#include "scene/Clips.h"
#include "state/SaveLoad.h"
#include "state/UITextDefine.h"
#include "text/UITextConfig.h"

namespace tess {

namespace {

constexpr Color kBackground = Color::Bytes(236, 240, 246);
constexpr Color kCard = Color::Bytes(255, 255, 255);
constexpr Color kInk = Color::Bytes(36, 50, 74);
constexpr Color kMuted = Color::Bytes(118, 130, 150);
constexpr Color kAccent = Color::Bytes(64, 112, 182);
constexpr Color kFrame = Color::Bytes(200, 211, 226);
constexpr Color kCell = Color::Bytes(243, 246, 250);
constexpr Color kRelated = Color::Bytes(226, 234, 246);
constexpr Color kSelected = Color::Bytes(196, 217, 245);
// Digits in cells that a tap can change take this colour; the givens take kInk.
constexpr Color kEntered = Color::Bytes(56, 104, 178);

// A solved grid; the zeros of kGivens are the cells a tap changes.
constexpr char kSolution[] = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
constexpr char kGivens[] = "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

// Three cells and two gaps take 3 * 94 + 2 * 5 = 292 of a zone's 304, and three zones with their
// gaps take 936 of the 960 frame, so a change to one of these must still fit the others.
constexpr float kZone = 304, kZoneGap = 12, kCellSize = 94, kCellGap = 5;

// The state behind the 81 cells, indexed row * 9 + column. The widget pointers are borrowed from
// the scene objects. BuildBoard fills the arrays and BuildDemoScene sets info, which has to happen
// before the first Tap.
struct DemoBoard {
    std::array<Image*, 81> cells{};
    std::array<Text*, 81> digits{};
    // The digit each cell shows now; 0 means blank.
    std::array<int, 81> shown{};
    Text* info = nullptr;
    int selected = -1;

    // True when the cells share a row, a column or a zone. Cells 0 and 10 (row 1, column 1) share
    // the first zone; cells 0 and 40 (row 4, column 4) share nothing. A cell is related to itself,
    // so Paint tests for the selected one first.
    static bool Related(int a, int b) {
        const int ra = a / 9, ca = a % 9, rb = b / 9, cb = b % 9;
        return ra == rb || ca == cb || (ra / 3 == rb / 3 && ca / 3 == cb / 3);
    }

    void Paint() {
        for (int i = 0; i < 81; ++i) {
            // The test for selected >= 0 matters before the first tap: -1 / 9 and -1 % 9 give row
            // 0 and column -1, which would tint the top row and the top-left zone.
            cells[size_t(i)]->color = i == selected                         ? kSelected
                                      : selected >= 0 && Related(i, selected) ? kRelated
                                                                             : kCell;
            digits[size_t(i)]->text = shown[size_t(i)] ? std::string(1, char('0' + shown[size_t(i)])) : "";
            digits[size_t(i)]->color = kGivens[i] != '0' ? kInk : kEntered;
        }
    }

    // A tap on a given still selects it, counts and is stored; only its digit stays as it was.
    void Tap(int i) {
        selected = i;
        // Steps 0 to 1, 8 to 9 and 9 back to 1, so a cell once filled does not become blank again.
        if (kGivens[i] == '0') shown[size_t(i)] = shown[size_t(i)] % 9 + 1;
        Paint();
        // The running count lives in the store, not in the board, so the label and the store
        // cannot drift apart.
        const int taps = PreferenceStore::GetInt(SaveLoad::DemoTapsKey) + 1;
        PreferenceStore::SetInt(SaveLoad::DemoTapsKey, taps);
        // Written after the digit has changed: a first tap on cell 2, which starts blank, stores
        // "0 2 1".
        PreferenceStore::SetString(SaveLoad::DemoLastCellKey, std::to_string(i / 9) + " " + std::to_string(i % 9) +
                                                                  " " + std::to_string(shown[size_t(i)]));
        info->text = "Taps: " + std::to_string(taps);
        // Without the object or its source the tap is simply silent. Clips() makes its set at the
        // first call, so the first tap may bear that cost.
        if (SceneObject* sfx = Find("SoundEffectManager"))
            if (auto* source = sfx->Get<AudioSource>()) source->PlayOneShot(Clips().selectClip);
    }
};

// Returns the object rather than its Text; BuildBoard fetches the component with Get.
SceneObject* AddText(SceneObject* parent, std::string name, std::string text, const Font* font, int size, Color color,
                     Vec2 position, Vec2 box, TextAlign align = TextAlign::Center) {
    SceneObject* o = parent->AddChild(std::move(name));
    o->position = position;
    o->size = box;
    auto* t = o->Add<Text>();
    t->text = std::move(text);
    t->font = font;
    t->fontSize = size;
    t->color = color;
    t->alignment = align;
    return o;
}

Image* AddPanel(SceneObject* o, const SpriteRef& sprite, Color color, bool shadow) {
    auto* image = o->Add<Image>();
    image->sprite = sprite;
    image->color = color;
    if (shadow) {
        auto* s = o->Add<Shadow>();
        s->effectColor = {0.10f, 0.16f, 0.28f, 0.16f};
        // The y axis points up, so a negative offset drops the shadow below the panel.
        s->effectDistance = {0, -10};
        s->blur = 26;
    }
    return image;
}

void BuildHeader(SceneObject* game) {
    SceneObject* header = game->AddChild("Header");
    // Hangs from the top edge, with negative y going down; the language card and the tap counter
    // are placed the same way, so the three have to be kept from overlapping by hand.
    header->anchor = {0, 0.5f};
    header->position = {0, -100};
    header->size = {960, 120};
    AddText(header, "Icon", icons::GridOn, Font::Icons(), 88, kAccent, {-215, 0}, {100, 100});
    AddText(header, "Title", "Tessaroo", Font::Bold(), 80, kInk, {50, 0}, {400, 120});
}

void BuildLanguages(SceneObject* game) {
    SceneObject* card = game->AddChild("Languages");
    card->anchor = {0, 0.5f};
    card->position = {0, -410};
    card->size = {960, 350};
    AddPanel(card, Sprite::RoundedRect(36), kCard, true);
    // Each row: a language named in itself and its "new game", in its own face.
    struct Row {
        const char* name;
        UITextLanguage language;
    };
    static const Row rows[] = {
        {"Hans", UITextLanguage::SimpleChinese}, {"Hant", UITextLanguage::TraditionalChinese},
        {"Ja", UITextLanguage::Japanese},        {"Ko", UITextLanguage::Korean},
        {"Pt", UITextLanguage::Portuguese},
    };
    for (int i = 0; i < 5; ++i) {
        // The language's enum value is the index into both text tables.
        const auto lang = static_cast<size_t>(rows[i].language);
        const Font* face = UITextConfig::FontFor(rows[i].language);
        SceneObject* row = card->AddChild(rows[i].name);
        // Row centres run from 132 down to -132 in steps of 66, which leaves 4 between rows 62
        // high.
        row->position = {0, 132.0f - 66.0f * float(i)};
        row->size = {880, 62};
        AddText(row, "LanguageName", UITextDefine::LanguageName[lang], face, 40, kMuted, {-250, 0}, {380, 62},
                TextAlign::Left);
        AddText(row, "Word", UITextDefine::UIText[lang][static_cast<size_t>(UITextIndex::NewGame)], face, 44, kInk,
                {190, 0}, {500, 62}, TextAlign::Right);
    }
}

void BuildBoard(SceneObject* game, const std::shared_ptr<DemoBoard>& board) {
    SceneObject* frame = game->AddChild("Board");
    frame->position = {0, -130};
    frame->size = {960, 960};
    AddPanel(frame, Sprite::RoundedRect(40), kFrame, true);
    const SpriteRef zoneSprite = Sprite::RoundedRect(26);
    const SpriteRef cellSprite = Sprite::RoundedRect(16);
    for (int z = 0; z < 9; ++z) {
        SceneObject* zone = frame->AddChild("Zone" + std::to_string(z));
        // Zone 0 lands at (-316, 316), the top left, and zone 5 at (316, 0).
        zone->position = {(float(z % 3) - 1) * (kZone + kZoneGap), (1 - float(z / 3)) * (kZone + kZoneGap)};
        zone->size = {kZone, kZone};
        AddPanel(zone, zoneSprite, kCard, false);
        for (int k = 0; k < 9; ++k) {
            // Turns zone and place in the zone into board coordinates: z = 5, k = 7 gives row 5,
            // column 7 and index 52.
            const int r = (z / 3) * 3 + k / 3, c = (z % 3) * 3 + k % 3, i = r * 9 + c;
            SceneObject* cell = zone->AddChild("Cell" + std::to_string(r) + std::to_string(c));
            cell->position = {(float(k % 3) - 1) * (kCellSize + kCellGap), (1 - float(k / 3)) * (kCellSize + kCellGap)};
            cell->size = {kCellSize, kCellSize};
            board->cells[size_t(i)] = AddPanel(cell, cellSprite, kCell, false);
            auto* button = cell->Add<Button>();
            button->pressedScale = 0.9f;
            // The lambda holds a shared_ptr copy, which keeps the board state alive after
            // BuildDemoScene returns.
            button->onClick.Add([board, i] { board->Tap(i); });
            SceneObject* digit = AddText(cell, "Num", "", Font::Default(), 60, kInk, {0, 0}, {kCellSize, kCellSize});
            board->digits[size_t(i)] = digit->Get<Text>();
            board->shown[size_t(i)] = kGivens[i] - '0';
        }
    }
    // Has to come after the loops, since Paint goes through all 81 cell and digit pointers. It
    // does not touch info, which is still null here.
    board->Paint();
}

void BuildButton(SceneObject* game) {
    SceneObject* button = game->AddChild("PlayButton");
    button->anchor = {0, -0.5f};
    button->position = {0, 170};
    button->size = {520, 132};
    AddPanel(button, Sprite::RoundedRect(66), kAccent, true);
    auto* b = button->Add<Button>();
    AddText(button, "Label", "Animate", Font::Bold(), 52, kCard, {40, 0}, {300, 100});
    AddText(button, "Icon", icons::PlayArrow, Font::Icons(), 72, kCard, {-150, 0}, {90, 90});
    b->onClick.Add([] {
        const int clicks = PreferenceStore::GetInt(SaveLoad::DemoClicksKey) + 1;
        PreferenceStore::SetInt(SaveLoad::DemoClicksKey, clicks);
        SceneObject* board = Find("Game/Board");
        if (!board) return;
        // A press during the animation starts it afresh: the board's tween and the nine zone
        // tweens all carry this id, and the board goes back to full scale first.
        Tween::Stop("DemoPulse");
        board->scale = {1, 1};
        Tween::Scale(board, 1.0f, 0.5f).From(0.9f).SetEase(Ease::OutBack).SetId("DemoPulse");
        // Each zone starts 0.04 after the one before, so the last begins at 0.32 and ends at 0.67,
        // after the board's own 0.5. The names must match those given in BuildBoard.
        for (int z = 0; z < 9; ++z)
            if (SceneObject* zone = board->Child("Zone" + std::to_string(z)))
                Tween::Scale(zone, 1.0f, 0.35f).From(0.6f).SetEase(Ease::OutExpo).SetDelay(0.04f * float(z)).SetId(
                    "DemoPulse");
    });
}

}  // namespace

void BuildDemoScene(Scene& scene) {
    SceneObject* game = scene.AddRoot("Game");
    game->fillParent = true;
    game->size = {0, 0};
    // Short windows fit the canvas height instead, as the game's settings do.
    game->Add<CanvasScaler>()->fitWhole = true;
    auto* background = game->Add<Image>();
    background->color = kBackground;

    auto board = std::make_shared<DemoBoard>();
    BuildHeader(game);
    BuildLanguages(game);
    BuildBoard(game, board);
    BuildButton(game);

    for (const char* name : {"GameMaster", "StyleMaster", "LanguageManager"}) scene.AddRoot(name)->size = {0, 0};
    SceneObject* info = scene.AddRoot("GameDataTxt");
    info->anchor = {0, 0.5f};
    info->position = {0, -190};
    info->size = {900, 60};
    auto* text = info->Add<Text>();
    // Starts from the stored count, in the same wording that Tap writes later.
    text->text = "Taps: " + std::to_string(PreferenceStore::GetInt(SaveLoad::DemoTapsKey));
    text->font = Font::Default();
    text->fontSize = 38;
    text->color = kMuted;
    board->info = text;
    scene.AddRoot("AudioMaster")->size = {0, 0};
    SceneObject* sfx = scene.AddRoot("SoundEffectManager");
    sfx->size = {0, 0};
    // The source that Tap looks up by this object's name to play the select clip.
    sfx->Add<AudioSource>();
}

}  // namespace tess
