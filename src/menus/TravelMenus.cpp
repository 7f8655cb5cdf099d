/*
 * Moves puzzles and saves in and out of the game: out as codes, links, QR images and backup files,
 * in as text that becomes a game, a restored save or a message. The panels look up their menu and
 * game when shown and drop them when hidden. Whatever would replace a game in progress or the save
 * goes through AskMenu, which keeps the action as a function until yes is tapped. Opener sorts
 * incoming text by size, then as a save file, then as a puzzle, and the start of a game ends in
 * Travel.
 */
#include "menus/TravelMenus.h"

#include <algorithm>

#include "engine/SudokuCore.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/TimerManager.h"
#include "game/Travel.h"
#include "menus/Menu.h"
#include "menus/PracticeMenu.h"
#include "platform/Log.h"
#include "platform/Lookup.h"
#include "platform/PreferenceStore.h"
#include "platform/QrCode.h"
#include "platform/Transfer.h"
#include "state/SaveLoad.h"
#include "state/UILanguage.h"

namespace tess {

namespace {

// Looked up at each call, so an answer given later does not depend on a panel's game_, which
// OnHidden clears.
GameController* Game() { return Lookup<GameController>("Game", "travel menus"); }

constexpr float kYesX = 200;  // as the scene places it

// Searches upwards from the panel, so the panels have to sit below the object that carries the
// Menu.
Menu* MenuOf(SceneObject* panel) { return panel->FindAbove<Menu>(); }

Text* TextAt(SceneObject* panel, const char* path) { return Lookup<Text>(panel, path, "travel menus"); }

void SetText(SceneObject* panel, const char* path, const std::string& text) {
    if (Text* t = TextAt(panel, path)) t->text = text;
}

// Long codes and links are broken into lines of `width` characters: they have no spaces to wrap at.
std::string Lines(const std::string& s, size_t width) {
    // With width 27 a code of 60 characters gives lines of 27, 27 and 6. The break goes before
    // each piece but the first, so none is left at the end, and an empty string stays empty.
    std::string out;
    for (size_t i = 0; i < s.size(); i += width) {
        if (i) out += '\n';
        out += s.substr(i, width);
    }
    return out;
}

// Replaces only the first occurrence of the field; a text without the field comes back unchanged.
std::string Filled(UITextIndex index, const char* field, const std::string& value) {
    std::string text = UILanguage::GetText(index);
    if (auto at = text.find(field); at != std::string::npos) text.replace(at, std::string(field).size(), value);
    return text;
}

}  // namespace

// ---- share --------------------------------------------------------------------

std::string ShareMenu::Code() const {
    if (!game_) return {};
    // While a puzzle is typed in, what is typed is the puzzle.
    if (GameData::mode == GameMode::Entry) return share::PuzzleCode(game_->Model().Board());
    // The givens alone leave out what the player has filled in; the position code below carries
    // the play too.
    if (!withPlay) return share::PuzzleCode(game_->Model().Givens());
    return share::PositionCode(Travel::Current(*game_));
}

std::string ShareMenu::Link() const { return share::Link(Transfer::ShareBase(), Code()); }

void ShareMenu::OnShown() {
    SceneObject* self = Object();
    menu_ = MenuOf(self);
    game_ = Game();
    // Cleared before adding, so a second OnShown without an OnHidden between does not make one tap
    // act twice.
    subscriptions_.Clear();
    subscriptions_.Add(Lookup<Button>(self, "BackBtn", "ShareMenu"), [this] {
        if (menu_) menu_->PopMenu(Object());
    });
    subscriptions_.Add(Lookup<Button>(self, "PositionBtn", "ShareMenu"), [this] { TogglePlay(); });
    subscriptions_.Add(Lookup<Button>(self, "CopyBtn", "ShareMenu"), [this] { Copy(); });
    if (qrField) qrField->SetActive(true);
    Refresh();
}

void ShareMenu::OnHidden() {
    subscriptions_.Clear();
    if (qrField) qrField->SetActive(false);
    menu_ = nullptr;
    game_ = nullptr;
}

void ShareMenu::Refresh() {
    SceneObject* self = Object();
    const std::string code = Code(), link = Link();
    SetText(self, "CodeTxt", Lines(code, 27));
    // Without a site the link is the code itself, so the line is left blank rather than saying the
    // same twice. The QR image is made from the link in either case.
    SetText(self, "LinkTxt", link == code ? "" : Lines(link, 44));
    SetText(self, "PositionBtn/Text",
            UILanguage::GetText(withPlay ? UITextIndex::ShareWithPlay : UITextIndex::SharePuzzleOnly));
    SetText(self, "CopyBtn/Text", UILanguage::GetText(UITextIndex::Copy));
    if (SceneObject* qr = qrField ? qrField->Child("Qr") : nullptr)
        if (Image* image = qr->Get<Image>()) image->sprite = QrCode::MakeSprite(link);
}

void ShareMenu::TogglePlay() {
    if (menu_) menu_->ButtonSound();
    withPlay = !withPlay;
    Refresh();
}

void ShareMenu::Copy() {
    if (menu_) menu_->ButtonSound();
    const std::string link = Link();
    Transfer::Share(link);
    Log::Info("share: " + link);
    // The caption stays "copied" until the next Refresh, by toggling or showing the panel again,
    // sets it back.
    SetText(Object(), "CopyBtn/Text", UILanguage::GetText(UITextIndex::Copied));
}

// ---- the travel menu --------------------------------------------------------------

namespace {
// A new game in the place of one in progress asks first.
void StartAsking(const GameController& game, std::function<void()> start) {
    // With no game in progress the start runs right here, before this returns; otherwise it runs
    // only after yes, so it must not rely on the caller's locals.
    if (Travel::InProgress(game)) AskMenu::Ask(UITextIndex::ReplaceGame, std::move(start));
    else start();
}
}  // namespace

void TravelMenu::OnShown() {
    SceneObject* self = Object();
    menu_ = MenuOf(self);
    game_ = Game();
    subscriptions_.Clear();
    subscriptions_.Add(Lookup<Button>(self, "BackBtn", "TravelMenu"), [this] {
        if (menu_) menu_->PopMenu(Object());
    });
    subscriptions_.Add(Lookup<Button>(self, "DailyBtn", "TravelMenu"), [this] { Daily(); });
    subscriptions_.Add(Lookup<Button>(self, "PracticeBtn", "TravelMenu"), [this] {
        if (menu_) menu_->PushMenu(Lookup(PracticeMenu::kPath, "TravelMenu"), true);
    });
    subscriptions_.Add(Lookup<Button>(self, "EnterBtn", "TravelMenu"), [this] { Enter(); });
    subscriptions_.Add(Lookup<Button>(self, "OpenBtn", "TravelMenu"), [this] {
        if (menu_) menu_->ButtonSound();
        Transfer::RequestPaste();
    });
    subscriptions_.Add(Lookup<Button>(self, "BackUpBtn", "TravelMenu"), [this] { BackUp(); });
    subscriptions_.Add(Lookup<Button>(self, "RestoreBtn", "TravelMenu"), [this] { Restore(); });

    // One date serves the whole panel, so the done mark and the time in the line agree even if
    // midnight passes meanwhile.
    const daily::Date today = Travel::Today();
    if (SceneObject* done = self->Child("DailyBtn/DoneImg")) done->SetActive(Travel::DailyDone(today));
    const int streak = PreferenceStore::GetIntIn(SaveLoad::DailyStreakKey, 0, 0, 1'000'000);
    std::string line = Filled(UITextIndex::DailyStreak, "{n}", std::to_string(streak));
    if (Travel::DailyDone(today))
        line += "  " + Filled(UITextIndex::DailyTime, "{t}",
                              TimerManager::FormatSeconds(PreferenceStore::GetInt(SaveLoad::DailyTimeKey, 0)));
    SetText(self, "StreakTxt", line);
}

void TravelMenu::OnHidden() {
    subscriptions_.Clear();
    menu_ = nullptr;
    game_ = nullptr;
}

void TravelMenu::Daily() {
    // While a puzzle is being made the tap is ignored, without sound or question, so no second
    // start gets in its way.
    if (!game_ || game_->MakingPuzzle()) return;
    if (menu_) menu_->ButtonSound();
    StartAsking(*game_, [] {
        if (GameController* g = Game()) Travel::StartDaily(*g, Travel::Today());
    });
}

void TravelMenu::Enter() {
    if (!game_ || game_->MakingPuzzle()) return;
    if (menu_) menu_->ButtonSound();
    // Entering starts from an empty position with no stars; EntryBand takes over in Entry mode.
    StartAsking(*game_, [] {
        if (GameController* g = Game()) Travel::Start(*g, share::Position{}, GameMode::Entry, 0);
    });
}

std::string TravelMenu::BeforeRestoreName() {
    return kBackupPrefix + daily::ToString(Travel::Today()) + "-before-restore.txt";
}

void TravelMenu::BackUp() {
    if (menu_) menu_->ButtonSound();
    const std::string name = kBackupPrefix + daily::ToString(Travel::Today()) + ".txt";
    int leftOut = 0;
    // ExportSave fills leftOut while the file's content is made, so the count may be read only
    // after this line. An empty result means that the file was not written.
    const std::string where = Transfer::SaveFile(name, Travel::ExportSave(&leftOut));
    if (where.empty()) return AskMenu::Tell(UILanguage::GetText(UITextIndex::BackupFailed));
    std::string text = UILanguage::GetText(UITextIndex::BackedUp) + "\n" + where;
    if (leftOut > 0) text += "\n" + Filled(UITextIndex::BackupLeftOut, "{n}", std::to_string(leftOut));
    AskMenu::Tell(text);
}

void TravelMenu::Restore() {
    if (menu_) menu_->ButtonSound();
    // Only a picker that does not open is told here; the chosen file's text comes in through
    // Opener.
    if (!Transfer::PickFile(kBackupPrefix)) AskMenu::Tell(UILanguage::GetText(UITextIndex::BadBackup));
}

// ---- messages and questions ---------------------------------------------------------

void AskMenu::Show(const std::string& text, std::function<void()> onYes, bool question) {
    SceneObject* o = Lookup(kPath, "AskMenu");
    AskMenu* ask = o ? o->Get<AskMenu>() : nullptr;
    Menu* menu = o ? MenuOf(o) : nullptr;
    if (!ask || !menu) {
        Log::Error("travel menus: no message panel for \"" + text + "\"");
        return;
    }
    // The fields are set before the panel is shown, because OnShown reads all its content from
    // them.
    ask->text_ = text;
    ask->onYes_ = std::move(onYes);
    ask->question_ = question;
    // A panel already on top is refreshed by hand instead of being pushed onto the stack a second
    // time.
    if (menu->Top() == o) ask->OnShown();  // a second message replaces the first
    else menu->PushMenu(o, true);
}

void AskMenu::Tell(const std::string& text) { Show(text, nullptr, false); }

void AskMenu::Ask(UITextIndex question, std::function<void()> onYes) {
    Show(UILanguage::GetText(question), std::move(onYes), true);
}

// Builds the panel from text_ and question_ alone, so it can run again for a new message while the
// panel is open.
void AskMenu::OnShown() {
    SceneObject* self = Object();
    SetText(self, "MessageTxt", text_);
    if (SceneObject* no = self->Child("NoBtn")) no->SetActive(question_);
    // A message has its one button in the middle; a question has no on the left, yes on the right.
    if (SceneObject* yes = self->Child("YesBtn")) yes->position.x = question_ ? kYesX : 0;
    subscriptions_.Clear();
    subscriptions_.Add(Lookup<Button>(self, "NoBtn", "AskMenu"), [this] { Close(); });
    subscriptions_.Add(Lookup<Button>(self, "YesBtn", "AskMenu"), [this] {
        // A copy: yes may reload the scene, which destroys this panel.
        std::function<void()> yes = onYes_;
        // A message has no action, so its one button just closes the panel.
        if (!yes) return Close();
        // Nothing closes the panel after this: an action that has something to tell calls Tell,
        // which puts its message into this same panel and replaces onYes_ while the copy is still
        // running.
        yes();
    });
}

void AskMenu::OnHidden() { subscriptions_.Clear(); }

// Dropping the action also frees what it captured, which for a restore is the whole text of the
// backup.
void AskMenu::Close() {
    onYes_ = nullptr;
    if (Menu* menu = MenuOf(Object())) menu->PopMenu(Object());
}

// ---- typing a puzzle in ---------------------------------------------------------------

void EntryBand::OnStart() {
    game_ = Game();
    const bool entering = GameData::mode == GameMode::Entry;
    // The band and the status line share one place, so exactly one of them is switched on, by the
    // mode at scene start.
    Object()->SetActive(entering);
    if (statusLine) statusLine->SetActive(!entering);
    if (!entering) return;
    if (SceneObject* caption = playBtn ? playBtn->Object()->Child("Text") : nullptr)
        if (Text* t = caption->Get<Text>()) t->text = UILanguage::GetText(UITextIndex::Play);
    subscriptions_.Clear();
    subscriptions_.Add(playBtn, [this] { Play(); });
    Recount();
}

void EntryBand::OnFrame(float) {
    // Counting solutions is the costly part, so it runs only when the board differs from the last
    // one counted; counted_ forces the first count, even for an empty board.
    if (game_ && (!counted_ || game_->Model().Board() != last_)) Recount();
}

void EntryBand::Recount() {
    if (!game_) return;
    last_ = game_->Model().Board();
    counted_ = true;
    SudokuCore core(1);
    // Stopping at 2 is enough to tell none, one and many apart, and spares a nearly empty board an
    // endless count.
    solutions_ = core.CountSolutions(last_, 2);
    static constexpr UITextIndex kTexts[] = {UITextIndex::EntryNone, UITextIndex::EntryOne, UITextIndex::EntryMany};
    // The count is the index: 0 none, 1 one, 2 many. The clamp keeps it inside the three texts.
    if (countTxt) countTxt->text = UILanguage::GetText(kTexts[std::clamp(solutions_, 0, 2)]);
    if (playBtn) playBtn->interactable = solutions_ == 1;
}

void EntryBand::Play() {
    // solutions_ begins at 2, so nothing can be played before a count has found exactly one
    // solution.
    if (!game_ || solutions_ != 1) return;
    share::Position p;
    // What was typed becomes the givens of the new game; the rest of the position stays empty.
    p.givens = game_->Model().Board();
    Travel::Start(*game_, p, GameMode::Custom, share::Stars(p.givens));
}

// ---- what comes in -----------------------------------------------------------------------

UITextIndex Opener::ProblemText(share::Problem problem) {
    switch (problem) {
        case share::Problem::NoSolution: return UITextIndex::NoSolution;
        case share::Problem::ManySolutions: return UITextIndex::ManySolutions;
        default: return UITextIndex::NotAPuzzle;
    }
}

void Opener::Open(const std::string& text, bool tooLarge) {
    // Both limits have to be equal, or a text let in by the one could be refused, or cut short, by
    // the other.
    static_assert(Transfer::kMaxIncoming == share::kMaxText);
    GameController* game = Game();
    // Text that arrives while a puzzle is being made is dropped with a log line only and is not
    // kept for later.
    if (!game || game->MakingPuzzle()) {
        Log::Info("open: the game is busy; nothing opened");
        return;
    }
    // tooLarge is checked as well as the size, because a cut text may itself fit the limit and
    // would then be read as if it were whole.
    if (tooLarge || text.size() > share::kMaxText) {
        Log::Error("open: refused, over " + std::to_string(share::kMaxText) + " bytes; nothing changed");
        AskMenu::Tell(UILanguage::GetText(UITextIndex::TooLarge));
        return;
    }
    std::string why;
    // Save files are sorted out first; only a text that is neither good, damaged nor foreign goes
    // on to be read as a puzzle.
    const Travel::SaveFile file = Travel::CheckSaveFile(text, &why);
    if (file == Travel::SaveFile::Good) {
        // The text is captured by value, since yes is tapped long after Open has returned.
        AskMenu::Ask(UITextIndex::ReplaceSave, [text] {
            // The save it replaces stays as a backup of its own: a wrong restore can be undone.
            const std::string kept = Transfer::SaveFile(TravelMenu::BeforeRestoreName(), Travel::ExportSave());
            // Without the safety copy the restore stops here, before anything of the present save
            // is touched.
            if (kept.empty()) {
                Log::Error("restore: the save before it cannot be kept; nothing changed");
                return AskMenu::Tell(UILanguage::GetText(UITextIndex::SafetyBackupFailed));
            }
            Log::Info("restore: the save before it is kept in " + kept);
            // The inner reference points at the answer's own copy of the text, which lasts only
            // while the answer is running.
            if (GameController* g = Game()) g->ReplaceWholeSave([&text] { Travel::ImportSave(text); });
        });
        return;
    }
    // A backup that does not read back, or holds what no save of ours holds: say so rather than "not a puzzle".
    if (file == Travel::SaveFile::Damaged || file == Travel::SaveFile::Foreign) {
        Log::Error("open: not a backup of this game (" + why + "); nothing changed");
        AskMenu::Tell(UILanguage::GetText(file == Travel::SaveFile::Damaged ? UITextIndex::BackupDamaged
                                                                             : UITextIndex::BadBackup));
        return;
    }
    const share::Opened opened = share::Open(text);
    // Refused before any question is asked, so the player is never asked to give up a game for a
    // puzzle that cannot start.
    if (opened.problem != share::Problem::None) {
        Log::Info("open: refused (" + UILanguage::GetText(ProblemText(opened.problem)) + ")");
        AskMenu::Tell(UILanguage::GetText(ProblemText(opened.problem)));
        return;
    }
    const share::Position position = opened.position;
    // Holds its own copy of the position for the same reason: the start may wait for an answer.
    auto start = [position] {
        if (GameController* g = Game())
            Travel::Start(*g, position, GameMode::Custom, share::Stars(position.givens));
    };
    StartAsking(*game, start);
}

}  // namespace tess
