#pragma once
// The practice panel of the new-game menu: the hint's techniques, a page of
// them at a time, each with its name and a line about it; a tap on one starts
// a practice game on a position whose next hint teaches it. Its switch turns
// the hint's question rung ("Which cell can you fill now?") on and off.
#include <array>

#include "engine/Hint.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "state/UITextIndex.h"

namespace tess {

class GameController;
class Menu;
class Text;

class PracticeMenu : public Component {
public:
    static constexpr const char* kPath = "Game/SudokuPanel/NewMenu/PracticeMenu";
    static constexpr int kRows = 2;

    // One row: the button, the technique's name, the line about it (set by the scene).
    struct Row {
        Button* button = nullptr;
        Text* name = nullptr;
        Text* about = nullptr;
    };
    std::array<Row, kRows> rows{};
    Text* pageTxt = nullptr;

    void OnShown() override;
    void OnHidden() override;
    // The page shown, from 0, and the number of pages.
    int Page() const { return page_; }
    static int Pages();
    void ShowPage(int page);
    // The row's technique on the page shown; Trial when the row is empty.
    HintTechnique At(int row) const;
    void Choose(HintTechnique t);

    // The text about a technique.
    static UITextIndex AboutText(HintTechnique t);

private:
    void ShowAsks();  // the switch as the stored choice

    Menu* menu_ = nullptr;
    Button* askBtn_ = nullptr;
    GameController* game_ = nullptr;
    int page_ = 0;
    Subscriptions subscriptions_;
};

}  // namespace tess
