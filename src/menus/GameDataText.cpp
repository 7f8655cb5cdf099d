/*
 * Turns the shared game data into one line of text and fades that line in and out. UpdateText
 * chooses a draw method by mode, and those methods take their words from Describe, which passes
 * the travel modes on to DescribeTravel. Text and opacity are handled apart: the per-mode draw
 * methods set only the text, while Draw and DisDraw only start fades.
 */
#include "menus/GameDataText.h"

#include <string>

#include "board/HintGuide.h"
#include "game/GameData.h"
#include "game/Travel.h"
#include "platform/Log.h"
#include "platform/Tween.h"
#include "platform/Widgets.h"
#include "state/StyleColors.h"
#include "state/UILanguage.h"

namespace tess {

namespace {
// Both delays count from OnStart. With FadeTime at 1.5 the line rises from 1.0 to 2.5 and sinks
// from 5.0 to 6.5, so it stands at full strength for 2.5 in between. The second delay must stay
// above the first plus FadeTime, or the two fades overlap.
constexpr float kStartInDelay = 1.0f;
constexpr float kStartOutDelay = 5.0f;

const char* ModeName(GameMode m) { return m == GameMode::Standard ? "Standard" : "Generate"; }
const char* GenerateName(GenerateLevel l) {
    switch (l) {
        case GenerateLevel::G42: return "G42";
        case GenerateLevel::G36: return "G36";
        case GenerateLevel::G30: return "G30";
        case GenerateLevel::G26: return "G26";
    }
    // Reached only by a value outside the four levels; the log line then has an empty name.
    return "";
}
}  // namespace

void GameDataText::OnStart() {
    if (!dataTxt) {
        Log::Error("GameDataText: no label");
        return;
    }
    // Alpha starts at 0, or the line would already be visible while the delayed fade-in waits.
    dataTxt->color = StyleColors::ZoneColor.WithAlpha(0);
    UpdateText();
    Tween::Fade(dataTxt, 1, FadeTime).SetDelay(kStartInDelay).SetId("startIn");
    Tween::Fade(dataTxt, 0, FadeTime).SetDelay(kStartOutDelay).SetId("startOut");
}

void GameDataText::UpdateText() {
    if (GameData::mode == GameMode::Standard) DrawStandard();
    else if (Travel::IsTravelMode(GameData::mode)) DrawTravel();
    else DrawGenerate();
}

GameDataText::Played GameDataText::Played::Now() {
    return {GameData::mode, GameData::standardLevel, GameData::generateLevel, GameData::currentBankIndex};
}

std::string GameDataText::Describe(const Played& played) {
    if (Travel::IsTravelMode(played.mode)) return DescribeTravel(played.mode);
    // bankIndex counts from 0 and the player from 1, so index 11 reads as level 12.
    if (played.mode == GameMode::Standard)
        return UILanguage::Fill(UILanguage::GetText(UITextIndex::StatusStandard),
                                {{"{s}", GameData::StandardToString(played.standardLevel)},
                                 {"{n}", std::to_string(played.bankIndex + 1)}});
    return UILanguage::Fill(UILanguage::GetText(UITextIndex::StatusGenerate),
                            {{"{s}", GameData::GenerateToString(played.generateLevel)}});
}

void GameDataText::DrawStandard() {
    if (dataTxt) dataTxt->text = Describe();
}

void GameDataText::DrawGenerate() {
    Log::Debug(std::string("模式：") + ModeName(GameData::mode) + " 难度：" + GenerateName(GameData::generateLevel));
    if (dataTxt) dataTxt->text = Describe();
}

// An opened or daily puzzle: its mode and its rating; while one is typed in,
// that (the entry band above the board has the count).
std::string GameDataText::DescribeTravel(GameMode mode) {
    if (mode == GameMode::Entry) return UILanguage::GetText(UITextIndex::EnterPuzzle);
    if (mode == GameMode::Practice)
        return UILanguage::Fill(UILanguage::GetText(UITextIndex::PracticeMode),
                                {{"{t}", UILanguage::GetText(HintGuide::NameText(Travel::PracticeTechnique()))}});
    std::string text = UILanguage::GetText(mode == GameMode::Daily ? UITextIndex::DailyMode
                                                                            : UITextIndex::CustomMode);
    const int stars = Travel::Stars();
    // Stars count from 1 and StandardLevel from 0, so 3 stars become level value 2. An unknown
    // rating of 0 would cast to -1, so it is left out.
    if (stars >= 1) text += " · " + GameData::StandardToString(static_cast<StandardLevel>(stars - 1));
    return text;
}

// The info line says nothing while a puzzle is typed in: the entry band is in its place.
void GameDataText::DrawTravel() {
    if (dataTxt) dataTxt->text = GameData::mode == GameMode::Entry ? std::string() : Describe();
}

void GameDataText::Draw() {
    if (dataTxt) Tween::Fade(dataTxt, 1, FadeTime);
}

void GameDataText::DisDraw() {
    if (dataTxt) Tween::Fade(dataTxt, 0, FadeTime);
}

}  // namespace tess
