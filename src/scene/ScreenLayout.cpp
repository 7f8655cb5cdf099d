#include "scene/ScreenLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/SudokuGrid.h"
#include "menus/Menu.h"
#include "menus/StatusLine.h"
#include "platform/System.h"
#include "platform/Widgets.h"
#include "scene/BoardTemplates.h"
#include "state/StyleColors.h"

namespace tess {

namespace {

constexpr float kBoard = board_layout::kBoardSize;
constexpr float kPortraitWidth = kBoard + 10;  // the board and a thin margin on each side
constexpr float kEdge = 8;                     // least margin at the top and bottom
constexpr float kLandscapeEdge = 20;           // around the board in landscape
constexpr float kColumnGap = 20;               // between the board and the right column
constexpr float kBoardMenuGap = 16;
// The room above the board (portrait) or above the menu (landscape): the
// status line at least; up to the hint band's full height.
constexpr float kTopMin = 92, kTopMax = 200;
constexpr float kMenuWidth = 1020;
// Pad keys: the least height, the height a thumb hits well, the comfortable maximum.
constexpr float kKeyMin = 112, kKeyGood = 128, kKeyMax = 160;
constexpr float kKeyGap = 12;
constexpr float kKeyWidth = 146, kKeyPitchX = 158, kGroupWidth = 474, kGroupX = 253;
constexpr float kButtonMin = 132, kButtonGrowth = 24;  // round function buttons
constexpr float kButtonsRowMin = 150, kButtonsRowGrowth = 40;
constexpr float kFunctionStep = 170;
constexpr float kGrabMax = 132;  // the pause button's touch height at most
constexpr float kPadTop = 28, kPadGap = 25, kPadBottom = 25;
// Wider than this (width over height) the board stands beside the pad.
constexpr float kLandscapeAspect = 4.0f / 3.0f;
constexpr float kMaxColumnOffset = 700;

float MenuHeight(float keyH, float buttonsRow) { return kPadTop + 3 * (keyH + kKeyGap) + kPadGap + buttonsRow + kPadBottom; }
constexpr float kMenuMin = kPadTop + 3 * (kKeyMin + kKeyGap) + kPadGap + kButtonsRowMin + kPadBottom;  // 600

// Shares out height beyond the minimum: first keys a thumb hits well, then the
// room above, then keys up to their maximum, then larger function buttons;
// what is left is margin.
struct Share {
    float keyH = kKeyMin, topH = kTopMin, buttonsRow = kButtonsRowMin, left = 0;
};
Share ShareOut(float extra) {
    Share s;
    auto take = [&](float want) {
        const float got = std::clamp(extra, 0.0f, want);
        extra -= got;
        return got;
    };
    s.keyH += take(3 * (kKeyGood - kKeyMin)) / 3;
    s.topH += take(kTopMax - kTopMin);
    s.keyH += take(3 * (kKeyMax - kKeyGood)) / 3;
    s.buttonsRow += take(kButtonsRowGrowth);
    s.left = std::max(0.0f, extra);
    return s;
}

void SetFontSize(SceneObject* o, int size) {
    if (Text* t = o ? o->Get<Text>() : nullptr) t->fontSize = size;
}

}  // namespace

ScreenLayout::Plan ScreenLayout::PlanFor(float widthPx, float heightPx) {
    widthPx = std::max(1.0f, widthPx);
    heightPx = std::max(1.0f, heightPx);
    Plan p;
    p.landscape = widthPx > heightPx * kLandscapeAspect;
    if (p.landscape) {
        const float minH = kBoard + 2 * kLandscapeEdge;
        const float minW = minH + kColumnGap + kMenuWidth + kLandscapeEdge;
        const float scale = std::min(heightPx / minH, widthPx / minW);
        p.visible = {widthPx / scale, heightPx / scale};
        const float offset = std::min(p.visible.x / 4, kMaxColumnOffset);
        p.boardAt = {-offset, 0};
        const float column = p.visible.y - 2 * kEdge;
        const Share s = ShareOut(column - (kTopMin + kBoardMenuGap + kMenuMin));
        p.keyHeight = s.keyH;
        p.buttonsRow = s.buttonsRow;
        p.menuHeight = MenuHeight(s.keyH, s.buttonsRow);
        const float top = p.visible.y / 2 - kEdge - s.left / 2;
        p.topAreaHeight = s.topH;
        p.topAreaY = top - s.topH / 2;
        p.menuAt = {offset, top - s.topH - kBoardMenuGap - p.menuHeight / 2};
        p.columnWidth = kMenuWidth;
    } else {
        const float minH = 2 * kEdge + kTopMin + kBoard + kBoardMenuGap + kMenuMin;
        const float scale = std::min(widthPx / kPortraitWidth, heightPx / minH);
        p.visible = {widthPx / scale, heightPx / scale};
        const Share s = ShareOut(p.visible.y - minH);
        p.keyHeight = s.keyH;
        p.buttonsRow = s.buttonsRow;
        p.menuHeight = MenuHeight(s.keyH, s.buttonsRow);
        const float top = p.visible.y / 2 - kEdge - s.left / 2;
        p.topAreaHeight = s.topH;
        p.topAreaY = top - s.topH / 2;
        p.boardAt = {0, top - s.topH - kBoard / 2};
        p.menuAt = {0, p.boardAt.y - kBoard / 2 - kBoardMenuGap - p.menuHeight / 2};
        p.columnWidth = kBoard;
    }
    p.buttonSize = kButtonMin + (p.buttonsRow - kButtonsRowMin) / kButtonsRowGrowth * kButtonGrowth;
    return p;
}

void ScreenLayout::OnStart() {
    Apply(Screen::width, Screen::height);
    FollowStyle();
}

void ScreenLayout::OnFrame(float) {
    if (Screen::width != appliedW_ || Screen::height != appliedH_) Apply(Screen::width, Screen::height);
    FollowStyle();
}

void ScreenLayout::FollowStyle() {
    const Color c = StyleColors::PanelColor.WithAlpha(1);
    if (pageColor_ && *pageColor_ == c) return;
    pageColor_ = c;
    Device::SetPageColor(c);
}

void ScreenLayout::Apply(int widthPx, int heightPx) {
    appliedW_ = widthPx;
    appliedH_ = heightPx;
    const Plan p = PlanFor(float(widthPx), float(heightPx));
    if (scaler) {
        scaler->fitWhole = true;
        scaler->referenceResolution = p.visible;
    }
    for (SceneObject* o : {board, winMask, pauseMask})
        if (o) o->position = p.boardAt;
    if (SudokuGrid* grid = board ? board->Get<SudokuGrid>() : nullptr) grid->PlacePicker(false);
    if (menuObj) {
        menuObj->position = p.menuAt;
        menuObj->size = {kMenuWidth, p.menuHeight};
    }
    if (menu) menu->startPos = p.menuAt;
    const float columnX = p.landscape ? p.menuAt.x : 0;
    const float top = p.topAreaY + p.topAreaHeight / 2;
    constexpr float kStatusH = 64;
    // The pause button's width, the time's beside it, the time's height under it.
    constexpr float kPauseW = 132, kTimeW = 190, kTimeUnderH = 44;
    if (statusLine) {
        statusLine->position = {columnX, top - kStatusH / 2};
        statusLine->size = {p.columnWidth, kStatusH};
        // The pause button's grab area: from the screen's edge down to the
        // board (portrait) or the menu, its pill centred on the line.
        if (SceneObject* pause = statusLine->Child("PauseBtn")) {
            const float grab = std::min(kGrabMax, p.topAreaHeight - 8 + kEdge);
            pause->size.y = grab;
            pause->position.y = kStatusH / 2 + kEdge - grab / 2;
            if (SceneObject* pill = pause->Child("Pill")) pill->position.y = -pause->position.y;
        }
    }
    // The hint band stands beside the status line's corner, never over it:
    // there the time stays under the pause button (or beside it where the
    // room above the board is low) while the band shows.
    const bool timeUnder = p.topAreaHeight - kStatusH >= kTimeUnderH;
    const float aside = timeUnder ? kPauseW + 16 : kPauseW + kTimeW + 16;
    for (SceneObject* o : {hintBackdrop, hintBand, entryBand}) {
        if (!o) continue;
        o->position = {columnX, p.topAreaY};
        o->size = {p.columnWidth, p.topAreaHeight - 4};
        if (o == entryBand) continue;
        o->position.x -= aside / 2;
        o->size.x -= aside;
    }
    if (hintBand) hintBand->size.x -= 40;  // the text keeps clear of the card's rounded edge
    if (StatusLine* status = statusLine ? statusLine->Get<StatusLine>() : nullptr) {
        const float right = p.columnWidth / 2;
        status->band = hintBand ? hintBand->Get<Text>() : nullptr;
        if (SceneObject* txt = statusLine->Child("StatusTxt")) {
            if (status->textSize.x <= 0) status->textAt = txt->position, status->textSize = txt->size;
            status->asideAt = timeUnder ? Vec2{right - kPauseW / 2, -kStatusH / 2 - kTimeUnderH / 2 + 4}
                                        : Vec2{right - kPauseW - kTimeW / 2, 0};
            status->asideSize = {timeUnder ? kPauseW + 12 : kTimeW, timeUnder ? kTimeUnderH : kStatusH};
        }
    }
    if (info) {
        // Below the status line where there is room; where there is none it
        // shows in the status line's place, whose text gives way meanwhile.
        const float below = p.topAreaHeight - kStatusH;
        const bool room = below >= 56;
        info->position = {columnX, room ? top - kStatusH - below / 2 : top - kStatusH / 2};
        info->size = {p.columnWidth - 20, room ? std::min(90.0f, below) : kStatusH};
        if (StatusLine* status = statusLine ? statusLine->Get<StatusLine>() : nullptr) {
            status->givesWayTo = room ? nullptr : info->Get<Text>();
            status->infoBelow = room ? info->Get<Text>() : nullptr;
        }
    }
    if (saveNotice) saveNotice->position = {columnX, p.topAreaY};
    // The first-run tip over the top of the pad, clear of the board.
    if (tips) tips->position = {p.menuAt.x, p.menuAt.y + p.menuHeight / 2 - tips->size.y / 2 - kPadTop / 2};
    ApplyPad(p);
}

// The keys keep their width and grow in height; the round buttons grow as the row does.
void ScreenLayout::ApplyPad(const Plan& p) {
    if (!pad) return;
    const float groupH = 3 * (p.keyHeight + kKeyGap);
    const float groupY = p.menuHeight / 2 - kPadTop - groupH / 2;
    const float keyScale = p.keyHeight / kKeyMin;
    for (const char* name : {"Nums", "Tags"}) {
        SceneObject* group = pad->Child(name);
        if (!group) continue;
        const float side = group->position.x < 0 ? -1.0f : 1.0f;  // the pencil-mark side may be swapped
        group->position = {side * kGroupX, groupY};
        group->size = {kGroupWidth, groupH};
        for (size_t i = 0; i < group->ChildCount(); ++i) {
            SceneObject* key = group->ChildAt(i);
            const int d = std::atoi(key->Name().c_str()) - 1;
            if (d < 0 || d > 8) continue;
            key->position = {float(d % 3 - 1) * kKeyPitchX, float(1 - d / 3) * (p.keyHeight + kKeyGap)};
            key->size = {kKeyWidth, p.keyHeight};
            SceneObject* on = key->Child("On");
            SceneObject* label = key->Child("Text");
            if (on && label) {  // a mark key: the digit up left, the indicator down right
                label->position = {-26, 16 * keyScale};
                on->position = {44, -34 * keyScale};
            } else if (label) {
                label->size = key->size;
            }
        }
    }
    if (SceneObject* row = pad->Child("Buttons")) {
        row->position = {0, -p.menuHeight / 2 + kPadBottom + p.buttonsRow / 2};
        row->size = {kMenuWidth - 40, p.buttonsRow};
        const float n = float(row->ChildCount());
        for (size_t i = 0; i < row->ChildCount(); ++i) {
            SceneObject* b = row->ChildAt(i);
            b->position = {(float(i) - (n - 1) / 2) * kFunctionStep, 0};
            b->size = {p.buttonSize, p.buttonSize};
            if (b->ChildCount() > 0) {
                SceneObject* glyph = b->ChildAt(0);
                glyph->size = b->size;
                SetFontSize(glyph, int(std::lround(p.buttonSize * 0.52f)));
            }
        }
    }
}

}  // namespace tess
