#include <gtest/gtest.h>

#include "platform/Tween.h"
#include "platform/Widgets.h"
#include "scene/Clips.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

const char* const kTopRightCell = "Game/Board/Zone2/Cell08";  // empty in the demo puzzle
const char* const kGivenCell = "Game/Board/Zone0/Cell00";     // holds a given 5

TEST(DemoScene, HasTheGameRootsAndANineByNineBoardOfTappableCells) {
    PlayHarness play({.scene = "Demo"});
    for (const char* root :
         {"Game", "GameMaster", "StyleMaster", "LanguageManager", "GameDataTxt", "AudioMaster", "SoundEffectManager"})
        EXPECT_NE(play.Find(root), nullptr) << root;
    EXPECT_NE(play.Get<CanvasScaler>("Game"), nullptr);
    int cells = 0;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            const std::string path = "Game/Board/Zone" + std::to_string((r / 3) * 3 + c / 3) + "/Cell" +
                                     std::to_string(r) + std::to_string(c);
            SceneObject* cell = play.Find(path);
            ASSERT_NE(cell, nullptr) << path;
            // What a finger on the cell's centre reaches is the cell itself.
            EXPECT_EQ(play.GetRuntime().HitTest(cell->WorldPosition()), cell) << path;
            ++cells;
        }
    EXPECT_EQ(cells, 81);
    // The board is square and inside the canvas.
    const Rect board = play.Find("Game/Board")->WorldRect();
    EXPECT_FLOAT_EQ(board.size.x, board.size.y);
    EXPECT_LE(board.size.x, 1080.0f);
}

TEST(DemoScene, EachTapWritesTheStoreShowsTheCountAndPlaysASound) {
    PlayHarness play({.scene = "Demo", .store = {{"DemoTaps", int32_t(4)}}});
    EXPECT_EQ(play.Get<Text>("GameDataTxt")->text, "Taps: 4");

    ASSERT_TRUE(play.Tap(kTopRightCell));
    EXPECT_EQ(play.StoreInt("DemoTaps"), 5);
    EXPECT_EQ(play.StoreString("DemoLastCell"), "0 8 1");
    EXPECT_EQ(play.Get<Text>(std::string(kTopRightCell) + "/Num")->text, "1");
    EXPECT_EQ(play.Get<Text>("GameDataTxt")->text, "Taps: 5");
    ASSERT_EQ(play.Played().size(), 1u);
    EXPECT_EQ(play.Played()[0].clip, Clips().selectClip->name);

    // An empty cell counts up; a given keeps its digit.
    ASSERT_TRUE(play.Tap(kTopRightCell));
    EXPECT_EQ(play.StoreString("DemoLastCell"), "0 8 2");
    ASSERT_TRUE(play.Tap(kGivenCell));
    EXPECT_EQ(play.StoreString("DemoLastCell"), "0 0 5");
    EXPECT_EQ(play.StoreInt("DemoTaps"), 7);
}

TEST(DemoScene, TheButtonStartsATweenThatSettlesTheBoardBack) {
    PlayHarness play({.scene = "Demo"});
    ASSERT_TRUE(play.Tap("Game/PlayButton"));
    EXPECT_EQ(play.StoreInt("DemoClicks"), 1);
    EXPECT_TRUE(Tween::IsRunning("DemoPulse"));
    EXPECT_NE(play.Find("Game/Board")->scale.x, 1.0f);
    play.RunFor(1.0f);
    EXPECT_FALSE(Tween::IsRunning("DemoPulse"));
    EXPECT_FLOAT_EQ(play.Find("Game/Board")->scale.x, 1.0f);
    EXPECT_FLOAT_EQ(play.Find("Game/Board/Zone8")->scale.y, 1.0f);
}

TEST(DemoScene, DrawsEveryCellAndText) {
    PlayHarness play({.scene = "Demo"});
    // Background, header, five language rows, board, 9 zones, 81 cells with
    // their digits, the button: well over two hundred commands.
    EXPECT_GT(play.Render(), 81 + 9 + 10);
    EXPECT_TRUE(play.Logs().Lines().empty()) << play.Logs().Lines().front().text;
}

}  // namespace
}  // namespace tess
