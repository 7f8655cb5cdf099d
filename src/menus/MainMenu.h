#pragma once
// The main menu, pushed by the pad's menu button: the way to the new-game,
// style and language menus, the music and effect mutes, restarting the
// puzzle (after a confirmation), the side of the pencil-mark group, the hint
// aid, digit-first input, the digits-left counts, and two fields of its own (statistics, about). Settings are read from
// the store when shown and written at each toggle.
//
// Pictures are icon glyphs (platform/Icons.h) drawn by the buttons' Text
// children, so the six pictures are glyph strings set by the scene.
#include <string>
#include <utility>
#include <vector>

#include "platform/Scene.h"
#include "platform/Widgets.h"

namespace tess {

class Menu;
class StyleManager;

class MainMenu : public Component {
public:
    Menu* menu = nullptr;
    StyleManager* styleManager = nullptr;

    // Scene data.
    std::string BGMOnMuteImg, BGMDisMuteImg;
    std::string SoundOnMuteImg, SoundDisMuteImg;
    std::string tagLeftImg, tagRightImg;
    SceneObject* statisticField = nullptr;
    SceneObject* aboutField = nullptr;

    // Looked up when shown, forgotten when hidden.
    Button* backBtn = nullptr;
    Button* newGameBtn = nullptr;
    Button* BgmMuteBtn = nullptr;
    Button* SoundMuteBtn = nullptr;
    Button* languageBtn = nullptr;
    Button* aboutBtn = nullptr;
    Button* styleBtn = nullptr;
    Button* restartBtn = nullptr;
    Button* statisticBtn = nullptr;
    Button* yesBtn = nullptr;
    Button* changeTagNumBtn = nullptr;
    Button* hintBtn = nullptr;
    Button* digitFirstBtn = nullptr;
    Button* digitsLeftBtn = nullptr;
    Button* shareBtn = nullptr;
    Text* BgmMuteImg = nullptr;
    Text* SoundMuteImg = nullptr;

    void OnShown() override;
    void OnHidden() override;

    void AddLisener();
    void RemoveLisener();

    void Back();
    void NewGame();
    void Style();
    void Language();
    void BgmMute();
    void SoundMute();
    void Restart();
    void YesRestart();
    void NoRestart();
    void Statistic();
    void About();
    void ChangeTagNum();
    void HintOnClick();
    void DigitFirstOnClick();
    void DigitsLeftOnClick();
    void Share();  // the share panel
    void ChangeTagRight(bool isTagRight);

private:
    // The switch of a toggle button (hint, digit first, digits left).
    static Toggle* ToggleOf(Button* button);
    Text* TagSideImg() const;
    Subscriptions subscriptions_;
};

}  // namespace tess
