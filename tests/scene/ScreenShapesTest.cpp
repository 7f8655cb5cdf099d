// Every window shape shows the whole game: the board and every pad button lie
// inside the window and apart, at start and after the window changes shape,
// and at a phone's sizes every button is a thumb's target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/Menu.h"
#include "platform/Renderer.h"
#include "platform/Widgets.h"
#include "support/BoardDriver.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

struct Shape {
    int w, h;
};
// Phones, tall phones, tablets, a laptop window, a wide desktop, a short and a tiny window.
const Shape kShapes[] = {{390, 844}, {540, 960}, {720, 1600}, {900, 1200},
                         {1200, 700}, {2400, 1080}, {540, 500}, {200, 300}};

// The digit and mark keys and every function button of the pad.
std::vector<std::string> PadButtons(PlayHarness& play) {
    const std::string pad = "Game/SudokuPanel/NewMenu/DoubleNumMenu/";
    std::vector<std::string> paths;
    for (const char* group : {"Nums/", "Tags/"})
        for (int d = 1; d <= 9; ++d) paths.push_back(pad + group + std::to_string(d));
    SceneObject* buttons = play.Find(pad + "Buttons");
    for (size_t i = 0; buttons && i < buttons->ChildCount(); ++i)
        if (buttons->ChildAt(i)->Get<Button>()) paths.push_back(pad + "Buttons/" + buttons->ChildAt(i)->Name());
    EXPECT_GE(paths.size(), 18u + 5u);
    return paths;
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The board and the pad buttons, in window pixels, inside the window and apart.
void ExpectWholeGameShown(PlayHarness& play, Shape s) {
    const CanvasMapping map = play.GetRuntime().Mapping();
    std::vector<std::pair<std::string, PixelRect>> parts;
    for (const std::string& path : PadButtons(play)) parts.emplace_back(path, map.ToPixels(play.Find(path)->WorldRect()));
    parts.emplace_back("board", map.ToPixels(play.Find("Game/SudokuPanel/SudokuGrid")->WorldRect()));
    constexpr float kSlack = 0.5f;  // rounding of a pixel's half
    for (size_t i = 0; i < parts.size(); ++i) {
        const auto& [name, r] = parts[i];
        EXPECT_GT(r.w, 0) << name;
        EXPECT_GE(r.x, -kSlack) << name;
        EXPECT_GE(r.y, -kSlack) << name;
        EXPECT_LE(r.x + r.w, float(s.w) + kSlack) << name;
        EXPECT_LE(r.y + r.h, float(s.h) + kSlack) << name;
        for (size_t j = i + 1; j < parts.size(); ++j) EXPECT_FALSE(Overlap(r, parts[j].second)) << name << " and " << parts[j].first;
    }
}

TEST(ScreenShapes, TheBoardAndThePadFitEveryWindow) {
    for (Shape s : kShapes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        PlayHarness play({.store = {{"FirstGame", 1}}, .widthPx = s.w, .heightPx = s.h});
        play.RunFor(3);  // the pad has slid in
        ExpectWholeGameShown(play, s);
        // Wider than 4:3 the board stands beside the pad, else above it.
        const CanvasMapping map = play.GetRuntime().Mapping();
        const PixelRect board = map.ToPixels(play.Find("Game/SudokuPanel/SudokuGrid")->WorldRect());
        const PixelRect pad = map.ToPixels(play.Find("Game/SudokuPanel/NewMenu")->WorldRect());
        if (s.w * 3 > s.h * 4) EXPECT_LE(board.x + board.w, pad.x);
        else EXPECT_LE(board.y + board.h, pad.y);
    }
}

// A hint shown at every shape (and 360 x 640): its band keeps clear of the
// status line's text and pause button and of the board, and the game-info
// line stays away meanwhile.
TEST(ScreenShapes, TheHintBandKeepsClearOfTheStatusLineAndTheBoard) {
    std::vector<Shape> shapes(std::begin(kShapes), std::end(kShapes));
    shapes.push_back({360, 640});
    for (Shape s : shapes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        PlayHarness play({.store = {{"FirstGame", 1}}, .widthPx = s.w, .heightPx = s.h});
        play.RunFor(2);  // the game-info line of the start shows
        play.PressKey(Key::H);
        play.RunFrames(2);
        const CanvasMapping map = play.GetRuntime().Mapping();
        auto rect = [&](const char* path) { return map.ToPixels(play.Find(path)->WorldRect()); };
        const PixelRect band = rect("Game/SudokuPanel/HintBackdrop");  // the card, a little wider than its text
        ASSERT_GT(play.Get<Text>("Game/SudokuPanel/HintBand")->color.a, 0.5f);
        for (const char* other : {"Game/SudokuPanel/StatusLine/StatusTxt", "Game/SudokuPanel/StatusLine/PauseBtn/Pill",
                                  "Game/SudokuPanel/SudokuGrid"})
            EXPECT_FALSE(Overlap(band, rect(other))) << other;
        EXPECT_LT(play.Get<Text>("GameDataTxt")->color.a, 0.01f);
    }
}

// Targets a thumb can hit, in window points (CSS pixels in the browser): the
// least side of each kind of button at the phones' sizes, and the cells.
TEST(ScreenShapes, TargetsAreLargeEnoughForAThumb) {
    struct Case { int w, h; float target, cell; };
    const Case cases[] = {{390, 844, 48, 38}, {412, 915, 48, 38}, {360, 640, 44, 38}, {844, 390, 44, 38}};
    const std::string menu = "Game/SudokuPanel/NewMenu/";
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.w) + "x" + std::to_string(k.h));
        PlayHarness play({.store = {{"FirstGame", 1}}, .widthPx = k.w, .heightPx = k.h});
        play.RunFor(3);
        auto least = [&](const std::string& path) {
            SceneObject* o = play.Find(path);
            EXPECT_TRUE(o && o->ActiveInHierarchy()) << path;
            if (!o) return 0.0f;
            const PixelRect r = play.GetRuntime().Mapping().ToPixels(o->WorldRect());
            return std::min(r.w, r.h);
        };
        for (const std::string& path : PadButtons(play)) EXPECT_GE(least(path), k.target) << path;
        EXPECT_GE(least("Game/SudokuPanel/SudokuGrid/Zone0/base/Cell00"), k.cell);

        play.Click(menu + "DoubleNumMenu/Buttons/MenuBtn");
        play.RunFor(1);
        for (const char* b : {"BackBtn", "RestartBtn", "StyleBtn", "LanguageBtn", "BgmMuteBtn", "SoundMuteBtn",
                              "ChangeNumTagBtn", "StatisticBtn", "AboutBtn", "HintBtn", "NewGameBtn"})
            EXPECT_GE(least(menu + "MainMenu/" + b), k.target) << b;
        play.Click(menu + "MainMenu/NewGameBtn");
        play.RunFor(1);
        // The steppers that are shown (at the first level and puzzle only the forward one).
        EXPECT_GE(least(menu + "NewGameMenu/StandardSelect/LevelImg/NextLevelBtn"), k.target);
        for (const char* b : {"LevelImg/LastLevelBtn", "IndexImg/LastIndexBtn", "IndexImg/NextIndexBtn"}) {
            const std::string path = menu + "NewGameMenu/StandardSelect/" + b;
            if (play.Find(path)->ActiveInHierarchy()) {
                EXPECT_GE(least(path), k.target) << b;
            }
        }
        // The colour sliders: each row takes the finger over its full height.
        play.Click(menu + "NewGameMenu/BackBtn");
        play.RunFor(1);
        play.Click(menu + "MainMenu/StyleBtn");
        play.RunFor(1);
        for (const char* b : {"BackBtn", "StyleInfo/NextBtn", "CustomBtn", "ShadowBtn", "GridBtn", "FontSizeBtn"})
            EXPECT_GE(least(menu + "StyleMenu/" + b), k.target) << b;
        play.Click(menu + "StyleMenu/CustomBtn");
        play.RunFor(1);
        for (const char* b : {"BackBtn", "RandomAllBtn", "NumColorBtn", "UITextColorBtn"})
            EXPECT_GE(least(menu + "CustomMenu/" + b), k.target) << b;
        play.Click(menu + "CustomMenu/NumColorBtn");
        play.RunFor(1);
        for (const char* b : {"HSlider", "SSlider", "VSlider", "BackBtn", "RandomBtn"})
            EXPECT_GE(least(menu + "ColorMenu/" + b), k.target) << b;
    }
}

// Every button a player can meet, found rather than listed: each panel of the
// menu container opened in turn, the pad, the pause cover, the picker's keys
// and the entry band's Play, each at least a thumb's target at the phones' sizes.
TEST(ScreenShapes, EveryShownButtonOfEveryPanelIsAThumbsTarget) {
    constexpr float kEdgeRoom = 4;
    struct Case { int w, h; float target; };
    const Case cases[] = {{390, 844, 48}, {412, 915, 48}, {360, 640, 44}, {844, 390, 44}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.w) + "x" + std::to_string(k.h));
        PlayHarness play({.store = BoardDriver::SavedGame(), .widthPx = k.w, .heightPx = k.h});
        play.RunFor(3);
        std::vector<std::string> small;
        // The menus' buttons also stay clear of the window's edges, rounded ends and shadows whole
        // (grab areas such as the pause button's and the cover may reach the edge).
        auto sweep = [&](SceneObject* root, bool clearOfEdges = false) {
            for (Button* b : root->GetAllBelow<Button>()) {
                if (!b->Object()->ActiveInHierarchy()) continue;
                const PixelRect r = play.GetRuntime().Mapping().ToPixels(b->Object()->WorldRect());
                if (std::min(r.w, r.h) < k.target)
                    small.push_back(b->Object()->Path() + " " + std::to_string(r.w) + "x" + std::to_string(r.h));
                        if (clearOfEdges && (r.x < kEdgeRoom || r.x + r.w > k.w - kEdgeRoom))
                    small.push_back(b->Object()->Path() + " at x " + std::to_string(r.x) + " to " + std::to_string(r.x + r.w));
            }
        };
        Menu* menu = play.Get<Menu>("Game/SudokuPanel/NewMenu");
        sweep(menu->DoubleNumMenu);
        sweep(play.Find("Game/SudokuPanel/StatusLine"));
        for (size_t i = 0; i < menu->Object()->ChildCount(); ++i) {
            SceneObject* panel = menu->Object()->ChildAt(i);
            if (panel == menu->DoubleNumMenu || panel->GetAllBelow<Button>().empty()) continue;
            menu->PushMenu(panel, false);
            play.RunFor(0.6f);
            if (panel == menu->MainMenu) play.Click("Game/SudokuPanel/NewMenu/MainMenu/RestartBtn");  // its confirmation
            sweep(panel, true);
            menu->PopMenu(panel);
            play.RunFor(0.6f);
        }
        play.Tap("Game/SudokuPanel/StatusLine/PauseBtn");
        sweep(play.Find("Game/SudokuPanel/PauseMask"));
        play.Tap("Game/SudokuPanel/PauseMask");
        BoardDriver board(play);
        const CellPos open = board.FirstEmpty();
        // The picker's keys are slid onto, not tapped: each is a target all the same,
        // and at the board's corner the picker stays inside the window.
        for (CellPos at : {open, CellPos{0, 8}, CellPos{8, 0}}) {  // corners the puzzle leaves open
            board.LongPressCell(at.row, at.col);
            play.RunFor(0.3f);
            const CanvasMapping map = play.GetRuntime().Mapping();
            const PixelRect whole = map.ToPixels(play.Find("Game/SudokuPanel/LPParent/LPGrid")->WorldRect());
            EXPECT_TRUE(whole.x >= -0.5f && whole.y >= -0.5f && whole.x + whole.w <= k.w + 0.5f &&
                        whole.y + whole.h <= k.h + 0.5f)
                << "the picker over " << at.row << " " << at.col << " leaves the window";
            for (int d = 1; d <= 9; ++d) {
                const std::string key = "Game/SudokuPanel/LPParent/LPGrid/" + std::to_string(d);
                const PixelRect r = map.ToPixels(play.Find(key)->WorldRect());
                if (std::min(r.w, r.h) < k.target) small.push_back(key + " " + std::to_string(r.w) + "x" + std::to_string(r.h));
            }
            board.Lift();
            play.RunFor(0.3f);
        }
        SceneObject* band = play.Find("Game/SudokuPanel/EntryBand");
        band->SetActive(true);
        play.RunFrames(1);
        sweep(band);
        EXPECT_TRUE(small.empty()) << ::testing::PrintToString(small);
    }
}

TEST(ScreenShapes, ARotationOrResizeIsFollowed) {
    PlayHarness play({.store = {{"FirstGame", 1}}});
    play.RunFor(3);
    for (Shape s : kShapes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        play.GetRuntime().SetWindowSize(s.w, s.h);
        play.RunFrames(1);
        ExpectWholeGameShown(play, s);
    }
}

}  // namespace
}  // namespace tess
