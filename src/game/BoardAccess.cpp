/*
 * Puts the puzzle and the menus into words for the platform's accessibility sink and sends it only
 * what differs from what it was last told. Changes in the model arrive through the subscription
 * and rename cells, while language, selection, cover, button list and screen places are compared
 * on each frame. Both paths share the remembered values in the fields, which OnStart resets so
 * that a new scene is told afresh. Focus and presses come back through two handlers that live from
 * OnStart to OnDestroy.
 */
#include "game/BoardAccess.h"

#include <cctype>

#include "board/NumButton.h"
#include "board/SudokuGrid.h"
#include "engine/Rules.h"
#include "game/KeyboardInput.h"
#include "platform/Access.h"
#include "platform/Icons.h"
#include "platform/PreferenceStore.h"
#include "platform/Widgets.h"
#include "platform/System.h"
#include "state/MenuStack.h"
#include "state/UILanguage.h"
#include "state/UITextLanguage.h"

namespace tess {

namespace {

const std::string& Say(UITextIndex i) { return UILanguage::GetText(i); }

// The page's language tag for each row of the text table.
std::string_view LanguageTag() {
    switch (static_cast<UITextLanguage>(UILanguage::SelectLanguage())) {
        case UITextLanguage::SimpleChinese: return "zh-Hans";
        case UITextLanguage::TraditionalChinese: return "zh-Hant";
        case UITextLanguage::Japanese: return "ja";
        case UITextLanguage::Korean: return "ko";
        case UITextLanguage::Spanish: return "es";
        case UITextLanguage::French: return "fr";
        case UITextLanguage::Portuguese: return "pt";
        default: return "en";
    }
}

// The separator goes in once there is text before it, so nine items give eight separators and none
// at either end.
std::string Join(const std::array<std::string, 9>& items) {
    std::string out;
    for (const std::string& item : items) {
        if (!out.empty()) out += Say(UITextIndex::HintListSep);
        out += item;
    }
    return out;
}

}  // namespace

// Sorts the button's visible texts by font into words and icon glyphs. Words win, as they already
// name the button; otherwise the first icon of the table found among the glyphs gives the name,
// and the object's own name is the last resort.
std::string BoardAccess::ButtonName(const Button& button) {
    // What each icon of an icon-only button stands for; the first match wins
    // (the mark-side button shows a pencil and a chevron).
    static const std::pair<const char*, UITextIndex> kIcons[] = {
        {icons::ArrowBack, UITextIndex::A11yBack},        {icons::RestartAlt, UITextIndex::A11yRestart},
        {icons::Palette, UITextIndex::A11yStyle},         {icons::Language, UITextIndex::A11yLanguage},
        {icons::MusicNote, UITextIndex::A11yMusic},       {icons::MusicOff, UITextIndex::A11yMusic},
        {icons::VolumeUp, UITextIndex::A11ySound},        {icons::VolumeOff, UITextIndex::A11ySound},
        {icons::Edit, UITextIndex::A11yMarkSide},         {icons::Leaderboard, UITextIndex::A11yStatistics},
        {icons::Info, UITextIndex::A11yAbout},            {icons::Check, UITextIndex::A11yConfirm},
        {icons::ChevronLeft, UITextIndex::A11yPrevious},  {icons::ChevronRight, UITextIndex::A11yNext},
        {icons::DarkMode, UITextIndex::A11yShadow},       {icons::FormatSize, UITextIndex::A11yDigitSize},
        {icons::GridOn, UITextIndex::A11yGridLines},      {icons::GridOff, UITextIndex::A11yGridLines},
        {icons::Share, UITextIndex::ShareTitle},          {icons::Today, UITextIndex::DailyPuzzle},
        {icons::Close, UITextIndex::A11yBack},
    };
    std::string label, glyphs;
    for (Text* t : button.Object()->GetAllBelow<Text>()) {
        // Hidden labels are passed over, so a button that swaps between two icons is named by the
        // one showing.
        if (!t->Object()->ActiveInHierarchy() || t->text.empty()) continue;
        std::string& into = t->font == Font::Icons() ? glyphs : label;
        into += (into.empty() ? "" : " ") + t->text;
    }
    if (!label.empty()) return label;
    for (const auto& [glyph, text] : kIcons)
        if (glyphs.find(glyph) != std::string::npos) return Say(text);
    return button.Object()->Name();
}

// The wording of one cell. The short form (full false) gives just the digit or the empty text, for
// ReadUnit's lists of nine; the full form adds given, conflict or pencil marks and goes into
// CellName.
std::string BoardAccess::CellValue(const GameModel& m, int cell, bool full) {
    const int r = cell / 9, c = cell % 9;
    const int d = m.Digit(r, c);
    if (d != 0) {
        const std::string digit = std::to_string(d);
        if (!full) return digit;
        // Given is tested before conflict, so a given that clashes is still read as a given.
        if (m.IsGiven(r, c)) return UILanguage::Fill(Say(UITextIndex::A11yGiven), {{"{d}", digit}});
        if (m.IsConflict(r, c)) return UILanguage::Fill(Say(UITextIndex::A11yConflict), {{"{d}", digit}});
        return digit;
    }
    const Marks marks = m.MarksAt(r, c);
    if (!full || marks == 0) return Say(UITextIndex::A11yEmpty);
    std::string list;
    for (int k = 1; k <= 9; ++k)
        if (HasMark(marks, k)) list += (list.empty() ? "" : " ") + std::to_string(k);
    return UILanguage::Fill(Say(UITextIndex::A11yMarks), {{"{m}", list}});
}

// Rows, columns and boxes are spoken from 1 but counted from 0 in the code: cell 40 has r = 4 and
// c = 4 and is read as row 5, column 5.
std::string BoardAccess::CellName(const GameModel& m, int cell) {
    const int r = cell / 9, c = cell % 9;
    return UILanguage::Fill(Say(UITextIndex::A11yCell), {{"{r}", std::to_string(r + 1)},
                                                          {"{c}", std::to_string(c + 1)},
                                                          {"{b}", std::to_string(Rules::ZoneOf(r, c) + 1)},
                                                          {"{v}", CellValue(m, cell, true)}});
}

// Reads the nine cells of the row, column or box that holds the cell. The cell must be 0 to 80,
// which Read checks before calling.
std::string BoardAccess::ReadUnit(const GameModel& m, Unit unit, int cell) {
    const int r = cell / 9, c = cell % 9, box = Rules::ZoneOf(r, c);
    std::array<std::string, 9> items;
    for (int k = 0; k < 9; ++k) {
        // k walks a box row by row: for box 5 and k = 7 the row is 3 * 1 + 2 = 5 and the column 3
        // * 2 + 1 = 7, so the cell is 52.
        const int at = unit == Unit::Row      ? 9 * r + k
                       : unit == Unit::Column ? 9 * k + c
                                              : 9 * (3 * (box / 3) + k / 3) + 3 * (box % 3) + k % 3;
        items[size_t(k)] = CellValue(m, at, false);
    }
    const UITextIndex text = unit == Unit::Row      ? UITextIndex::A11yRowRead
                             : unit == Unit::Column ? UITextIndex::A11yColumnRead
                                                    : UITextIndex::A11yBoxRead;
    const int n = unit == Unit::Row ? r : unit == Unit::Column ? c : box;
    return UILanguage::Fill(Say(text), {{"{n}", std::to_string(n + 1)}, {"{v}", Join(items)}});
}

std::string BoardAccess::Placed(const GameModel& m) {
    // Ten counters, so that empty cells can be counted at index 0 without a test; the loop below
    // reads 1 to 9 only.
    std::array<int, 10> count{};
    for (const auto& row : m.Board())
        for (int d : row) ++count[size_t(d)];
    std::array<std::string, 9> items;
    for (int d = 1; d <= 9; ++d)
        items[size_t(d - 1)] = UILanguage::Fill(Say(UITextIndex::A11yPlacedItem),
                                                {{"{d}", std::to_string(d)}, {"{n}", std::to_string(count[size_t(d)])}});
    return UILanguage::Fill(Say(UITextIndex::A11yPlaced), {{"{v}", Join(items)}});
}

void BoardAccess::Read(Unit unit, int cell) {
    if (model && cell >= 0 && cell < 81) Access::Say(ReadUnit(*model, unit, cell));
}

void BoardAccess::ReadPlaced() {
    if (model) Access::Say(Placed(*model));
}

// ---- following the game ---------------------------------------------------------

void BoardAccess::OnCreate() {
    // Without a model there is nothing to follow; the other methods test for it again before they
    // use it.
    if (!model) return;
    subscription_ = model->Subscribe([this](const ModelChange& c) { OnModelChange(c); });
}

void BoardAccess::OnStart() {
    // Every scene load tells the sink everything again, and nothing of the last game is left to read.
    Access::Say("");
    // Each of these is a value the real state cannot take, so the SyncView below finds a
    // difference and tells it. The selection needs -2 because -1 already means that no cell is
    // selected.
    language_ = -1;
    names_ = {};
    places_ = {};
    selected_ = -2;
    shown_ = -1;
    panel_ = nullptr;
    buttons_.clear();
    told_.clear();
    buttonsTold_ = false;
    SyncView();
    // A focus move selects a cell only while the board is shown; under a menu or the pause cover
    // it is ignored.
    Access::SetFocusHandler([this](int cell) {
        if (keys && shown_ == 1) keys->SelectCell(cell / 9, cell % 9);
    });
    // The index counts in the list last sent by SyncButtons, whose order buttons_ shares.
    Access::SetPressHandler([this](int i) {
        if (i >= int(buttons_.size()) || !buttons_[size_t(i)]) return;
        PreferenceStore::Transaction step;  // one step, as a tap on it
        buttons_[size_t(i)]->Click();
    });
}

void BoardAccess::OnDestroy() {
    // Both handlers capture this, so they must go before the object does, or a later focus or
    // press would call into a dead one.
    Access::SetFocusHandler(nullptr);
    Access::SetPressHandler(nullptr);
}

void BoardAccess::OnFrame(float) { SyncView(); }

// Every name that changed (a conflict renames cells the move did not touch),
// then what a sighted player sees happen: the cell the move was about, or the win.
void BoardAccess::OnModelChange(const ModelChange& change) {
    // The names come first because the announcement below reads the cell's text from names_.
    SyncNames(change.Reach());
    // A win replaces the announcement of the move that brought it.
    if (change.won) {
        Access::Say(Say(UITextIndex::A11yWon));
        return;
    }
    // Silent for a change without a move and for a fill of all candidates, which has no single
    // cell to speak of. The test for an empty list also guards front() below.
    if (!change.move || change.move->changes.empty() || change.move->kind == MoveKind::FillCandidates) return;
    Access::Say(names_[size_t(change.move->changes.front().cell)]);
}

// Builds the name of each cell in the set and sends those that differ from names_. A set that is
// too wide costs time but tells the sink nothing twice.
void BoardAccess::SyncNames(const std::bitset<81>& cells) {
    if (!model) return;
    for (int i = 0; i < 81; ++i) {
        if (!cells[size_t(i)]) continue;
        std::string name = CellName(*model, i);
        if (name == names_[size_t(i)]) continue;
        names_[size_t(i)] = std::move(name);
        // The stored copy is sent, as name has just been moved from.
        Access::Sink().Cell(i, names_[size_t(i)]);
    }
}

// The selection, the board shown or covered, and the cells' places, each told when it changed.
void BoardAccess::SyncView() {
    if (!board) return;
    // The language menu relabels the scene without a reload: every name anew.
    if (UILanguage::SelectLanguage() != language_) {
        language_ = UILanguage::SelectLanguage();
        Access::Sink().Language(LanguageTag());
        SyncNames(std::bitset<81>().set());
        // Forces the board's label to be sent again below, in the new language, even if the board
        // stays shown.
        shown_ = -1;
    }
    const NumButton* sel = board->TheSelectNum();
    const int selected = sel ? 9 * sel->Row + sel->Column : -1;
    if (selected != selected_) {
        selected_ = selected;
        Access::Sink().Selected(selected);
    }
    // The board counts as in play only while its own menu is on top and the game is not won. A
    // pause covers it too, but is kept apart because it decides which panel's buttons are listed
    // below.
    const bool played = menu && menu->Top() == menu->DoubleNumMenu && model && !model->Won();
    const bool paused = played && model->Paused();
    const int shown = played && !paused ? 1 : 0;
    if (shown != shown_) {
        shown_ = shown;
        Access::Sink().Board(Say(UITextIndex::A11yBoard), shown == 1);
    }
    // With the board open no buttons are listed; under pause it is the cover's, otherwise those of
    // the top menu.
    SyncButtons(shown == 1 || !menu ? nullptr : paused ? pauseCover : menu->Top());
    // Taken anew each time, since the cells' pixel places shift with the window size even when the
    // scene stands still.
    const CanvasMapping mapping = CanvasMapping::For(SceneManager::Current(), Screen::width, Screen::height);
    for (int i = 0; i < 81; ++i) {
        const NumButton* nb = board->CellAt(i);
        if (!nb) continue;
        const PixelRect r = mapping.ToPixels(nb->Object()->WorldRect());
        PixelRect& was = places_[size_t(i)];
        if (r.x == was.x && r.y == was.y && r.w == was.w && r.h == was.h) continue;
        was = r;
        Access::Sink().Place(i, r);
    }
}

// The shown menu's buttons that can be pressed, told when one of them, its
// name or its place changed; a menu newly shown is announced with them.
void BoardAccess::SyncButtons(SceneObject* panel) {
    std::vector<Button*> buttons;
    std::vector<AccessButton> told;
    // No panel, or a hidden one, leaves both lists empty, which clears the buttons told before.
    if (panel && panel->ActiveInHierarchy()) {
        const CanvasMapping mapping = CanvasMapping::For(SceneManager::Current(), Screen::width, Screen::height);
        for (Button* b : panel->GetAllBelow<Button>()) {
            if (!b->Object()->ActiveInHierarchy()) continue;
            std::string name = panel == pauseCover ? Say(UITextIndex::A11yResume) : ButtonName(*b);
            // A locked button stays in the list, with its state worked into the name.
            if (!b->interactable) name = UILanguage::Fill(Say(UITextIndex::A11yLocked), {{"{v}", name}});
            // The two lists grow together, so index i is the same button in both; the press
            // handler relies on it.
            buttons.push_back(b);
            told.push_back({std::move(name), mapping.ToPixels(b->Object()->WorldRect())});
        }
    }
    // Must be worked out before panel_ is overwritten, as it decides whether the panel is
    // announced.
    const bool opened = panel != panel_;
    panel_ = panel;
    // The first time in a scene the list is told even when empty: the last
    // scene's buttons (the win panel's) are gone.
    if (buttonsTold_ && told == told_ && buttons == buttons_) return;
    buttonsTold_ = true;
    buttons_ = std::move(buttons);
    told_ = std::move(told);
    Access::Sink().Buttons(told_);
    // A list that changed within the same panel is sent but not spoken, so a resize or a new label
    // does not read the menu out again. A list with entries also means that panel is not null,
    // which the lines below need.
    if (!opened || told_.empty()) return;
    std::string names;
    for (const AccessButton& b : told_) names += (names.empty() ? "" : Say(UITextIndex::HintListSep)) + b.name;
    std::string text = UILanguage::Fill(Say(UITextIndex::A11yMenu), {{"{v}", names}});
    // What the panel says comes first: a message or a question, the pause.
    std::string message = panel == pauseCover ? Say(UITextIndex::Paused) : std::string();
    // An active message text in the panel takes the place of the pause wording.
    if (SceneObject* m = panel->Child("MessageTxt"))
        if (const Text* t = m->Get<Text>(); t && m->ActiveInHierarchy()) message = t->text;
    // A full stop is added only after a letter or digit: "Paused" becomes "Paused. ", while
    // "Restart?" just gets a space. The cast keeps bytes of non-English text from reaching isalnum
    // as negative values, which it does not allow.
    if (!message.empty()) text = message + (std::isalnum(static_cast<unsigned char>(message.back())) ? ". " : " ") + text;
    // The win panel opens on the winning entry: one announcement, not two.
    if (model && model->Won()) text = Say(UITextIndex::A11yWon) + " " + text;
    Access::Say(text);
}

}  // namespace tess
