#include "scene/MenuPanels.h"

#include <array>
#include <string>

#include "game/StatisticData.h"
#include "game/TechniqueChart.h"
#include "menus/MainMenu.h"
#include "menus/NewGameMenu.h"
#include "menus/PracticeMenu.h"
#include "platform/Icons.h"
#include "platform/Widgets.h"
#include "scene/SceneKit.h"
#include "state/UILanguage.h"
#include "scene/Sprites.h"
#include "state/StyleColors.h"
#include "state/UITextDefine.h"
#include "state/UITextIndex.h"
#include "text/LanguageMenu.h"

namespace tess {

using namespace kit;

namespace {

// ---- layout, in the panel's units (the menu container is 1020 x 600) -----------

constexpr float kTopRowY = 195;
// Also equals -2 * kColumnStep, which puts the back button in line with the first button of the
// rows below it. Negated, it gives the mirrored place of the restart button at the right end.
constexpr float kBackX = -400;
constexpr float kColumnStep = 200;  // the round buttons of a row
constexpr Vec2 kFieldSize{1000, 540};
// Half the panel height, a gap of 20 and half the card: 300 + 20 + 270 = 590. The card therefore
// spans y 320 to 860 in panel units.
constexpr float kFieldY = 300 + 20 + kFieldSize.y / 2;  // just above the panel, over the board

// The pill buttons of these panels.
constexpr kit::PillLayout kPill{70, 60, 50, 24};

// ---- builders of these panels --------------------------------------------------

// A card that pops up above the panel, over the lower part of the board.
SceneObject* Field(SceneObject* panel, const char* name) {
    SceneObject* f = Child(panel, name, {0, kFieldY}, kFieldSize);
    AddImage(f, sprites::Card(), Tint{ColorTypeEnum::ZoneColor}, true);
    AddShadow(f, 10, 30, 0.25f);
    // Starts hidden; the caller keeps the returned pointer so that the card can be shown later.
    f->SetActive(false);
    return f;
}

// ---- main menu -----------------------------------------------------------------

// The record of techniques over the table, and the button that turns between them.
void BuildTechniqueChart(SceneObject* field, std::vector<Text*>& labels) {
    auto* chart = field->Add<TechniqueChart>();
    const Tint ink{ColorTypeEnum::DefaultNumColor};
    const Tint foundInk{ColorTypeEnum::NumColor}, taughtInk{ColorTypeEnum::HighLightColor};
    SceneObject* card = Child(field, "Techniques", {0, 0}, kFieldSize);
    AddImage(card, sprites::Card(), Tint{ColorTypeEnum::ZoneColor}, true);
    chart->chart = card;
    SceneObject* title = Child(card, "TitleTxt", {-40, 205}, {400, 90});
    Label(labels, UITextIndex::RecordTitle, AddText(title, Chinese(UITextIndex::RecordTitle), 40, ink));
    // The legend: a swatch and a word for each bar.
    const std::array<std::pair<UITextIndex, Tint>, 2> legend{{{UITextIndex::RecordFound, foundInk},
                                                              {UITextIndex::RecordTaught, taughtInk}}};
    for (size_t i = 0; i < legend.size(); ++i) {
        SceneObject* key = Child(card, i == 0 ? "FoundKey" : "TaughtKey", {260, 226 - 44.0f * float(i)}, {300, 44});
        SceneObject* swatch = Child(key, "Swatch", {-125, 0}, {34, 26});
        AddImage(swatch, sprites::Pill(), legend[i].second);
        SceneObject* word = Child(key, "Text", {25, 0}, {250, 44});
        Text* t = AddText(word, Chinese(legend[i].first), 33, ink);
        Label(labels, legend[i].first, t);
    }
    for (int r = 0; r < TechniqueChart::kRows; ++r) {
        TechniqueChart::Row& out = chart->rows[static_cast<size_t>(r)];
        SceneObject* row = Child(card, ("Row" + std::to_string(r)).c_str(), {0, 112 - 84.0f * float(r)}, {940, 80});
        out.row = row;
        if (r % 2 == 0) AddImage(row, sprites::Pill(), Tint{ColorTypeEnum::HighLightColor, 0.18f});
        SceneObject* name = Child(row, "NameTxt", {-290, 0}, {340, 70});
        out.name = AddText(name, "", 38, ink);
        SceneObject* bars = Child(row, "Bars", {130, 0}, {TechniqueChart::kBarWidth, 70});
        SceneObject* found = Child(bars, "Found", {0, 19}, {TechniqueChart::kBarWidth, 28});
        out.found = AddImage(found, sprites::Pill(), foundInk);
        SceneObject* taught = Child(bars, "Taught", {0, -19}, {TechniqueChart::kBarWidth, 28});
        out.taught = AddImage(taught, sprites::Pill(), taughtInk);
        SceneObject* counts = Child(row, "FoundTxt", {410, 19}, {110, 50});
        out.foundTxt = AddText(counts, "0", 40, ink, Font::Default());
        SceneObject* taughtCount = Child(row, "TaughtTxt", {410, -19}, {110, 50});
        out.taughtTxt = AddText(taughtCount, "0", 40, ink, Font::Default());
    }
    card->SetActive(false);
    // Drawn last: over both the table and the chart.
    SceneObject* toggle = Child(field, "ChartBtn", {-420, 205}, {132, 132});
    AddImage(toggle, sprites::Circle(), Tint{ColorTypeEnum::HighLightColor, 0.5f}, true);
    chart->toggle = toggle->Add<Button>();
    chart->toggle->pressedScale = 0.92f;
    SceneObject* glyph = Child(toggle, "Icon", {0, 0}, {110, 110});
    chart->glyph = AddText(glyph, icons::BarChart, 64, Tint{ColorTypeEnum::NumColor}, Font::Icons());
    chart->chartGlyph = icons::BarChart;
    chart->tableGlyph = icons::Leaderboard;
}

SceneObject* BuildStatisticField(SceneObject* panel, std::vector<Text*>& labels) {
    SceneObject* field = Field(panel, "StatisticField");
    auto* stats = field->Add<StatisticData>();
    const Tint ink{ColorTypeEnum::DefaultNumColor};

    constexpr float kHeadX = -390, kHeadW = 170;
    constexpr std::array<float, 3> kColX{-160, 100, 360};
    constexpr float kColW = 255, kHeaderY = 205, kRowY0 = 125, kRowStep = 58;

    SceneObject* header = Child(field, "Header", {0, kHeaderY}, {kFieldSize.x, 100});
    const std::array<UITextIndex, 3> columns{UITextIndex::CompletedCount, UITextIndex::AverageTime,
                                             UITextIndex::ShortestTime};
    const std::array<const char*, 3> columnNames{"CompletedCountHead", "AverageTimeHead", "ShortestTimeHead"};
    for (size_t c = 0; c < 3; ++c) {
        SceneObject* h = Child(header, columnNames[c], {kColX[c], 0}, {kColW, 96});
        Text* t = AddText(h, Chinese(columns[c]), 34, ink);
        t->wrap = true;
        Label(labels, columns[c], t);
    }
    // The header's glyph is the chart button (BuildTechniqueChart), in kHeadX's place.

    SceneObject* rule = Child(field, "Rule", {0, kHeaderY - 56}, {kFieldSize.x - 80, 3});
    AddImage(rule, nullptr, Tint{ColorTypeEnum::HighLightColor});

    // A last row, headed by a glyph (no word for it fits the column in every
    // language): opened and typed-in puzzles, counted apart from the bank's.
    const std::array<UITextIndex, 6> rows{UITextIndex::Total, UITextIndex::Star1, UITextIndex::Star2,
                                          UITextIndex::Star3, UITextIndex::Star4, UITextIndex::Star5};
    const std::array<std::array<Text**, 3>, 7> cells = {{
        {&stats->completedCountTxt, &stats->averageTimeTxt, &stats->shortestTimeTxt},
        {&stats->completedCountTxt1, &stats->averageTimeTxt1, &stats->shortestTimeTxt1},
        {&stats->completedCountTxt2, &stats->averageTimeTxt2, &stats->shortestTimeTxt2},
        {&stats->completedCountTxt3, &stats->averageTimeTxt3, &stats->shortestTimeTxt3},
        {&stats->completedCountTxt4, &stats->averageTimeTxt4, &stats->shortestTimeTxt4},
        {&stats->completedCountTxt5, &stats->averageTimeTxt5, &stats->shortestTimeTxt5},
        {&stats->customTxt[0], &stats->customTxt[1], &stats->customTxt[2]},
    }};
    for (size_t r = 0; r < cells.size(); ++r) {
        const float y = kRowY0 - kRowStep * float(r);
        SceneObject* row = Child(field, ("Row" + std::to_string(r)).c_str(), {0, y}, {kFieldSize.x - 60, 60});
        if (r % 2 == 0) AddImage(row, sprites::Pill(), Tint{ColorTypeEnum::HighLightColor, 0.22f});
        SceneObject* head = Child(row, "Head", {kHeadX, 0}, {kHeadW, 60});
        if (r < rows.size()) Label(labels, rows[r], AddText(head, Chinese(rows[r]), 32, ink));
        else AddText(head, icons::EditNote, 40, ink, Font::Icons());
        for (size_t c = 0; c < 3; ++c) {
            SceneObject* v = Child(row, columnNames[c], {kColX[c], 0}, {kColW, 60});
            *cells[r][c] = AddText(v, "×", 36, ink, Font::Default());
        }
    }
    BuildTechniqueChart(field, labels);
    return field;
}

// A pill with an icon, a label and a switch: "Checkmark" (its on look)
// covers the off track while on. The button's click drives the Toggle.
void SwitchButton(SceneObject* panel, std::vector<Text*>& labels, const char* name, Vec2 position, Vec2 size,
                  const char* icon, UITextIndex text) {
    Text* label = PillButton(panel, name, position, size, icon, Chinese(text), false, 44, kPill);
    Label(labels, text, label);
    SceneObject* button = label->Object()->Parent();
    label->Object()->position.x -= 75;  // its right end clear of the track
    label->Object()->size.x -= 150;
    auto* toggle = button->Add<Toggle>();
    toggle->interactable = false;
    const float x = size.x * 0.5f - 93;
    SceneObject* track = Child(button, "Track", {x, 0}, {120, 64});
    AddImage(track, sprites::Pill(), Tint{ColorTypeEnum::UITextColor, 0.35f});
    SceneObject* knobOff = Child(track, "Knob", {-28, 0}, {52, 52});
    AddImage(knobOff, sprites::Circle(), Tint{ColorTypeEnum::ZoneColor});
    SceneObject* on = Child(button, "Checkmark", {x, 0}, {120, 64});
    AddImage(on, sprites::Pill(), Tint{ColorTypeEnum::NumColor});
    SceneObject* knobOn = Child(on, "Knob", {28, 0}, {52, 52});
    AddImage(knobOn, sprites::Circle(), Tint{ColorTypeEnum::ZoneColor});
}

// Builds the hidden about card. The text box is 850 wide and centred at 30, so its left edge is at
// -395, next to the icon's right edge at -390; the wrapped, left-aligned lines start beside the
// icon and not under it.
SceneObject* BuildAboutField(SceneObject* panel, std::vector<Text*>& labels) {
    SceneObject* field = Field(panel, "AboutField");
    SceneObject* icon = Child(field, "Icon", {-430, 215}, {80, 80});
    AddText(icon, icons::Info, 56, Tint{ColorTypeEnum::NumColor}, Font::Icons());
    SceneObject* text = Child(field, "AboutTxt", {30, -10}, {kFieldSize.x - 150, kFieldSize.y - 60});
    Text* t = AddText(text, Chinese(UITextIndex::About), 34, Tint{ColorTypeEnum::DefaultNumColor});
    t->wrap = true;
    t->alignment = TextAlign::Left;
    t->lineSpacing = 1.15f;
    Label(labels, UITextIndex::About, t);
    return field;
}

}  // namespace

SceneObject* BuildMainMenu(SceneObject* panel, std::vector<Text*>& labels) {
    auto* mm = panel->Add<MainMenu>();
    mm->BGMOnMuteImg = icons::MusicOff;
    mm->BGMDisMuteImg = icons::MusicNote;
    mm->SoundOnMuteImg = icons::VolumeOff;
    mm->SoundDisMuteImg = icons::VolumeUp;
    mm->tagLeftImg = std::string(icons::ChevronLeft) + icons::Edit;
    mm->tagRightImg = std::string(icons::Edit) + icons::ChevronRight;

    // Top row: back, new game, share, restart (its confirmation pops up above it).
    RoundButton(panel, "BackBtn", {kBackX, kTopRowY}, icons::ArrowBack);
    PillButton(panel, "NewGameBtn", {-70, kTopRowY}, {400, 130}, icons::GridView, Chinese(UITextIndex::NewGame),
               true, 48, kPill);
    RoundButton(panel, "ShareBtn", {kColumnStep + 20, kTopRowY}, icons::Share);
    RoundButton(panel, "RestartBtn", {-kBackX, kTopRowY}, icons::RestartAlt);

    // Middle row: style, language, music, effects, pencil-mark side.
    const float midY = 50;
    RoundButton(panel, "StyleBtn", {-2 * kColumnStep, midY}, icons::Palette);
    RoundButton(panel, "LanguageBtn", {-kColumnStep, midY}, icons::Language);
    RoundButton(panel, "BgmMuteBtn", {0, midY}, icons::MusicNote, "BgmMuteBtnImg");
    RoundButton(panel, "SoundMuteBtn", {kColumnStep, midY}, icons::VolumeUp, "SoundMuteBtnImg");
    SceneObject* side = RoundButton(panel, "ChangeNumTagBtn", {2 * kColumnStep, midY}, "", "SideImg");
    side->ChildAt(0)->Get<Text>()->fontSize = 50;

    // Bottom rows: statistics, about, the hint switch; then the input aids.
    const float lowY = -95;
    RoundButton(panel, "StatisticBtn", {-2 * kColumnStep, lowY}, icons::Leaderboard);
    RoundButton(panel, "AboutBtn", {-kColumnStep, lowY}, icons::Info);
    SwitchButton(panel, labels, "HintBtn", {200, lowY}, {516, 130}, icons::Lightbulb, UITextIndex::Hint);

    // The input aids: digit first, digits left.
    const float aidY = -232;
    SwitchButton(panel, labels, "DigitFirstBtn", {-245, aidY}, {480, 130}, icons::Brush, UITextIndex::DigitFirst);
    SwitchButton(panel, labels, "DigitsLeftBtn", {245, aidY}, {480, 130}, icons::BarChart, UITextIndex::DigitsLeft);

    mm->statisticField = BuildStatisticField(panel, labels);
    mm->aboutField = BuildAboutField(panel, labels);
    // Built last so that it draws above the fields.
    // The restart confirmation says what it confirms, beside its check mark.
    // Its right end under the restart button's, clear of the screen's edge.
    Text* yes = PillButton(panel, "YesBtn", {-kBackX + 65 - 280, 322}, {560, 130}, icons::Check, Chinese(UITextIndex::RestartConfirm),
                           true, 42, kPill);
    Label(labels, UITextIndex::RestartConfirm, yes);
    yes->Object()->Parent()->SetActive(false);
    return panel;
}

SceneObject* BuildNewGameMenu(SceneObject* panel, std::vector<Text*>& labels) {
    auto* ng = panel->Add<NewGameMenu>();
    for (size_t i = 0; i < ng->levelSprites.size(); ++i) {
        std::string stars;
        for (size_t s = 0; s <= i; ++s) stars += icons::Star;
        ng->levelSprites[i] = stars;
    }

    RoundButton(panel, "BackBtn", {kBackX, kTopRowY}, icons::ArrowBack);

    SceneObject* standard = Child(panel, "StandardSelect", {0, 120}, {1020, 300});
    // Beside back: the daily puzzle, entering and opening a puzzle (TravelMenu).
    RoundButton(panel, "TravelBtn", {kBackX + kColumnStep - 10, kTopRowY}, icons::Today);
    SceneObject* level = Child(standard, "LevelImg", {160, kTopRowY - 120}, {580, 124});
    AddImage(level, sprites::Pill(), Tint{ColorTypeEnum::HighLightColor, 0.4f});
    StepButton(level, "LastLevelBtn", {-226, 0}, icons::ChevronLeft);
    SceneObject* stars = Child(level, "LevelIndexImg", {0, 0}, {380, 110});
    AddText(stars, ng->levelSprites[0], 68, Tint{ColorTypeEnum::NumColor}, Font::Icons());
    StepButton(level, "NextLevelBtn", {226, 0}, icons::ChevronRight);

    SceneObject* index = Child(standard, "IndexImg", {-140, -70}, {500, 124});
    AddImage(index, sprites::Pill(), Tint{ColorTypeEnum::HighLightColor, 0.4f});
    StepButton(index, "LastIndexBtn", {-186, 0}, icons::ChevronLeft);
    SceneObject* txt = Child(index, "IndexTxt", {0, 0}, {270, 100});
    AddText(txt, UILanguage::Fill(Chinese(UITextIndex::LevelOfCount), {{"{n}", "1"}, {"{m}", "100"}}), 42, Tint{ColorTypeEnum::UITextColor}, Font::Default());
    StepButton(index, "NextIndexBtn", {186, 0}, icons::ChevronRight);

    // The caption is shared with the win menu's start button: set when shown.
    PillButton(panel, "StartStandardBtn", {292, 50}, {356, 130}, icons::PlayArrow, Chinese(UITextIndex::Start), true,
               38, kPill);

    SceneObject* generate = Child(panel, "GenerateSelect", {0, -168}, {960, 214});
    AddImage(generate, sprites::Card(), Tint{ColorTypeEnum::HighLightColor, 0.28f});
    const std::array<std::pair<const char*, const char*>, 4> buttons{
        {{"Generate42Btn", "42"}, {"Generate36Btn", "36"}, {"Generate30Btn", "30"}, {"Generate26Btn", "26"}}};
    for (size_t i = 0; i < buttons.size(); ++i) {
        SceneObject* b = Child(generate, buttons[i].first, {-345 + 230 * float(i), 0}, {206, 170});
        AddImage(b, sprites::Button(), Tint{ColorTypeEnum::NumColor}, true);
        AddShadow(b, 5, 12, 0.2f);
        b->Add<Button>()->pressedScale = 0.92f;
        SceneObject* num = Child(b, "Text", {0, 22}, {200, 90});
        AddText(num, buttons[i].second, 62, Tint{ColorTypeEnum::ZoneColor}, Font::Bold());
        std::string starRow;
        for (size_t s = 0; s <= i; ++s) starRow += icons::Star;
        SceneObject* row = Child(b, "Stars", {0, -42}, {200, 44});
        AddText(row, starRow, 32, Tint{ColorTypeEnum::ZoneColor, 0.85f}, Font::Icons());
    }
    // Drawn last, so it takes every press meant for the buttons under it.
    SceneObject* mask = Child(generate, "GenerateMask", {0, 0}, {0, 0});
    mask->fillParent = true;
    AddImage(mask, sprites::Card(), Tint{ColorTypeEnum::MenuColor}, true);
    SceneObject* tint = Child(mask, "Tint", {0, 0}, {0, 0});
    tint->fillParent = true;
    AddImage(tint, sprites::Card(), Tint{ColorTypeEnum::HighLightColor, 0.28f});
    SceneObject* lock = Child(mask, "Icon", {-390, 0}, {100, 100});
    AddText(lock, icons::Lock, 72, Tint{ColorTypeEnum::NumColor}, Font::Icons());
    SceneObject* unlock = Child(mask, "UnlockTxt", {50, 0}, {740, 180});
    Text* u = AddText(unlock, Chinese(UITextIndex::UnlockRandomMode), 40, Tint{ColorTypeEnum::UITextColor});
    u->wrap = true;
    Label(labels, UITextIndex::UnlockRandomMode, u);
    return panel;
}

void BuildPracticeMenu(SceneObject* panel, std::vector<Text*>& labels) {
    auto* practice = panel->Add<PracticeMenu>();
    RoundButton(panel, "BackBtn", {kBackX, kTopRowY}, icons::ArrowBack);
    // Between back and the pages, the switch of the hint's question rung: the
    // aids of the main menu have no room left for it.
    SwitchButton(panel, labels, "AskBtn", {-90, kTopRowY}, {470, 130}, icons::HelpOutline, UITextIndex::HintAskSwitch);
    StepButton(panel, "PrevBtn", {200, kTopRowY}, icons::ChevronLeft);
    SceneObject* page = Child(panel, "PageTxt", {315, kTopRowY}, {130, 90});
    practice->pageTxt = AddText(page, "1/11", 36, Tint{ColorTypeEnum::UITextColor}, Font::Default());
    StepButton(panel, "NextBtn", {430, kTopRowY}, icons::ChevronRight);
    // Each row: the name above, the line about it below (three lines at most).
    for (int r = 0; r < PracticeMenu::kRows; ++r) {
        SceneObject* row = Child(panel, ("Row" + std::to_string(r)).c_str(), {0, 36 - 212.0f * float(r)}, {960, 200});
        AddImage(row, sprites::Pill(), Tint{ColorTypeEnum::HighLightColor, 0.45f}, true);
        PracticeMenu::Row& out = practice->rows[static_cast<std::size_t>(r)];
        out.button = row->Add<Button>();
        out.button->pressedScale = 0.96f;
        SceneObject* name = Child(row, "NameTxt", {0, 66}, {880, 52});
        out.name = AddText(name, "", 40, Tint{ColorTypeEnum::NumColor});
        SceneObject* about = Child(row, "AboutTxt", {0, -22}, {880, 126});
        out.about = AddText(about, "", 33, Tint{ColorTypeEnum::UITextColor});
        out.about->wrap = true;
    }
}

SceneObject* BuildLanguageMenu(SceneObject* panel) {
    panel->Add<LanguageMenu>();
    RoundButton(panel, "BackBtn", {kBackX, kTopRowY}, icons::ArrowBack);
    SceneObject* globe = Child(panel, "Icon", {0, kTopRowY}, {120, 120});
    AddText(globe, icons::Language, 84, Tint{ColorTypeEnum::NumColor}, Font::Icons());

    // Each language is named in itself, all in the Latin face (cut from Noto
    // Sans CJK, it holds the CJK names too): the menu shows every name without
    // the browser fetching every language's face.
    const std::array<const char*, UITextDefine::LanguageCount> buttons{"SCBtn", "ENBtn", "TCBtn", "JPBtn",
                                                                       "KRBtn", "SPBtn", "FRBtn", "POBtn"};
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Vec2 pos{-348 + 232 * float(i % 4), i < 4 ? 20.0f : -160.0f};
        SceneObject* b = Child(panel, buttons[i], pos, {212, 132});
        AddImage(b, sprites::Pill(), Tint{ColorTypeEnum::HighLightColor, 0.55f}, true);
        b->Add<Button>()->pressedScale = 0.92f;
        SceneObject* t = Child(b, "Text", {0, 0}, {200, 110});
        AddText(t, UITextDefine::LanguageName[i], 42, Tint{ColorTypeEnum::UITextColor}, Font::Latin());
        // The check mark of the language in use (the menu shows it).
        SceneObject* current = Child(b, "Current", {82, 40}, {56, 56});
        AddImage(current, sprites::Circle(), Tint{ColorTypeEnum::NumColor});
        SceneObject* check = Child(current, "Icon", {0, 0}, {56, 56});
        AddText(check, icons::Check, 40, Tint{ColorTypeEnum::ZoneColor}, Font::Icons());
        current->SetActive(false);
    }
    return panel;
}

}  // namespace tess
