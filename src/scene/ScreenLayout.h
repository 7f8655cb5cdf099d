#pragma once
// Where the parts of the scene "Main" go on the screen, worked out again on
// every resize or rotation. The canvas keeps its units (the board is 1020
// wide); what changes is how many units the window shows and where the parts
// stand in them:
//  - portrait: the board fills the width; height beyond the minimum goes to
//    taller pad keys, room above the board (the status line, the game-info
//    line, the hint band) and larger function buttons, and only then to even
//    margins above and below;
//  - landscape (wider than 4:3): the board at full height on the left, the
//    status line, the hint band and the menu container on the right.
// The page around the game (the browser's bars and margins) takes the
// style's background colour, at start and on every change.
#include <optional>

#include "platform/Math.h"
#include "platform/Scene.h"

namespace tess {

class CanvasScaler;
class Menu;

class ScreenLayout : public Component {
public:
    // What the layout moves; set by the scene builder.
    CanvasScaler* scaler = nullptr;
    SceneObject* board = nullptr;
    SceneObject* winMask = nullptr;
    SceneObject* pauseMask = nullptr;
    SceneObject* menuObj = nullptr;
    Menu* menu = nullptr;
    SceneObject* pad = nullptr;  // DoubleNumMenu: "Nums", "Tags", "Buttons"
    SceneObject* hintBand = nullptr;
    SceneObject* hintBackdrop = nullptr;  // the card behind the band, of the band's size
    SceneObject* entryBand = nullptr;     // in the band's place while a puzzle is typed in
    SceneObject* statusLine = nullptr;
    SceneObject* info = nullptr;        // the game-info line (a root)
    SceneObject* saveNotice = nullptr;  // a root
    SceneObject* tips = nullptr;        // a root

    // The figures of one shape, in canvas units (exposed for tests).
    struct Plan {
        bool landscape = false;
        Vec2 visible;        // the canvas the window shows
        Vec2 boardAt;        // board centre
        Vec2 menuAt;         // menu container centre
        float menuHeight = 0;
        float keyHeight = 0;
        float buttonSize = 0;  // the round function buttons
        float buttonsRow = 0;
        float topAreaY = 0, topAreaHeight = 0, columnWidth = 0;  // above the board (portrait) or the menu
    };
    static Plan PlanFor(float widthPx, float heightPx);

    void OnStart() override;
    void OnFrame(float dt) override;
    void Apply(int widthPx, int heightPx);

private:
    void ApplyPad(const Plan& plan);
    void FollowStyle();  // the page around the game in the style's background
    int appliedW_ = 0, appliedH_ = 0;
    std::optional<Color> pageColor_;
};

}  // namespace tess
