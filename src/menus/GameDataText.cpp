#include "menus/GameDataText.h"

#include <string>

#include "game/GameData.h"
#include "game/Travel.h"
#include "platform/Log.h"
#include "platform/Tween.h"
#include "platform/Widgets.h"
#include "state/StyleColors.h"
#include "state/UILanguage.h"

namespace tess {

namespace {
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
    return "";
}
}  // namespace

void GameDataText::OnStart() {
    if (!dataTxt) {
        Log::Error("GameDataText: no label");
        return;
    }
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

void GameDataText::DrawStandard() {
    if (!dataTxt) return;
    dataTxt->text = UILanguage::GetText(UITextIndex::StandardMode) + "-" +
                    GameData::StandardToString(GameData::standardLevel) + "-" +
                    UILanguage::Counted(std::to_string(GameData::currentBankIndex + 1), UITextIndex::Level);
}

void GameDataText::DrawGenerate() {
    Log::Debug(std::string("模式：") + ModeName(GameData::mode) + " 难度：" + GenerateName(GameData::generateLevel));
    if (!dataTxt) return;
    dataTxt->text = UILanguage::GetText(UITextIndex::GenerateMode) + "-" +
                    GameData::GenerateToString(GameData::generateLevel);
}

// An opened or daily puzzle: its mode and its rating; nothing while one is typed in (the entry band speaks).
void GameDataText::DrawTravel() {
    if (!dataTxt) return;
    if (GameData::mode == GameMode::Entry) {
        dataTxt->text.clear();
        return;
    }
    const int stars = Travel::Stars();
    dataTxt->text = UILanguage::GetText(GameData::mode == GameMode::Daily ? UITextIndex::DailyMode
                                                                          : UITextIndex::CustomMode);
    if (stars >= 1) dataTxt->text += "-" + GameData::StandardToString(static_cast<StandardLevel>(stars - 1));
}

void GameDataText::Draw() {
    if (dataTxt) Tween::Fade(dataTxt, 1, FadeTime);
}

void GameDataText::DisDraw() {
    if (dataTxt) Tween::Fade(dataTxt, 0, FadeTime);
}

}  // namespace tess
