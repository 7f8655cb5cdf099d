// The custom colours as a player edits them: the colour editor's sliders and
// labels, what is recoloured at once and what is stored (only by back, or by
// randomise-all), and the custom style staying current throughout.
#include "style/ColorMenu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "board/NumButton.h"
#include "platform/Widgets.h"
#include "style/CustomMenu.h"
#include "style/Contrast.h"
#include "style/StyleManager.h"
#include "support/BoardDriver.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

// Runs the colour editor inside a whole simulated process: a test starts a harness on a prepared
// store, clicks its way from the pad's menu button to the custom menu or on to the editor, and
// then moves the sliders or draws random colours. The outcome is read in up to three places, which
// change at different moments: the colour on the live widget, the static colours of StyleManager
// and the floats in the store. A slider or a random draw changes the first two at once, while the
// store waits for the editor's back button, except for randomise-all. Start has to come before any
// other helper, since they all work on the harness it creates.
constexpr const char* kMenu = "Game/SudokuPanel/NewMenu";
constexpr const char* kCustom = "Game/SudokuPanel/NewMenu/CustomMenu";
constexpr const char* kEditor = "Game/SudokuPanel/NewMenu/ColorMenu";
// Each name is the stem of three store keys, so "PanelColor" stands for "PanelColorH",
// "PanelColorS" and "PanelColorV". The order matters: the first test pairs these names by position
// with its list of grey values.
const char* const kRoleKeys[] = {"DefaultNumColor", "NumColor",  "PanelColor", "HighLightColor",
                                 "ZoneColor",       "MenuColor", "UITextColor"};

// Alpha is left out on purpose of the comparison, so a highlight hidden by alpha 0 still matches
// its colour. The tolerance is a tenth of one slider hundredth, so greys of 0.57 and 0.58 count as
// different.
bool SameRgb(Color a, Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

// A stored custom colour as the style manager reads it.
Color SaveLoadColor(PlayHarness& play, const std::string& key) {
    // A missing part reads as 1 here, not as an error; with all three missing the result would be
    // pure red.
    return HSVToRGB(play.StoreFloat(key + "H", 1), play.StoreFloat(key + "S", 1), play.StoreFloat(key + "V", 1));
}

class ColorMenuTest : public ::testing::Test {
protected:
    // emplace leaves a "FirstGame" passed by the caller as it is and adds 1 only when the key is
    // absent.
    void Start(std::map<std::string, StoreValue> store = {}) {
        store.emplace("FirstGame", 1);
        // Assigning alone would build the new harness before destroying the old one, so the old
        // one has to be dropped first.
        play.reset();  // one process at a time
        play = std::make_unique<PlayHarness>(PlayOptions{.store = store});
    }
    // Main menu, style menu, custom style.
    void OpenCustomMenu() {
        // A failing ASSERT leaves only this helper, and the calling test carries on; with a series
        // of failures, the first one is the one to read.
        ASSERT_TRUE(play->Click(std::string(kMenu) + "/DoubleNumMenu/Buttons/MenuBtn"));
        ASSERT_TRUE(play->Click(std::string(kMenu) + "/MainMenu/StyleBtn"));
        ASSERT_TRUE(play->Click(std::string(kMenu) + "/StyleMenu/CustomBtn"));
        ASSERT_TRUE(play->Find(kCustom)->ActiveInHierarchy());
    }
    void OpenEditor(const std::string& button) {
        OpenCustomMenu();
        ASSERT_TRUE(play->Click(std::string(kCustom) + "/" + button));
        ASSERT_TRUE(play->Find(kEditor)->ActiveInHierarchy());
    }
    // The letter is 'H', 'S' or 'V' and picks the object by name, so 'S' gives
    // ".../ColorMenu/SSlider". The widget is looked up anew on each call, which keeps the helper
    // usable after Start or Restart has replaced the scene.
    Slider* SliderOf(char c) { return play->Get<Slider>(std::string(kEditor) + "/" + c + "Slider"); }
    std::string LabelOf(char c) {
        return play->Get<Text>(std::string(kEditor) + "/" + c + "Slider/" + c + "Text")->text;
    }
    // Reads the live background widget, not StyleManager's static colour, so it shows whether a
    // change has reached the scene.
    Color PanelShown() { return play->Get<Image>("Game/Background")->color; }
    // The default of -1 lies outside the stored range 0 to 1, so a key that was never written
    // fails the comparison instead of passing as black or grey.
    float Stored(const std::string& key, char part) { return play->StoreFloat(key + part, -1); }

    std::unique_ptr<PlayHarness> play;
};

TEST_F(ColorMenuTest, FirstOpeningShowsTheGreyDefaultWithoutRecolouring) {
    Start();
    const Color before = PanelShown();
    OpenEditor("PanelColorBtn");
    EXPECT_EQ(play->Get<ColorMenu>(kEditor)->ColorType(), ColorTypeEnum::PanelColor);
    EXPECT_FLOAT_EQ(SliderOf('H')->Value(), 0);
    EXPECT_FLOAT_EQ(SliderOf('S')->Value(), 0);
    // The sliders run from 0 to 100, while the labels and the store use 0 to 1: the stored 0.5
    // appears as 50 on the slider and as "0.50" in the label.
    EXPECT_FLOAT_EQ(SliderOf('V')->Value(), 50);
    EXPECT_EQ(LabelOf('V'), "0.50");
    EXPECT_EQ(LabelOf('H'), "0.00");
    EXPECT_TRUE(SameRgb(PanelShown(), before)) << "opening the editor changes no colour";
    // The seven grey defaults, written once.
    const float values[] = {0, 0.2f, 0.5f, 0.8f, 1, 1, 0.2f};
    // Opening the editor for one role must have written all seven, so PanelColor, third in both
    // lists, has to read 0.5 and the unopened UITextColor 0.2.
    for (size_t i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(Stored(kRoleKeys[i], 'V'), values[i]) << kRoleKeys[i];
}

// The custom colours open over the style in force: back without a change
// leaves it; the first changed colour makes the custom style current.
TEST_F(ColorMenuTest, TheStyleChangesOnlyWhenAColourDoes) {
    Start({{"StyleIndex", 2}});
    const Color before = PanelShown();
    OpenEditor("NumColorBtn");
    ASSERT_TRUE(play->Click(std::string(kEditor) + "/BackBtn"));
    ASSERT_TRUE(play->Click(std::string(kCustom) + "/BackBtn"));
    EXPECT_EQ(play->StoreInt("StyleIndex"), 2);
    EXPECT_TRUE(SameRgb(PanelShown(), before));
    // rfind with position 0 is a "starts with" check. The stored index counts from 0 and the label
    // from 1, so index 2 shows as "3/", and the total behind the slash is left open.
    EXPECT_EQ(play->Get<Text>(std::string(kMenu) + "/StyleMenu/StyleInfo/StyleInfoTxt")->text.rfind("3/", 0), 0u);

    ASSERT_TRUE(play->Click(std::string(kMenu) + "/StyleMenu/CustomBtn"));
    ASSERT_TRUE(play->Click(std::string(kCustom) + "/PanelColorBtn"));
    SliderOf('V')->SetValue(90);
    // The index is stored by the change itself, although the colour waits for back. With
    // saturation still 0, value 90 gives the grey 0.9 checked next.
    EXPECT_EQ(play->StoreInt("StyleIndex"), -1);
    EXPECT_TRUE(SameRgb(PanelShown(), Color(0.9f, 0.9f, 0.9f)));
}

// A handle at either end is grabbed at its centre, and dragged from there.
TEST_F(ColorMenuTest, AHandleAtAnEndIsDraggedFromItsCentre) {
    for (float at : {0.0f, 100.0f}) {
        Start();
        OpenEditor("PanelColorBtn");
        const std::string slider = std::string(kEditor) + "/SSlider";
        SliderOf('S')->SetValue(at);
        // Press and MoveTo go through the real pointer routing at the object's centre, so the
        // panel must be at rest first; Click needs no such wait.
        play->RunFor(0.6f);  // the editor has slid in
        ASSERT_TRUE(play->Press(slider + "/Handle"));
        play->RunFrames(1);
        EXPECT_FLOAT_EQ(SliderOf('S')->Value(), at) << "pressed at its centre, the handle stays";
        play->MoveTo(slider + "/Track");
        play->RunFrames(1);
        play->Release();
        // The centre of the track is half the range, so the value must come to about 50 whether
        // the drag began at 0 or at 100.
        EXPECT_NEAR(SliderOf('S')->Value(), 50, 1) << "and follows the finger from " << at;
    }
}

TEST_F(ColorMenuTest, SliderValuesAreCutToHundredthsAndRecolourAtOnce) {
    // 57.8 separates cutting from rounding: cut it gives 0.57, rounded it would give 0.58, which
    // is outside the tolerance of SameRgb. Hue 50 is half way round the colour circle, opposite
    // red, hence cyan.
    struct Case {
        float h, s, v;
        const char* label;  // of the value slider
        Color want;
    } cases[] = {
        {0, 0, 57.8f, "0.57", Color(0.57f, 0.57f, 0.57f)},      // saturation 0: a grey of the value
        {33, 100, 0, "0.00", Color(0, 0, 0)},                   // value 0: black whatever the hue
        {0, 100, 100, "1.00", Color(1, 0, 0)},
        {50, 100, 100.0f, "1.00", Color(0, 1, 1)},
    };
    for (const Case& c : cases) {
        // A fresh process for each case, so that neither slider positions nor colours carry over
        // from the case before.
        Start();
        OpenEditor("PanelColorBtn");
        SliderOf('V')->SetValue(c.v);
        SliderOf('S')->SetValue(c.s);
        SliderOf('H')->SetValue(c.h);
        EXPECT_EQ(LabelOf('V'), c.label);
        EXPECT_TRUE(SameRgb(PanelShown(), c.want)) << c.h << " " << c.s << " " << c.v;
        EXPECT_TRUE(SameRgb(StyleManager::PanelColor, c.want));
        // 0.5 is the default written on opening. No case uses it as its value, so an early store
        // would be noticed.
        EXPECT_FLOAT_EQ(Stored("PanelColor", 'V'), 0.5f);  // nothing stored before back
    }
}

TEST_F(ColorMenuTest, BackStoresTheEditedRoleAndTheCustomStyleStaysCurrent) {
    Start();
    OpenEditor("NumColorBtn");
    SliderOf('H')->SetValue(25);
    SliderOf('S')->SetValue(80);
    SliderOf('V')->SetValue(60);
    ASSERT_TRUE(play->Click(std::string(kEditor) + "/BackBtn"));
    EXPECT_TRUE(play->Find(kCustom)->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(Stored("NumColor", 'H'), 0.25f);
    EXPECT_FLOAT_EQ(Stored("NumColor", 'S'), 0.8f);
    EXPECT_FLOAT_EQ(Stored("NumColor", 'V'), 0.6f);
    EXPECT_FLOAT_EQ(Stored("PanelColor", 'V'), 0.5f);  // other roles untouched

    ASSERT_TRUE(play->Click(std::string(kCustom) + "/BackBtn"));
    EXPECT_TRUE(play->Find(std::string(kMenu) + "/StyleMenu")->ActiveInHierarchy());
    EXPECT_EQ(play->Get<Text>(std::string(kMenu) + "/StyleMenu/StyleInfo/StyleInfoTxt")->text, "\u00B7\u00B7\u00B7");
    EXPECT_EQ(play->StoreInt("StyleIndex"), -1);

    play->Restart();  // the stored colour comes back with the custom style
    // The restart resets the statics, so this colour can only have come from the store, through
    // the index -1 and the three parts saved by back.
    EXPECT_TRUE(SameRgb(StyleManager::NumColor, HSVToRGB(0.25f, 0.8f, 0.6f)));
}

TEST_F(ColorMenuTest, ClosingTheAppInTheEditorKeepsTheStoredColour) {
    Start();
    OpenEditor("PanelColorBtn");
    SliderOf('V')->SetValue(90);
    // Makes sure the change did reach the screen; otherwise the check after the restart would pass
    // without proving anything.
    ASSERT_TRUE(SameRgb(PanelShown(), Color(0.9f, 0.9f, 0.9f)));
    play->Restart();
    // The index -1 was stored with the first change but the value 90 was not, so the custom style
    // starts up with its default grey.
    EXPECT_TRUE(SameRgb(PanelShown(), Color(0.5f, 0.5f, 0.5f)));
}

TEST_F(ColorMenuTest, RandomiseRecoloursButStoresOnlyOnBack) {
    Start();
    OpenEditor("PanelColorBtn");
    const Color before = PanelShown();
    ASSERT_TRUE(play->Click(std::string(kEditor) + "/RandomBtn"));
    const float h = SliderOf('H')->Value(), s = SliderOf('S')->Value(), v = SliderOf('V')->Value();
    for (float x : {h, s, v}) {
        // Whole slider steps are exact hundredths once divided by 100, the same grid that cut
        // slider values lie on.
        EXPECT_EQ(x, std::trunc(x));
        EXPECT_GE(x, 0);
        EXPECT_LE(x, 100);
    }
    EXPECT_TRUE(SameRgb(PanelShown(), HSVToRGB(h / 100, s / 100, v / 100)));
    EXPECT_FALSE(SameRgb(PanelShown(), before));  // the fixed seed gives a colour other than grey
    EXPECT_FLOAT_EQ(Stored("PanelColor", 'V'), 0.5f);
    ASSERT_TRUE(play->Click(std::string(kEditor) + "/BackBtn"));
    EXPECT_FLOAT_EQ(Stored("PanelColor", 'H'), h / 100);
    EXPECT_FLOAT_EQ(Stored("PanelColor", 'V'), v / 100);
}

TEST_F(ColorMenuTest, RandomiseAllStoresAllSevenAtOnce) {
    Start();
    OpenCustomMenu();
    ASSERT_TRUE(play->Click(std::string(kCustom) + "/RandomAllBtn"));
    for (const char* key : kRoleKeys) {
        // A role that randomise-all skipped would still hold its default or, if never written,
        // give -1 and fail the lower bound below.
        const float h = Stored(key, 'H'), s = Stored(key, 'S'), v = Stored(key, 'V');
        for (float x : {h, s, v}) {
            EXPECT_GE(x, 0) << key;
            EXPECT_LE(x, 1) << key;
            // Hundredths have no exact float form, so a stored 0.29 times 100 may miss 29
            // slightly; the check therefore allows a small error.
            EXPECT_NEAR(x * 100, std::round(x * 100), 1e-3) << key;
        }
    }
    EXPECT_TRUE(SameRgb(PanelShown(), SaveLoadColor(*play, "PanelColor")));
    EXPECT_TRUE(SameRgb(StyleManager::UITextColor, SaveLoadColor(*play, "UITextColor")));
}

TEST_F(ColorMenuTest, RandomColoursAreDrawnAgainUntilTheyCanBeRead) {
    Start();
    OpenCustomMenu();
    // A single draw could be readable by luck, so several are made. The harness seeds the random
    // engine with a fixed number, which makes the same draws come up on each run.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(play->Click(std::string(kCustom) + "/RandomAllBtn"));
        EXPECT_GE(Contrast::Margin(Contrast::Current()), 1.0f) << "draw " << i;
    }
    // One role at a time, with the other six readable already.
    for (const char* role : {"ZoneColorBtn", "NumColorBtn", "PanelColorBtn"}) {
        OpenEditor(role);
        ASSERT_TRUE(play->Click(std::string(kEditor) + "/RandomBtn"));
        EXPECT_GE(Contrast::Margin(Contrast::Current()), 1.0f) << role;
        ASSERT_TRUE(play->Click(std::string(kEditor) + "/BackBtn"));
        // Gives the menus the same time to finish moving as the editor gets to slide in, before
        // the next role is opened.
        play->RunFor(0.6f);
    }
}

TEST_F(ColorMenuTest, EditingTheHighlightKeepsHiddenHighlightsHidden) {
    Start();
    BoardDriver board(*play);
    const CellPos empty = board.FirstEmpty();
    play->RunFor(1.5f);  // the board has come in
    board.TapCell(empty.row, empty.col);
    OpenEditor("HighLightColorBtn");
    // The role starts as a grey, for which hue has no effect, so the saturation goes up first and
    // the hue change then recolours as well.
    SliderOf('S')->SetValue(100);
    SliderOf('H')->SetValue(60);
    int hidden = 0, tinted = 0;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            Image* hl = board.Cell(r, c)->HighLight();
            hidden += hl->color.a == 0;
            tinted += SameRgb(hl->color, StyleManager::HighLightColor);
        }
    // The tapped cell leaves 21 highlights visible: 9 in its row, 8 more in its column and 4 more
    // in its zone.
    EXPECT_EQ(hidden, 81 - 21);
    // Hidden highlights are recoloured too, and only their alpha stays 0. SameRgb ignores alpha,
    // which is why all 81 count here.
    EXPECT_EQ(tinted, 81);
}

}  // namespace
}  // namespace tess
