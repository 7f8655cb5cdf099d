// Every label fits its box in every language, and none is drawn under 11
// points on the smallest phone (360 x 640): each panel of the menu container
// is opened, with every part of it that shows on demand, and the texts
// composed in code are set at their longest; each shown label is laid out by
// the real font backend. Also print-overflow, which reports the same.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "board/HintGuide.h"
#include "engine/Hint.h"
#include "game/GameController.h"
#include "support/GameSetup.h"
#include "game/Bank.h"
#include "game/GameData.h"
#include "menus/GameDataText.h"
#include "menus/Menu.h"
#include "menus/NewGameMenu.h"
#include "menus/PracticeMenu.h"
#include "game/Travel.h"
#include "menus/TravelMenus.h"
#include "platform/PreferenceStore.h"
#include "state/SaveLoad.h"
#include "platform/Renderer.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "support/PlayHarness.h"
#include "text/UITextConfig.h"
#include "state/UITextDefine.h"

namespace tess {
namespace {

constexpr int kWidth = 360, kHeight = 640;
constexpr float kLeastPoints = 11;  // one point is one pixel here
const std::string kMenu = "Game/SudokuPanel/NewMenu";

// An SDL backend drawing into memory: it measures text as the game draws it.
class LabelsFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        backend = std::make_unique<SdlRenderBackend>(renderer);
    }
    void TearDown() override {
        backend.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        TTF_Quit();
    }

    void CheckTravelTexts(PlayHarness& play, Menu& menu);

    // One line for each shown label that leaves its box.
    void Check(PlayHarness& play, const std::string& where) {
        for (const LabelLayout& l : LayOutLabels(*play.CurrentScene(), *backend, kWidth, kHeight)) {
            if (l.text->color.a > 0 && l.layout.pixelSize < kLeastPoints)
                small.push_back("language " + std::to_string(UITextConfig::SelectLanguage()) + ", " + where + ": " +
                                l.text->Object()->Path() + " at " + std::to_string(l.layout.pixelSize));
            if (l.layout.fits) continue;
            std::ostringstream line;
            line << "language " << UITextConfig::SelectLanguage() << ", " << where << ": "
                 << l.text->Object()->Path() << " \"" << l.text->text << "\" needs " << l.layout.width << "x"
                 << l.layout.height << " px at " << l.layout.pixelSize << ", has " << l.box.w << "x" << l.box.h;
            overflows.push_back(line.str());
        }
    }

    // Shows each hidden part of `o` that holds a label (fields, confirmations,
    // masks), one at a time, and checks it.
    void CheckHiddenParts(PlayHarness& play, SceneObject* o) {
        for (size_t i = 0; i < o->ChildCount(); ++i) {
            SceneObject* child = o->ChildAt(i);
            if (child->GetAllBelow<Text>(true).empty()) continue;
            if (!child->ActiveSelf()) {
                child->SetActive(true);
                play.RunFrames(1);
                Check(play, child->Path() + " shown");
                CheckHiddenParts(play, child);
                child->SetActive(false);
            } else {
                CheckHiddenParts(play, child);
            }
        }
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRenderBackend> backend;
    std::vector<std::string> overflows;
    std::vector<std::string> small;
};

// The texts of puzzles that travel that are composed or switched in code: the
// messages, both captions of the share panel's switch, the entry band's counts,
// the info line of an opened game.
void LabelsFitTest::CheckTravelTexts(PlayHarness& play, Menu& menu) {
    for (UITextIndex message : {UITextIndex::NoSolution, UITextIndex::ManySolutions, UITextIndex::NotAPuzzle,
                                UITextIndex::ReplaceGame, UITextIndex::ReplaceSave, UITextIndex::BadBackup}) {
        AskMenu::Ask(message, [] {});
        play.RunFor(0.6f);
        Check(play, "message");
    }
    AskMenu::Tell(UITextConfig::GetText(UITextIndex::BackedUp) + "\n/home/someone/.local/share/Tessaroo/tessaroo/" +
                  TravelMenu::kBackupPrefix + "2026-12-25.txt");
    play.RunFor(0.6f);
    Check(play, "backup saved");
    menu.PopMenu(play.Find(kMenu + "/AskMenu"));
    SceneObject* share = play.Find(kMenu + "/ShareMenu");
    menu.PushMenu(share, false);
    play.RunFor(0.6f);
    play.Click(kMenu + "/ShareMenu/PositionBtn");
    play.Click(kMenu + "/ShareMenu/CopyBtn");
    play.RunFor(0.6f);
    Check(play, "share with play");
    menu.PopMenu(share);
    play.RunFor(0.6f);
    // The travel panel's line at its longest: a long streak and a day's time over an hour.
    Travel::todayOverride = daily::Date{2026, 12, 25};
    PreferenceStore::SetString(SaveLoad::DailyDoneKey, "2026-12-25");
    PreferenceStore::SetInt(SaveLoad::DailyStreakKey, 9999);
    PreferenceStore::SetInt(SaveLoad::DailyTimeKey, 3 * 3600 + 25 * 60 + 45);
    SceneObject* travel = play.Find(kMenu + "/TravelMenu");
    menu.PushMenu(travel, false);
    play.RunFor(0.6f);
    Check(play, "travel with a streak");
    menu.PopMenu(travel);
    play.RunFor(0.6f);
    auto* band = play.Get<EntryBand>("Game/SudokuPanel/EntryBand");
    band->Object()->SetActive(true);
    for (UITextIndex count : {UITextIndex::EntryNone, UITextIndex::EntryOne, UITextIndex::EntryMany}) {
        band->countTxt->text = UITextConfig::GetText(count);
        play.RunFrames(1);
        Check(play, "entry band");
    }
    band->Object()->SetActive(false);
    auto* info = play.Get<GameDataText>("GameDataTxt");
    PreferenceStore::SetInt(SaveLoad::CustomStarsKey, 5);
    for (GameMode mode : {GameMode::Custom, GameMode::Daily}) {
        GameData::mode = mode;
        info->UpdateText();
        Check(play, "travel game info");
    }
}

TEST_F(LabelsFitTest, EveryPanelInEveryLanguage) {
    for (int language = 0; language < UITextDefine::LanguageCount; ++language) {
        // A first start: the tip shows; the digit keys count what is left of each digit.
        PlayHarness play({.store = {{"Language", language}, {"DigitsLeft", 1}}, .widthPx = kWidth, .heightPx = kHeight});
        play.RunFor(3.6f);
        // A cell showing all nine pencil marks.
        for (Text* mark : play.Find("Game/SudokuPanel/SudokuGrid/Zone0/base/Cell00/Tags")->GetAllBelow<Text>(true))
            mark->SetEnabled(true);
        Check(play, "the board with the tip");

        Menu* menu = play.Get<Menu>(kMenu);
        // The longest texts composed in code: the last puzzle of a level, the
        // slowest generator level.
        GameData::standardLevel = StandardLevel::Extreme;
        GameData::currentBankIndex = GameData::maxBankIndex = Bank::GetLength(StandardLevel::Extreme) - 1;
        // Every panel of the menu container (the pad is shown already).
        std::vector<SceneObject*> panels;
        for (size_t i = 0; i < menu->Object()->ChildCount(); ++i) {
            SceneObject* panel = menu->Object()->ChildAt(i);
            if (panel != menu->DoubleNumMenu && !panel->GetAllBelow<Text>(true).empty()) panels.push_back(panel);
        }
        ASSERT_GE(panels.size(), 9u);
        for (SceneObject* panel : panels) {
            menu->PushMenu(panel, false);
            play.RunFor(0.6f);
            Check(play, panel->Name());
            CheckHiddenParts(play, panel);
            // Every page of the practice panel.
            if (auto* practice = panel->Get<PracticeMenu>())
                for (int page = 1; page < PracticeMenu::Pages(); ++page) {
                    practice->ShowPage(page);
                    play.RunFrames(1);
                    Check(play, panel->Name() + " page " + std::to_string(page));
                }
            menu->PopMenu(panel);
            play.RunFor(0.6f);
        }
        for (UITextIndex status : {UITextIndex::Loading, UITextIndex::Creating, UITextIndex::CreatingSlow}) {
            menu->Creating(true, UITextConfig::GetText(status));
            play.RunFor(0.6f);
            Check(play, "creating");
            menu->Creating(false, "");
            play.RunFor(0.6f);
        }
        auto* info = play.Get<GameDataText>("GameDataTxt");
        info->UpdateText();
        Check(play, "standard game info");
        GameData::mode = GameMode::Generate;
        GameData::generateLevel = GenerateLevel::G26;
        info->UpdateText();
        Check(play, "generated game info");
        CheckTravelTexts(play, *menu);
    }
    EXPECT_TRUE(overflows.empty()) << ::testing::PrintToString(overflows);
    EXPECT_TRUE(small.empty()) << ::testing::PrintToString(small);
}

// Every rung of a hint of each kind the bank offers (each technique, alone
// and after other steps, a wrong entry, a lost mark), in every language: the
// band's text fits at 11 points or more, and the band stands clear of the
// status line, which says only the time meanwhile, and of the game-info line.
TEST_F(LabelsFitTest, TheHintBandReadsOnEveryRungBesideTheStatusLine) {
    struct Position {
        Grid givens, board;
        BoardMarks marks{};
    };
    std::map<std::pair<HintTechnique, bool>, Position> kinds;
    for (int level = 1; level <= 5; ++level)
        for (int i = 0; i < Bank::GetLength(static_cast<StandardLevel>(level - 1)); i += 5) {
            const Grid g = *Bank::GetSodoku(level, i), solution = Solve(g);
            Grid board = g;
            for (Hint h = Hints::Find(g, board, solution); h.kind == Hint::Kind::Place; h = Hints::Find(g, board, solution)) {
                kinds.emplace(std::make_pair(h.technique, h.steps.size() > 1), Position{g, board});
                board[h.Row()][h.Col()] = h.digit;
            }
        }
    std::vector<Position> positions;
    for (const auto& [kind, p] : kinds) positions.push_back(p);
    Position lost = positions.front();
    const Grid solution = Solve(lost.givens);
    for (int c = 0; c < 81; ++c)
        if (!lost.board[c / 9][c % 9]) lost.marks[static_cast<size_t>(c)] = static_cast<Marks>(kAllMarks & ~MarkOf(solution[c / 9][c % 9]));
    positions.push_back(lost);
    ASSERT_GE(positions.size(), 12u);

    int rungs = 0, under = 0;
    auto rect = [](const SceneObject* o) { return Rect{o->WorldPosition(), o->size}; };
    auto overlap = [](const Rect& a, const Rect& b) {
        return std::fabs(a.centre.x - b.centre.x) < (a.size.x + b.size.x) / 2 &&
               std::fabs(a.centre.y - b.centre.y) < (a.size.y + b.size.y) / 2;
    };
    for (int language = 0; language < UITextDefine::LanguageCount; ++language) {
        PlayHarness play({.store = {{"Language", language}, {"FirstGame", 1}}, .widthPx = kWidth, .heightPx = kHeight});
        play.RunFor(7.0f);  // the game-info line of the start has gone
        auto* guide = play.Get<HintGuide>("Game/SudokuPanel/HintBand");
        auto* game = play.Get<GameController>("Game");
        Text* band = play.Get<Text>("Game/SudokuPanel/HintBand");
        Text* status = play.Get<Text>("Game/SudokuPanel/StatusLine/StatusTxt");
        for (const Position& p : positions) {
            game->Model().Load(p.givens, p.board, p.marks);
            play.RunFrames(1);
            const std::size_t n = HintGuide::Ladder(guide->Current(), true, HintGuide::Asks()).size();
            for (std::size_t i = 0; i + 1 < n; ++i) {
                play.PressKey(Key::H);
                play.RunFrames(2);
                const std::string where = "rung " + guide->RungLine();
                ++rungs;
                const std::size_t smallBefore = small.size();
                Check(play, where);
                if (small.size() > smallBefore) ++under;
                EXPECT_FALSE(overlap(rect(band->Object()), rect(status->Object()))) << where;
                EXPECT_EQ(status->text.find(" · "), std::string::npos) << "the status line says only the time: " << status->text;
            }
            guide->Dismiss();
            play.RunFor(HintGuide::FadeTime + 0.1f);
        }
        // A menu opened over a hint: the game-info line stays away from the band.
        game->Model().Load(positions.front().givens, positions.front().board);
        play.RunFrames(1);
        play.PressKey(Key::H);
        play.Click(kMenu + "/DoubleNumMenu/Buttons/MenuBtn");
        play.RunFor(2.0f);
        EXPECT_TRUE(guide->Showing());
        EXPECT_LT(play.Get<Text>("GameDataTxt")->color.a, 0.01f) << "language " << language;
        play.Click(kMenu + "/MainMenu/BackBtn");
        play.RunFor(0.8f);
    }
    std::cout << "hint band: " << under << " of " << rungs << " rungs under " << kLeastPoints << " px\n";
    EXPECT_TRUE(overflows.empty()) << ::testing::PrintToString(overflows);
    EXPECT_TRUE(small.empty()) << ::testing::PrintToString(small);
}

TEST_F(LabelsFitTest, PrintOverflowNamesWhatDoesNotFitAndNothingElse) {
    PlayHarness play({.store = {{"FirstGame", 1}}, .widthPx = kWidth, .heightPx = kHeight});
    std::ostringstream out, err;
    ScriptRunner runner(play.GetRuntime(), out, err);
    runner.SetRenderer(backend.get());
    ASSERT_EQ(runner.Run("print-overflow\n"), 0) << err.str();
    EXPECT_EQ(out.str(), "");

    // A caption far too long for its button even at the smallest size.
    Text* hint = play.Get<Text>(kMenu + "/MainMenu/HintBtn/Text");
    hint->text = std::string(60, 'W');
    play.Get<Menu>(kMenu)->PushMenu(play.Find(kMenu + "/MainMenu"), false);
    play.RunFor(0.6f);
    ASSERT_EQ(runner.Run("print-overflow\n"), 0) << err.str();
    const std::string line = out.str();
    EXPECT_EQ(line.rfind("overflow " + kMenu + "/MainMenu/HintBtn/Text need=", 0), 0u) << line;
    EXPECT_NE(line.find(" have=" + std::to_string(int(hint->Object()->size.x))), std::string::npos) << line;
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
}

}  // namespace
}  // namespace tess
