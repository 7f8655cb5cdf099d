#pragma once
// The panels of puzzles that travel, in the menu container beside the others:
//   ShareMenu   (main menu -> share): the code of the puzzle in play, or of the
//               whole position, its link and QR code (over the board), Copy
//   TravelMenu  (new-game menu -> more): the daily puzzle, entering a puzzle,
//               opening the clipboard's, backing up and restoring the save
//   AskMenu     a message, or a question answered yes or no
// and, over the board while a puzzle is typed in, EntryBand: the live count
// of its solutions and Play. Opener takes every text that comes in (paste,
// dropped or picked file, --open, the page's link) to a game or a message.
#include <functional>
#include <string>

#include "engine/PuzzleShare.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "state/UITextIndex.h"

namespace tess {

class Menu;
class GameController;

class ShareMenu : public Component {
public:
    static constexpr const char* kPath = "Game/SudokuPanel/NewMenu/ShareMenu";
    SceneObject* qrField = nullptr;  // scene data: the card over the board

    bool withPlay = false;  // the position (entries, marks) instead of the puzzle alone

    void OnShown() override;
    void OnHidden() override;

    // What the panel shares now; the link is the code alone without a site.
    std::string Code() const;
    std::string Link() const;

private:
    void Refresh();
    void TogglePlay();
    void Copy();

    Menu* menu_ = nullptr;
    GameController* game_ = nullptr;
    Subscriptions subscriptions_;
};

class TravelMenu : public Component {
public:
    static constexpr const char* kPath = "Game/SudokuPanel/NewMenu/TravelMenu";
    // The prefix of backup files ("tessaroo-backup-2026-12-25.txt").
    static constexpr const char* kBackupPrefix = "tessaroo-backup-";
    // The save as it was before a restore replaced it, beside the backups
    // ("tessaroo-backup-2026-12-25-before-restore.txt").
    static std::string BeforeRestoreName();

    void OnShown() override;
    void OnHidden() override;

private:
    void Daily();
    void Enter();
    void BackUp();
    void Restore();

    Menu* menu_ = nullptr;
    GameController* game_ = nullptr;
    Subscriptions subscriptions_;
};

class AskMenu : public Component {
public:
    static constexpr const char* kPath = "Game/SudokuPanel/NewMenu/AskMenu";

    // Shows the text with one button that closes it.
    static void Tell(const std::string& text);
    // Shows the question; yes runs `onYes` (which may reload the scene), no closes.
    static void Ask(UITextIndex question, std::function<void()> onYes);

    void OnShown() override;
    void OnHidden() override;

private:
    static void Show(const std::string& text, std::function<void()> onYes, bool question);
    void Close();

    std::string text_;
    std::function<void()> onYes_;
    bool question_ = false;
    Subscriptions subscriptions_;
};

class EntryBand : public Component {
public:
    Text* countTxt = nullptr;    // scene data
    Button* playBtn = nullptr;
    SceneObject* statusLine = nullptr;  // hidden while a puzzle is typed in: the band is in its place

    void OnStart() override;
    void OnFrame(float dt) override;

    // Solutions of the typed board counted up to 2.
    int Solutions() const { return solutions_; }

private:
    void Recount();
    void Play();

    GameController* game_ = nullptr;
    bool counted_ = false;
    Grid last_{};
    int solutions_ = 2;
    Subscriptions subscriptions_;
};

class Opener {
public:
    // Checks the text and starts it as a custom game (asking first when a game
    // is in progress), restores a backup (asking first, and keeping the save
    // it replaces as a backup of its own), or tells what is wrong. tooLarge:
    // the text was over the limit and only its start came in.
    static void Open(const std::string& text, bool tooLarge = false);
    static UITextIndex ProblemText(share::Problem problem);
};

}  // namespace tess
