// The style menu as a player uses it: stepping through the built-in styles,
// the custom style, and the shadow, grid and font size options, which act on
// the live board at once and survive a restart. Also the stored style applied
// at start-up.
#include "style/StyleMenu.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board/NumButton.h"
#include "board/SudokuGrid.h"
#include "platform/Widgets.h"
#include "scene/Styles.h"
#include "sound/AudioManager.h"
#include "style/StyleManager.h"
#include "support/BoardDriver.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

// Works the style menu in a simulated process and checks that a choice reaches the live board, the
// static settings and the store together. The fixture pairs a harness with a board driver that
// refers to it, so the two are created and dropped in a fixed order. Tests open the menu from the
// pad, click its buttons by name and compare the scene with the data of the applied style, taken
// from StyleManager. That manager holds pointers to the board's widgets while the menu is open and
// drops them on back. Tests of persistence call Restart, which resets the statics and leaves the
// store as the only source.
constexpr const char* kStyleMenu = "Game/SudokuPanel/NewMenu/StyleMenu";
// Three middle dots stand in the info text where a built-in style shows its number and the total.
constexpr const char* kCustomInfo = "\u00B7\u00B7\u00B7";

// Compares red, green and blue only; alpha is left out because it is what hides a highlight,
// whatever its colour.
bool SameRgb(Color a, Color b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
}

class StyleMenuTest : public ::testing::Test {
protected:
    void Start(std::map<std::string, StoreValue> store = {}) {
        store.emplace("FirstGame", 1);  // no first-run tips over the pad
        // The driver keeps a reference to the harness, so it goes before the harness and is
        // rebuilt after the new one exists.
        board.reset();
        play.reset();  // one process at a time
        play = std::make_unique<PlayHarness>(PlayOptions{.store = store});
        board = std::make_unique<BoardDriver>(*play);
    }
    void OpenStyleMenu() {
        ASSERT_TRUE(play->Click("Game/SudokuPanel/NewMenu/DoubleNumMenu/Buttons/MenuBtn"));
        ASSERT_TRUE(play->Click("Game/SudokuPanel/NewMenu/MainMenu/StyleBtn"));
        ASSERT_TRUE(play->Find(kStyleMenu)->ActiveInHierarchy());
    }
    // Only for children of the style menu, as the path is prefixed with it; buttons of other menus
    // are clicked through play directly. A failed click is reported, but the test goes on.
    void Click(const std::string& child) { ASSERT_TRUE(play->Click(std::string(kStyleMenu) + "/" + child)); }
    std::string Info() { return play->Get<Text>(std::string(kStyleMenu) + "/StyleInfo/StyleInfoTxt")->text; }
    // Fetched on each call, because a restart or a scene load brings a new manager and an old
    // pointer must not be kept.
    StyleManager* Manager() { return play->Get<StyleManager>("StyleMaster"); }
    int StyleCount() { return static_cast<int>(Manager()->styles.size()); }
    // The total in the info text, as in "3/" + N() for the style at index 2.
    std::string N() { return std::to_string(StyleCount()); }
    Color PanelShown() { return play->Get<Image>("Game/Background")->color; }
    // The text that holds the player's entry or the mark of an empty cell; a given shows its digit
    // in defaultText instead.
    Text* Entered(CellPos p) { return board->Cell(p.row, p.col)->numText; }
    // The scale belongs to the button's first child, the icon, and not to the button itself.
    Vec2 FontIconScale() { return play->Find(std::string(kStyleMenu) + "/FontSizeBtn")->ChildAt(0)->scale; }

    // Members are destroyed in reverse order of declaration, so board, declared second, goes
    // before the harness it refers to. Swapping these two fields would break that.
    std::unique_ptr<PlayHarness> play;
    std::unique_ptr<BoardDriver> board;
};

// ---- stored style at start-up ------------------------------------------------------

TEST_F(StyleMenuTest, StartUpAppliesTheStoredStyle) {
    Start({{"StyleIndex", 2}});
    const ColorData& style = Manager()->styles[2];
    EXPECT_TRUE(SameRgb(PanelShown(), style.panelColor));
    EXPECT_TRUE(SameRgb(StyleManager::NumColor, style.numColor));
    const CellPos given = board->FirstGiven();
    EXPECT_TRUE(SameRgb(board->Cell(given.row, given.col)->defaultText->color, style.defaultNumColor));
    // LoadStyle gathers the widgets only for the time it needs them.
    EXPECT_EQ(Manager()->sudokuGrid, nullptr);
    EXPECT_TRUE(Manager()->num.empty());
}

TEST_F(StyleMenuTest, StoredStyleOutOfRangeIsResetWithoutRecolouring) {
    Start({{"StyleIndex", 99}});
    // The default -7 differs from both the stored 99 and the expected 0, so a deleted key would
    // not pass for a reset one.
    EXPECT_EQ(play->StoreInt("StyleIndex", -7), 0);
    EXPECT_EQ(StyleManager::Index(), 0);
    // The index becomes 0 but that style is not applied: the background still has its initial
    // colour.
    EXPECT_TRUE(SameRgb(PanelShown(), StyleManager::InitialPanelColor));
}

TEST_F(StyleMenuTest, StoredCustomStyleBelowMinusOneIsTheCustomStyle) {
    Start({{"StyleIndex", -5}});
    // Values below -1 are brought to -1, so -5 is treated as the custom style and not, like 99, as
    // an error reset to 0.
    EXPECT_EQ(play->StoreInt("StyleIndex"), -1);
    EXPECT_EQ(play->StoreInt("Custom"), 1);  // first use wrote the grey defaults
    EXPECT_TRUE(SameRgb(PanelShown(), Color(0.5f, 0.5f, 0.5f)));
    EXPECT_FALSE(play->Find("Game/Wallpaper")->ActiveSelf());
}

TEST_F(StyleMenuTest, StyleZeroRecoloursNothingAfterAReload) {
    Start();
    OpenStyleMenu();
    Click("StyleInfo/NextBtn");  // style 2 of n
    const Color applied = StyleManager::PanelColor;
    StyleManager::index = 0;  // as if the store said 0 on the next scene start
    // Loading the scene keeps the process and with it the static colours and the index just set;
    // Restart would reset them and read the store.
    play->GetRuntime().LoadScene("Main");
    // The static colours are those last applied; the scene's own widgets keep their build colours.
    EXPECT_EQ(StyleManager::PanelColor, applied);
    EXPECT_TRUE(SameRgb(PanelShown(), applied));
}

// ---- stepping ---------------------------------------------------------------------

TEST_F(StyleMenuTest, SteppingWrapsAroundAndLeavesTheCustomStyle) {
    // Taken from the built-in list because the cases need the number before any harness runs, when
    // there is no manager to ask.
    const int n = static_cast<int>(BuiltInStyles().size());
    struct Case {
        int stored;
        const char* button;
        int want;
    } cases[] = {
        {n - 1, "StyleInfo/NextBtn", 0},
        {0, "StyleInfo/LastBtn", n - 1},
        {-1, "StyleInfo/NextBtn", 0},
        {-1, "StyleInfo/LastBtn", n - 1},
        {1, "StyleInfo/NextBtn", 2},
    };
    // From the custom style, -1, next leads to 0 and last to n - 1, not to -2. At the ends, next
    // from n - 1 gives 0 and last from 0 gives n - 1; the final case steps from 1 to 2 without
    // wrapping.
    for (const Case& c : cases) {
        Start({{"StyleIndex", c.stored}});
        OpenStyleMenu();
        Click(c.button);
        // The label counts from 1, so index 0 is expected as "1/" and the total.
        EXPECT_EQ(Info(), std::to_string(c.want + 1) + "/" + N()) << c.stored << " " << c.button;
        EXPECT_EQ(play->StoreInt("StyleIndex", -9), c.want);
        EXPECT_TRUE(SameRgb(PanelShown(), Manager()->styles[size_t(c.want)].panelColor));
    }
}

TEST_F(StyleMenuTest, MenuShowsTheCustomStyleAsDotsUntilAStep) {
    Start({{"StyleIndex", -1}});
    OpenStyleMenu();
    EXPECT_EQ(Info(), kCustomInfo);
    Click("StyleInfo/NextBtn");
    EXPECT_EQ(Info(), "1/" + N());
}

TEST_F(StyleMenuTest, WallpaperFollowsTheStyle) {
    Start();
    OpenStyleMenu();
    SceneObject* wallpaper = play->Find("Game/Wallpaper");
    Image* image = wallpaper->Get<Image>();
    // The game starts on style 0 and each pass clicks once, so i is the index of the style just
    // applied, and the loop ends before wrapping.
    for (int i = 1; i < StyleCount(); ++i) {
        Click("StyleInfo/NextBtn");
        const ColorData& style = Manager()->styles[size_t(i)];
        EXPECT_EQ(wallpaper->ActiveSelf(), style.hasWallpaper) << i;
        if (style.hasWallpaper) {
            EXPECT_EQ(image->sprite, style.wallpaper) << i;
        }
    }
    // The custom colours open over the style in force; their first change applies the custom style.
    const bool last = wallpaper->ActiveSelf();
    // Opening the custom menu must leave the wallpaper as it was. Only the random colours make the
    // custom style current, which switches the wallpaper off and clears its sprite.
    Click("CustomBtn");
    EXPECT_EQ(wallpaper->ActiveSelf(), last);
    play->Click("Game/SudokuPanel/NewMenu/CustomMenu/RandomAllBtn");
    EXPECT_FALSE(wallpaper->ActiveSelf());
    EXPECT_EQ(image->sprite, nullptr);
}

TEST_F(StyleMenuTest, JungleMusicOnlyWhileTheJungleStyleIsApplied) {
    Start();
    auto* audio = play->Get<AudioManager>("AudioMaster");
    OpenStyleMenu();
    int jungle = -1;
    for (int i = 0; i < StyleCount(); ++i)
        if (Manager()->styles[size_t(i)].isJungle) jungle = i;
    // Fails when no style carries the flag (-1) and also at index 0, where no step would be needed
    // to reach it and the first check would prove little.
    ASSERT_GT(jungle, 0);
    // Starting from index 0, this many clicks land exactly on the jungle style.
    for (int i = 0; i < jungle; ++i) Click("StyleInfo/NextBtn");
    EXPECT_TRUE(audio->IsJungle());
    Click("StyleInfo/NextBtn");
    EXPECT_FALSE(audio->IsJungle());
    Click("StyleInfo/LastBtn");
    EXPECT_TRUE(audio->IsJungle());
    // The style in force stays applied behind the custom menu, so its music goes on until a colour
    // changes.
    Click("CustomBtn");
    EXPECT_TRUE(audio->IsJungle());
    play->Click("Game/SudokuPanel/NewMenu/CustomMenu/RandomAllBtn");
    EXPECT_FALSE(audio->IsJungle());
}

TEST_F(StyleMenuTest, HiddenHighlightsStayHiddenUnderANewStyle) {
    Start();
    const CellPos empty = board->FirstEmpty();
    play->RunFor(1.5f);  // the board has come in
    board->TapCell(empty.row, empty.col);  // highlights its row, column and zone
    OpenStyleMenu();
    Click("StyleInfo/NextBtn");
    const Color want = Manager()->styles[1].highLightColor;
    int shown = 0, hidden = 0;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            // Integer division by 3 numbers the bands, so rows 3 to 5 all give 1; two cells share
            // a zone when both their row and their column bands agree.
            const bool related = r == empty.row || c == empty.col || (r / 3 == empty.row / 3 && c / 3 == empty.col / 3);
            Image* hl = board->Cell(r, c)->HighLight();
            ASSERT_NE(hl, nullptr);
            // Checked for hidden cells as well: a new style recolours all the highlights and must
            // leave their alpha alone.
            EXPECT_TRUE(SameRgb(hl->color, want));
            if (related) {
                shown += hl->color.a > 0;
            } else {
                hidden += hl->color.a == 0;
            }
        }
    EXPECT_GT(shown, 0);
    // A cell is related to 21 cells, itself included: 9 in the row, 8 more in the column and 4
    // more in the zone. The other 60 must stay invisible.
    EXPECT_EQ(hidden, 81 - 21);
}

TEST_F(StyleMenuTest, BackDropsTheGatheredWidgets) {
    Start();
    OpenStyleMenu();
    EXPECT_NE(Manager()->sudokuGrid, nullptr);
    EXPECT_EQ(Manager()->num.size(), 81u);
    Click("BackBtn");
    EXPECT_FALSE(play->Find(kStyleMenu)->ActiveInHierarchy());
    // These pointers were filled when the menu opened, so code that uses them has to run before
    // back.
    EXPECT_EQ(Manager()->sudokuGrid, nullptr);
    EXPECT_EQ(Manager()->numMenu, nullptr);
    EXPECT_TRUE(Manager()->num.empty());
    EXPECT_TRUE(Manager()->uiNumText.empty());
}

// ---- the three options ---------------------------------------------------------------

TEST_F(StyleMenuTest, GridOffDotsEveryEmptyCellAndBackSurvivingARestart) {
    Start();
    OpenStyleMenu();
    const CellPos empty = board->FirstEmpty();
    Click("GridBtn");
    // 9 is neither on nor off, so a key that was never written cannot pass for a stored 0.
    EXPECT_EQ(play->StoreInt("GriddingOn", 9), 0);
    EXPECT_EQ(NumButton::num0Txt, ".");
    for (CellPos p : board->EmptyCells()) EXPECT_EQ(Entered(p)->text, ".");
    EXPECT_FALSE(play->Find("Game/SudokuPanel/SudokuGrid/Zone0/gridding")->ActiveSelf());

    // empty is a position and not a pointer, so it still names the same cell in the new scene. The
    // driver stays valid too, because Restart works inside the same harness object.
    play->Restart();
    EXPECT_EQ(Entered(empty)->text, ".");
    OpenStyleMenu();
    EXPECT_EQ(play->Find(std::string(kStyleMenu) + "/GridBtn")->ChildAt(0)->Get<Text>()->text,
              play->Get<StyleMenu>(kStyleMenu)->pointOnImg);
    Click("GridBtn");
    EXPECT_EQ(play->StoreInt("GriddingOn"), 1);
    // Turning the grid on again takes the dots out of the empty cells at once, with no new game or
    // restart.
    for (CellPos p : board->EmptyCells()) EXPECT_EQ(Entered(p)->text, "");
    EXPECT_TRUE(play->Find("Game/SudokuPanel/SudokuGrid/Zone0/gridding")->ActiveSelf());
}

TEST_F(StyleMenuTest, FontSizeClicksCycleThroughTheLevels) {
    // Levels 1, 2 and 3 mean sizes 50, 55 and 60, and a click moves one level on, from 3 back to
    // 1. Without a stored level the start is 2, giving 60, 50, 55. Stored values out of range also
    // land on a valid level: 0 and 7 give level 1 after a click, -4 gives level 2.
    struct Case {
        std::optional<int> stored;
        std::vector<int> sizes;  // after each click
        int storedAfter;
    } cases[] = {
        {std::nullopt, {60, 50, 55}, 2},
        {0, {50}, 1},
        {3, {50}, 1},
        {7, {50}, 1},
        {-4, {55}, 2},
    };
    for (const Case& c : cases) {
        std::map<std::string, StoreValue> store;
        // An empty optional leaves the key out altogether, which is a different case from storing
        // the default level.
        if (c.stored) store["FontSizeLevel"] = *c.stored;
        Start(store);
        OpenStyleMenu();
        const CellPos given = board->FirstGiven();
        for (int size : c.sizes) {
            Click("FontSizeBtn");
            // The static size and the text of a given already on the board are checked separately,
            // since both have to change on the click.
            EXPECT_EQ(NumButton::fontSize, size) << c.stored.value_or(2);
            EXPECT_EQ(board->Cell(given.row, given.col)->defaultText->fontSize, size) << c.stored.value_or(2);
        }
        EXPECT_EQ(play->StoreInt("FontSizeLevel"), c.storedAfter) << c.stored.value_or(2);
    }
}

TEST_F(StyleMenuTest, FontSizeReachesFilledCellsOnlyAndShowsTheLevelIcon) {
    Start();
    const CellPos empty = board->FirstEmpty();
    // A second empty cell that stays empty, to compare with the one filled below.
    const CellPos other = board->EmptyCells()[1];
    play->RunFor(1.5f);  // the board has come in
    board->TapCell(empty.row, empty.col);
    board->PadDigit(board->FreeDigit(empty.row, empty.col));
    // Read before the click, so that the later check shows the size was left alone, whatever it
    // was.
    const int emptySize = Entered(other)->fontSize;
    OpenStyleMenu();
    Click("FontSizeBtn");  // level 3
    EXPECT_EQ(Entered(empty)->fontSize, 60);
    EXPECT_EQ(Entered(other)->fontSize, emptySize);
    EXPECT_FLOAT_EQ(FontIconScale().x, 1.3f);
    Click("BackBtn");
    play->Click("Game/SudokuPanel/NewMenu/MainMenu/StyleBtn");
    EXPECT_FLOAT_EQ(FontIconScale().x, 1.25f);  // shown again: a little smaller
    play->Restart();
    // The restart resets the statics, so 60 must have been worked out from the stored level 3.
    EXPECT_EQ(NumButton::fontSize, 60);
}

TEST_F(StyleMenuTest, ShadowToggleHidesBothShadowsAtOnceAndAtTheNextStart) {
    Start();
    OpenStyleMenu();
    // These pointers hold only until the restart below; after it the shadows are fetched again
    // from the new manager.
    SceneObject* grid = Manager()->gridShadow;
    SceneObject* menu = Manager()->menuShadow;
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(menu, nullptr);
    // Looks the button up on each call, so the same lambda also works after the restart. It reads
    // the shadow effect on the button itself, which shows the option's state.
    auto effect = [&] { return play->Find(std::string(kStyleMenu) + "/ShadowBtn")->Get<Shadow>()->Enabled(); };
    EXPECT_TRUE(effect());
    Click("ShadowBtn");
    EXPECT_EQ(play->StoreInt("ShadowOn", 9), 0);
    EXPECT_FALSE(grid->ActiveSelf());
    EXPECT_FALSE(menu->ActiveSelf());
    EXPECT_FALSE(effect());

    play->Restart();
    // Checked before the menu is opened, so the stored setting has to take effect at start-up and
    // not only when the menu shows.
    EXPECT_FALSE(Manager()->gridShadow->ActiveSelf());
    EXPECT_FALSE(Manager()->menuShadow->ActiveSelf());
    OpenStyleMenu();
    EXPECT_FALSE(effect());
    Click("ShadowBtn");
    EXPECT_TRUE(Manager()->gridShadow->ActiveSelf());
    EXPECT_TRUE(effect());
}

}  // namespace
}  // namespace tess
