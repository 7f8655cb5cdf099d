/*
 * Fills four pieces of scene UI for moving puzzles in and out of the game: a share panel, a travel
 * panel, a yes/no question and the band shown while a puzzle is typed in. Each builder adds its
 * menu component to the object and then hangs named child widgets under it, with positions
 * relative to the parent's centre. Texts that start empty are placeholders; fixed captions come
 * from the text table and are also registered in `labels`. Building the question panel also
 * installs the process's handler for incoming text.
 */
#include "scene/TravelPanels.h"

#include "menus/TravelMenus.h"
#include "platform/Icons.h"
#include "platform/Transfer.h"
#include "platform/Widgets.h"
#include "scene/SceneKit.h"
#include "scene/Sprites.h"
#include "state/UITextIndex.h"

namespace tess {

using namespace kit;

namespace {

constexpr float kTopRowY = 195;
constexpr float kBackX = -400;
constexpr kit::PillLayout kPill{70, 60, 50, 24};
// The card over the lower part of the board (as the main menu's fields).
constexpr Vec2 kFieldSize{1000, 540};
// Half of a 600-high panel, a gap of 20, then half the card: 300 + 20 + 270 = 590, so the card
// spans 320 to 860 above the panel's centre.
constexpr float kFieldY = 300 + 20 + kFieldSize.y / 2;

// Turns on wrapping before registering the text, so a longer caption can break inside its button.
Text* Caption(std::vector<Text*>& labels, UITextIndex index, Text* t) {
    t->wrap = true;
    return Label(labels, index, t);
}

}  // namespace

void BuildShareMenu(SceneObject* panel) {
    auto* share = panel->Add<ShareMenu>();
    RoundButton(panel, "BackBtn", {kBackX, kTopRowY}, icons::ArrowBack);
    SceneObject* code = Child(panel, "CodeTxt", {80, kTopRowY}, {760, 150});
    AddText(code, "", 36, Tint{ColorTypeEnum::DefaultNumColor}, Font::Bold())->lineSpacing = 1.05f;
    SceneObject* link = Child(panel, "LinkTxt", {0, 20}, {960, 150});
    AddText(link, "", 34, Tint{ColorTypeEnum::UITextColor}, Font::Latin());
    // Both captions are set by the panel (they change with its state).
    PillButton(panel, "PositionBtn", {-225, -170}, {530, 130}, icons::EditNote, "", false, 32, kPill)->wrap = true;
    PillButton(panel, "CopyBtn", {280, -170}, {410, 130}, icons::ContentCopy, "", true, 38, kPill);

    // A child of the panel although it lies wholly above it, so its offset is measured from the
    // panel's centre.
    SceneObject* field = Child(panel, "QrField", {0, kFieldY}, kFieldSize);
    AddImage(field, sprites::Card(), Color(1, 1, 1, 1), true);
    AddShadow(field, 10, 30, 0.25f);
    // The 500 square leaves 20 units of card above and below; it has no sprite yet.
    SceneObject* qr = Child(field, "Qr", {0, 0}, {500, 500});
    AddImage(qr, nullptr, Color(1, 1, 1, 1));
    share->qrField = field;
}

void BuildTravelMenu(SceneObject* panel, std::vector<Text*>& labels) {
    panel->Add<TravelMenu>();
    RoundButton(panel, "BackBtn", {kBackX, kTopRowY}, icons::ArrowBack);
    // Beside back: practice by technique.
    RoundButton(panel, "PracticeBtn", {kBackX + 190, kTopRowY}, icons::LightbulbOutline);
    SceneObject* streak = Child(panel, "StreakTxt", {190, kTopRowY}, {580, 110});
    AddText(streak, "", 32, Tint{ColorTypeEnum::UITextColor})->wrap = true;

    Text* daily = PillButton(panel, "DailyBtn", {0, 45}, {960, 130}, icons::Today, Chinese(UITextIndex::DailyPuzzle),
                             true, 44, kPill);
    Caption(labels, UITextIndex::DailyPuzzle, daily);
    // Narrowing by 110 and shifting left by half of that keeps the label's left edge in place and
    // frees 110 units on the right only. Change both numbers together.
    daily->Object()->size.x -= 110;  // room for the done mark
    daily->Object()->position.x -= 55;
    // The label's parent is the pill itself, so the mark sits inside it: 355 to 445 of a half
    // width of 480. Despite its name it is a text in the icon font.
    SceneObject* done = Child(daily->Object()->Parent(), "DoneImg", {400, 0}, {90, 90});
    AddText(done, icons::CheckCircle, 64, Tint{ColorTypeEnum::ZoneColor}, Font::Icons());

    Caption(labels, UITextIndex::EnterPuzzle,
            PillButton(panel, "EnterBtn", {-245, -95}, {470, 130}, icons::EditNote, Chinese(UITextIndex::EnterPuzzle),
                       false, 34, kPill));
    Caption(labels, UITextIndex::OpenPuzzle,
            PillButton(panel, "OpenBtn", {245, -95}, {470, 130}, icons::ContentPaste,
                       Chinese(UITextIndex::OpenPuzzle), false, 34, kPill));
    // The tightest row: it spans -293 to -163, 3 units below the row above and 7 from the edge of
    // a 600-high panel.
    Caption(labels, UITextIndex::BackUp,
            PillButton(panel, "BackUpBtn", {-245, -228}, {470, 130}, icons::Backup, Chinese(UITextIndex::BackUp),
                       false, 32, kPill));
    Caption(labels, UITextIndex::Restore,
            PillButton(panel, "RestoreBtn", {245, -228}, {470, 130}, icons::Restore, Chinese(UITextIndex::Restore),
                       false, 32, kPill));
}

// The open handler captures nothing, so it holds no pointer into this panel.
void BuildAskMenu(SceneObject* panel) {
    panel->Add<AskMenu>();
    SceneObject* message = Child(panel, "MessageTxt", {0, 110}, {940, 240});
    Text* t = AddText(message, "", 40, Tint{ColorTypeEnum::UITextColor});
    t->wrap = true;
    RoundButton(panel, "NoBtn", {-200, -160}, icons::Close, "Icon", 130);
    RoundButton(panel, "YesBtn", {200, -160}, icons::Check, "Icon", 130);
    // Whatever comes in goes to the opener, whichever scene is loaded.
    Transfer::SetOpenHandler([](const std::string& text, bool tooLarge) { Opener::Open(text, tooLarge); });
}

void BuildEntryBand(SceneObject* sudokuPanel, SceneObject* statusLine, std::vector<Text*>& labels) {
    SceneObject* band = Child(sudokuPanel, "EntryBand", {0, 861}, {1000, 150});
    auto* entry = band->Add<EntryBand>();
    entry->statusLine = statusLine;
    // The count ends at x = 140 and the play button starts at 160, so widening either uses up that
    // gap of 20.
    SceneObject* count = Child(band, "CountTxt", {-170, 0}, {620, 150});
    entry->countTxt = AddText(count, "", 42, Tint{ColorTypeEnum::ZoneColor});
    entry->countTxt->wrap = true;
    Text* play = PillButton(band, "PlayBtn", {320, 0}, {320, 130}, icons::PlayArrow, Chinese(UITextIndex::Play), true,
                            40, kPill);
    Label(labels, UITextIndex::Play, play);
    // PillButton returns the label, so the Button component is fetched from the label's parent.
    entry->playBtn = play->Object()->Parent()->Get<Button>();
}

}  // namespace tess
