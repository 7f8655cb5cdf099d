// When saving fails the player is told once, the game plays on from memory,
// the disk keeps the last whole step, and the first save that works again
// writes the whole game. With a store told to fail, and (as root) on a real
// full file system and a read-only one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "menus/SaveNotice.h"
#include "platform/MemoryStore.h"
#include "platform/Widgets.h"
#include "support/BoardDriver.h"

namespace tess {
namespace {

namespace fs = std::filesystem;

bool NoticeShown(PlayHarness& play) {
    SceneObject* panel = play.Find("SaveNotice/Panel");
    return panel && panel->ActiveInHierarchy();
}

std::string NoticeText(PlayHarness& play) {
    SceneObject* o = play.Find("SaveNotice/Panel/NoticeTxt");
    Text* t = o ? o->Get<Text>() : nullptr;
    return t ? t->text : "";
}

const std::string kFailLine =
    "preference store: cannot save (the store is told to fail); play goes on from memory and the whole state is "
    "saved again at the next step";
const std::string kBackLine = "preference store: saving works again; the whole game is saved";

TEST(SaveFailure, TheNoticeComesOnceTheDiskKeepsTheLastStepAndTheNextGoodSaveWritesEverything) {
    PlayHarness play({.store = BoardDriver::SavedGame()});
    BoardDriver board(play);
    play.RunFor(0.5f);
    const StoreContents before = PreferenceStore::Backend().Load();
    EXPECT_FALSE(NoticeShown(play));

    PreferenceStore::Memory()->SetFailing(true);
    board.TapCell(0, 2);
    board.PadDigit(4);
    play.RunFrames(1);
    EXPECT_TRUE(NoticeShown(play));
    EXPECT_EQ(NoticeText(play), "Progress can't be saved");
    EXPECT_EQ(board.State(0, 2).number, 4) << "play goes on from memory";
    EXPECT_EQ(PreferenceStore::Backend().Load(), before) << "nothing of the failed step reached the disk";

    // More steps: no second notice, no second error line, still nothing mixed on disk.
    board.TapCell(0, 3);
    board.PadTag(6);
    play.RunFor(SaveNotice::ShowTime + 1);
    EXPECT_FALSE(NoticeShown(play));
    board.TapCell(0, 5);
    board.PadDigit(8);
    play.RunFrames(1);
    EXPECT_FALSE(NoticeShown(play));
    EXPECT_EQ(play.Logs().Count(kFailLine), 1);
    EXPECT_EQ(PreferenceStore::Backend().Load(), before);

    // Saving works again: the next step writes the whole game in one go.
    PreferenceStore::Memory()->SetFailing(false);
    board.TapCell(0, 6);
    board.PadDigit(1);
    EXPECT_EQ(play.Logs().Count(kBackLine), 1);
    const auto now = play.StoreContents();
    EXPECT_EQ(PreferenceStore::Backend().Load(), StoreContents(now.begin(), now.end()));
    EXPECT_EQ(play.StoreString("Tag03"), "000001000");

    // A new failure is told again.
    PreferenceStore::Memory()->SetFailing(true);
    board.TapCell(0, 7);
    board.PadDigit(2);
    play.RunFrames(1);
    EXPECT_TRUE(NoticeShown(play));
    EXPECT_EQ(play.Logs().Count(kFailLine), 2);
}

TEST(SaveFailure, TheNoticeSpeaksThePlayersLanguage) {
    PlayHarness play({.store = BoardDriver::SavedGame(), .language = "fr"});
    BoardDriver board(play);
    PreferenceStore::Memory()->SetFailing(true);
    board.TapCell(0, 2);
    board.PadDigit(4);
    play.RunFrames(1);
    EXPECT_EQ(NoticeText(play), "Sauvegarde impossible");
}

// ---- real file systems (root only) ---------------------------------------------

class SmallFileSystem : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tess-fs-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        if (::geteuid() != 0 || ::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=256k") != 0) {
            fs::remove_all(dir);
            GTEST_SKIP() << "needs root and tmpfs to make a small file system; skipped";
        }
        mounted = true;
    }
    // The store file holds a game in progress with a 4 entered at row 0, column 2.
    void SaveAGameWithAFourAt02() {
        std::string current(BoardDriver::kPuzzle);
        current[2] = '4';
        ASSERT_TRUE(PreferenceStore::OpenFile(Db()));
        for (const auto& [key, value] : BoardDriver::SavedGame(BoardDriver::kPuzzle, current)) {
            if (auto* s = std::get_if<std::string>(&value)) PreferenceStore::SetString(key, *s);
            else PreferenceStore::SetInt(key, std::get<int32_t>(value));
        }
        PreferenceStore::UseMemory();  // closes the file
    }
    void TearDown() override {
        PreferenceStore::UseMemory();
        if (mounted) ::umount2(dir.c_str(), MNT_DETACH);
        fs::remove_all(dir);
    }
    // Fills the file system to the last byte.
    void Fill() {
        const int fd = ::open((dir / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'x');
        for (size_t size = block.size(); size > 0; size /= 2)
            while (::write(fd, block.data(), size) == ssize_t(size)) {
            }
        ::close(fd);
    }
    std::string Db() const { return (dir / "tessaroo.db").string(); }
    fs::path dir;
    bool mounted = false;
};

TEST_F(SmallFileSystem, AFullDiskIsToldOnceAndTheResumedBoardIsTheLastWholeStep) {
    {
        // A game in progress on disk.
        ASSERT_TRUE(PreferenceStore::OpenFile(Db()));
        for (const auto& [key, value] : BoardDriver::SavedGame()) {
            if (auto* s = std::get_if<std::string>(&value)) PreferenceStore::SetString(key, *s);
            else PreferenceStore::SetInt(key, std::get<int32_t>(value));
        }
        PreferenceStore::UseMemory();  // closes the file: its journal starts empty
    }
    PlayHarness play({.storeFile = Db()});
    BoardDriver board(play);
    play.RunFor(0.5f);
    board.TapCell(0, 2);
    board.PadDigit(4);
    const std::string saved = play.StoreString("DrawSudoku");
    EXPECT_FALSE(NoticeShown(play));

    Fill();
    board.TapCell(0, 3);
    board.PadTag(6);
    board.TapCell(0, 5);
    board.PadDigit(8);
    play.RunFrames(1);
    EXPECT_TRUE(NoticeShown(play));
    EXPECT_EQ(NoticeText(play), "No space left: progress can't be saved");
    int errors = 0;
    for (const LogLine& l : play.Logs().Lines()) errors += l.level == LogLevel::Error;
    EXPECT_EQ(errors, 1) << "one line, not one per write";

    // Killed now, the file holds the board as it was after the last whole step.
    auto onDisk = [&] { return MakeSqliteStore(Db())->Load(); };
    EXPECT_EQ(std::get<std::string>(onDisk().at("DrawSudoku")), saved);
    EXPECT_FALSE(onDisk().contains("Tag03"));

    // Room again: the next step saves everything, and a new process finds it.
    fs::remove(dir / "filler");
    board.TapCell(0, 6);
    board.PadDigit(1);
    EXPECT_TRUE(play.Logs().Contains(kBackLine, LogLevel::Info));
    EXPECT_EQ(std::get<std::string>(onDisk().at("Tag03")), "000001000");
    play.Restart();
    BoardDriver again(play);
    play.RunFor(0.5f);
    EXPECT_EQ(again.State(0, 2).number, 4);
    EXPECT_EQ(again.State(0, 5).number, 8);
    EXPECT_EQ(again.State(0, 6).number, 1);
    EXPECT_EQ(again.State(0, 3).TagString(), "000001000");
}

TEST_F(SmallFileSystem, AStoreThatCanOnlyBeReadShowsTheSavedGameAndPlaysItInMemory) {
    ASSERT_NO_FATAL_FAILURE(SaveAGameWithAFourAt02());
    ASSERT_EQ(::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);

    PlayHarness play({.storeFile = Db()});
    BoardDriver board(play);
    play.RunFrames(1);
    EXPECT_EQ(board.State(0, 2).number, 4) << "the saved game, not a fresh puzzle";
    EXPECT_TRUE(NoticeShown(play));
    play.RunFor(1.5f);  // the board grows in
    board.TapCell(0, 3);
    board.PadDigit(6);
    EXPECT_EQ(board.State(0, 3).number, 6);
    EXPECT_EQ(play.StoreString("DrawSudoku").substr(0, 4), "5346");
}


// A disk that is full when the game starts: the saved game is shown, the
// notice names the full disk, the file is tried again as play goes on, and
// once there is room everything played since is saved.
TEST_F(SmallFileSystem, ADiskFullAtStartIsTriedAgainAndSavesAllOnceThereIsRoom) {
    ASSERT_NO_FATAL_FAILURE(SaveAGameWithAFourAt02());
    Fill();
    PlayHarness play({.storeFile = Db()});
    BoardDriver board(play);
    play.RunFrames(1);
    EXPECT_EQ(board.State(0, 2).number, 4) << "the saved game, not a fresh puzzle";
    EXPECT_TRUE(NoticeShown(play));
    EXPECT_EQ(NoticeText(play), "No space left: progress can't be saved");
    play.RunFor(1.5f);
    board.TapCell(0, 3);
    board.PadDigit(6);
    board.TapCell(0, 5);
    board.PadTag(8);

    fs::remove(dir / "filler");
    board.TapCell(0, 6);
    board.PadDigit(1);
    EXPECT_TRUE(play.Logs().Contains("preference store: the file can be opened now; the whole game is saved", LogLevel::Info));
    EXPECT_FALSE(PreferenceStore::SaveFailing());
    play.Restart();
    BoardDriver again(play);
    play.RunFor(0.5f);
    EXPECT_EQ(again.State(0, 2).number, 4);
    EXPECT_EQ(again.State(0, 3).number, 6);
    EXPECT_EQ(again.State(0, 5).TagString(), "000000010");
    EXPECT_EQ(again.State(0, 6).number, 1);
}

}  // namespace
}  // namespace tess
