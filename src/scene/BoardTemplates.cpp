/*
 * Builds the board's share of the scene graph: trees of sized, positioned objects with images and
 * texts, and component pointers wired to the parts they drive. The board builder makes nine zones
 * with empty bases and gives the grid component a cell builder to call, so no cell exists when it
 * returns. Child order matters throughout, since later siblings draw above earlier ones. Shapes
 * come from shared white sprites, some of them painted pixel by pixel here from distance formulas,
 * and get their colour from the image that uses them. The picker is built after the board and
 * linked back to it.
 */
#include "scene/BoardTemplates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "board/ClearNumField.h"
#include "board/LPGrid.h"
#include "board/LPNumButton.h"
#include "board/NumButton.h"
#include "board/SudokuGrid.h"
#include "platform/Icons.h"
#include "platform/Widgets.h"
#include "scene/SceneKit.h"
#include "scene/Sprites.h"
#include "style/Contrast.h"
#include "state/StyleColors.h"

namespace tess {

using namespace board_layout;
using namespace kit;

namespace {

// ---- board-only sprites (painted once per process, white, tinted by colour) ----

constexpr float kZoneRadius = 16;
// Used by both the frame and the board's shadow, so the two outlines keep the same rounding.
constexpr float kFrameRadius = 30;
constexpr float kCellRadius = 14;
constexpr float kPickerRadius = 34;

// The function-local static puts the painting off until the first call and keeps the handle until
// the program ends; later calls return the same sprite. The other sprite functions here work the
// same way.
SpriteRef ZoneSprite() {
    static const SpriteRef s = Sprite::RoundedRect(kZoneRadius);
    return s;
}
SpriteRef FrameSprite() {
    static const SpriteRef s = Sprite::RoundedRect(kFrameRadius);
    return s;
}
// Shared by the highlight, the hint mark and the error wash, which lie on one another at the same
// size, so their corners coincide.
SpriteRef BackdropSprite() {
    static const SpriteRef s = Sprite::RoundedRect(10);
    return s;
}
SpriteRef PickerSprite() {
    static const SpriteRef s = Sprite::RoundedRect(kPickerRadius);
    return s;
}
// The 26 goes with the 52 extra units BuildSudokuGrid gives the shadow object, 26 on each side;
// change them together.
SpriteRef BoardShadowSprite() {
    static const SpriteRef s = Sprite::SoftShadow(kFrameRadius, 26);
    return s;
}

// The selection frame: a rounded outline, nine-sliced so its stroke stays even.
SpriteRef FrameOutlineSprite() {
    static const SpriteRef s = Sprite::Custom(
        "board:select-frame",
        [](uint32_t* px, int w, int h) {
            // The corner is what remains of the shorter side once the stretchable middle strip is
            // taken off, halved for the two ends. The clamp keeps it from going negative on an
            // image smaller than the strip.
            const float corner = std::max(0.0f, float(std::min(w, h) - Sprite::kNineSliceMiddlePx) * 0.5f);
            const float stroke = std::max(1.0f, corner * 0.42f);
            const float halfW = w * 0.5f, halfH = h * 0.5f;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    // Folds the image into one quadrant: qx and qy are the offsets from the centre
                    // of the corner's arc, negative towards the middle of the image.
                    const float qx = std::fabs(float(x) + 0.5f - halfW) - (halfW - corner);
                    const float qy = std::fabs(float(y) + 0.5f - halfH) - (halfH - corner);
                    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
                    // Signed distance to the rounded rectangle: negative inside, 0 on the edge.
                    // Halfway down the left side the first pixel has qx = corner - 0.5 and a
                    // negative qy, so d = -0.5, half a pixel inside.
                    const float d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - corner;
                    // Inside the outline band [-stroke, 0].
                    const float band = std::fabs(d + stroke * 0.5f) - stroke * 0.5f;
                    // Fades over one pixel: a centre exactly on the band's border gets 0.5. With
                    // corner 14 the stroke is 5.88, so d = -0.5 gives band = |2.44| - 2.94 = -0.5
                    // and full coverage.
                    const float coverage = std::clamp(0.5f - band, 0.0f, 1.0f);
                    // Only alpha carries the shape. The colour stays white even where alpha is 0,
                    // so the tint alone decides the colour of the soft edges.
                    px[y * w + x] = (uint32_t(std::lround(coverage * 255.0f)) << 24) | 0x00FFFFFFu;
                }
            }
        },
        kCellRadius);
    return s;
}

// The hint's second part of a pattern (a fish's fin, the second of two sets):
// diagonal stripes, so it reads apart from the first without its colour.
SpriteRef HatchSprite() {
    static const SpriteRef s = Sprite::Custom("board:hint-hatch", [](uint32_t* px, int w, int h) {
        // Sizes follow the shorter side, so the pattern scales with the image: at 100 pixels the
        // period is 20 and the stroke 4.8. The floor of 4 pixels keeps the stripes apart on tiny
        // images.
        const float period = std::max(4.0f, float(std::min(w, h)) / 5.0f), stroke = period * 0.24f;
        const float corner = float(std::min(w, h)) * 0.12f;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
                // Distance to the nearest stripe along the diagonal, measured across it.
                const float along = std::fmod(fx + fy, period);
                // The stripe's middle is at half a period. A step in x + y is longer than the
                // distance across the stripe by the square root of 2, hence the factor 0.7071.
                // With period 20, along = 10 gives 0 and full coverage, while along = 0 gives
                // about 7.07 and none.
                const float across = std::fabs(along - period * 0.5f) * 0.7071f;
                float coverage = std::clamp(stroke * 0.5f - across + 0.5f, 0.0f, 1.0f);
                // The rounded corners of the cell's fill.
                const float qx = std::max(0.0f, std::fabs(fx - w * 0.5f) - (w * 0.5f - corner));
                const float qy = std::max(0.0f, std::fabs(fy - h * 0.5f) - (h * 0.5f - corner));
                // The product trims the stripes to the rounded shape: away from the corners the
                // second factor is 1 and leaves them as they are.
                coverage *= std::clamp(corner - std::sqrt(qx * qx + qy * qy) + 0.5f, 0.0f, 1.0f);
                px[y * w + x] = (uint32_t(std::lround(coverage * 255.0f)) << 24) | 0x00FFFFFFu;
            }
        }
    });
    return s;
}

// The conflict's corner mark: a triangle pointing down, a shape no other mark
// of the board has, so a conflict reads without its colour.
SpriteRef ConflictMarkSprite() {
    static const SpriteRef s = Sprite::Custom("board:conflict-mark", [](uint32_t* px, int w, int h) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Coverage from the distance to the slanted sides (v: depth from the top edge).
                const float v = (float(y) + 0.5f) / float(h);
                // Half the triangle's width at this depth: nearly w / 2 in the top row, shrinking
                // to almost nothing in the bottom one.
                const float half = (1.0f - v) * float(w) * 0.5f;
                // The smaller of the sideways gap to the slanted side and the depth below the top
                // edge; it turns negative outside the triangle, where the coverage fades to 0.
                const float d = std::min(half - std::fabs(float(x) + 0.5f - float(w) * 0.5f), float(y) + 0.5f);
                const float coverage = std::clamp(d + 0.5f, 0.0f, 1.0f);
                px[y * w + x] = (uint32_t(std::lround(coverage * 255.0f)) << 24) | 0x00FFFFFFu;
            }
        }
    });
    return s;
}

// Colours of things no style role covers.
constexpr Color kGridLine = Color::Bytes(0, 0, 0, 22);
constexpr Color kFrame = Color::Bytes(0, 40, 52, 46);
constexpr Color kBoardShadow = Color::Bytes(0, 20, 30, 70);
// A red wash: light on light boards, dark on dark ones, so digits stay readable.
constexpr Color kErrorTint = Contrast::ErrorWash;
constexpr Color kClearTint = Color::Bytes(252, 230, 230);  // opaque: no seams between slices

// Offset of slot i (0..8, row-major) in a 3 x 3 layout of pitch `pitch`.
Vec2 Slot(int i, float pitch) { return {float(i % 3 - 1) * pitch, float(1 - i / 3) * pitch}; }

// The order of the AddChild calls is the drawing order: washes and hint shapes first, then the
// error mark, selection frame and small marks, and the two large digits on top. Moving a block
// changes what covers what.
SceneObject* BuildCell(SceneObject* parent) {
    SceneObject* cell = parent->AddChild("Cell");
    cell->size = {kCellSize, kCellSize};

    const Vec2 inner{kCellSize - 8, kCellSize - 8};

    // The backdrop nearly fills the cell, so a highlighted row reads as one soft band.
    SceneObject* high = cell->AddChild("HighLight");
    high->size = {kCellSize - 4, kCellSize - 4};
    // Hidden by zero alpha while its object stays active, unlike the hint and selection parts,
    // which are switched off as objects.
    Image* highImage = AddImage(high, BackdropSprite(), StyleColors::HighLightColor.WithAlpha(0));

    // The next-step hint's mark of the cells it speaks of, coloured when shown.
    SceneObject* hintMark = cell->AddChild("HintMark");
    hintMark->size = high->size;
    Image* hintImage = AddImage(hintMark, BackdropSprite(), StyleColors::NumColor.WithAlpha(0));
    hintMark->SetActive(false);
    // The hatch, ring, target and candidates are not among the pointers given to NumButton below,
    // so their child names are what identifies them; keep the names when changing this part.
    SceneObject* hintHatch = cell->AddChild("HintHatch");
    hintHatch->size = high->size;
    AddImage(hintHatch, HatchSprite(), StyleColors::ZoneColor);
    hintHatch->SetActive(false);
    // Its outline of a cell losing candidates, its disc on the target (with
    // the digit), and the candidates it draws, each with a stroke to strike it.
    SceneObject* hintRing = cell->AddChild("HintRing");
    hintRing->size = {kCellSize - 6, kCellSize - 6};
    AddImage(hintRing, FrameOutlineSprite(), StyleColors::NumColor);
    hintRing->SetActive(false);
    SceneObject* hintTarget = cell->AddChild("HintTarget");
    hintTarget->size = {kCellSize * 0.78f, kCellSize * 0.78f};
    AddImage(hintTarget, sprites::Circle(), StyleColors::DefaultNumColor);
    SceneObject* targetDigit = hintTarget->AddChild("Digit");
    targetDigit->fillParent = true;
    targetDigit->size = {0, 0};
    AddText(targetDigit, "", 60, StyleColors::ZoneColor, Font::Bold());
    hintTarget->SetActive(false);
    // About 31.7 units, so the three columns span some 95 of the cell's 109 and stay clear of the
    // ring's edge.
    const float candPitch = kCellSize * 0.29f;
    SceneObject* hintCands = cell->AddChild("HintCands");
    hintCands->fillParent = true;
    hintCands->size = {0, 0};
    for (int d = 1; d <= 9; ++d) {
        SceneObject* cand = hintCands->AddChild(std::to_string(d));
        cand->size = {candPitch, candPitch};
        // Digit d sits in slot d - 1: 1 at the top left, 5 in the centre, 9 at the bottom right.
        cand->position = Slot(d - 1, candPitch);
        AddText(cand, std::to_string(d), 36, StyleColors::ZoneColor, Font::Bold());
        SceneObject* strike = cand->AddChild("Strike");
        strike->size = {candPitch * 0.95f, 7};
        AddImage(strike, sprites::Circle(), StyleColors::NumColor);
        strike->SetActive(false);
        // The group, each candidate and each strike start switched off separately, so showing a
        // struck candidate means switching on all three.
        cand->SetActive(false);
    }
    hintCands->SetActive(false);

    // The error marker sits under the digits: a soft red wash and a corner
    // mark whose shape says it without the colour.
    Image* errorMark = nullptr;
    SceneObject* error = cell->AddChild("ErrorTxt");
    error->size = {30, 30};
    // About 34.7 units right of and above the centre, which puts the mark in the cell's top right
    // corner.
    error->position = {kCellSize * 0.5f - 20, kCellSize * 0.5f - 20};
    {
        SceneObject* tint = error->AddChild("Tint");
        tint->size = {kCellSize - 4, kCellSize - 4};
        // Cancels the parent's offset, so the wash is centred on the cell although it hangs under
        // the corner marker and is shown and hidden with it.
        tint->position = error->position * -1.0f;
        AddImage(tint, BackdropSprite(), kErrorTint);
        SceneObject* mark = error->AddChild("Mark");
        mark->size = {26, 22};
        errorMark = AddImage(mark, ConflictMarkSprite(), StyleColors::DefaultNumColor);
    }
    Text* errorText = AddText(error, "", 26, StyleColors::DefaultNumColor, Font::Bold());
    error->SetActive(false);

    SceneObject* select = cell->AddChild("SelectTag");
    select->size = inner;
    AddImage(select, FrameOutlineSprite(), StyleColors::NumColor);
    select->SetActive(false);

    const float markPitch = kCellSize * 0.31f;
    // Built before the marks so that a mark's digit draws above the disc; at 0.98 of the pitch the
    // disc stays just inside one mark's slot.
    SceneObject* tagOn = cell->AddChild("TagOn");
    tagOn->size = {markPitch * 0.98f, markPitch * 0.98f};
    AddImage(tagOn, sprites::Circle(), StyleColors::HighLightColor);
    tagOn->SetActive(false);

    SceneObject* tags = cell->AddChild("Tags");
    tags->fillParent = true;
    tags->size = {0, 0};
    std::array<Text*, 9> tagTexts{};
    for (int d = 1; d <= 9; ++d) {
        SceneObject* mark = tags->AddChild(std::to_string(d));
        mark->size = {markPitch, markPitch};
        mark->position = Slot(d - 1, markPitch);
        Text* t = AddText(mark, std::to_string(d), 34, StyleColors::TagColor(), Font::Bold());
        // Disables the text component, not its object, so a mark is shown through the pointer in
        // tagTexts, where index 0 holds digit 1.
        t->SetEnabled(false);
        tagTexts[size_t(d - 1)] = t;
    }

    SceneObject* num = cell->AddChild("NumTxt");
    num->fillParent = true;
    num->size = {0, 0};
    Text* numText = AddText(num, "", NumButton::pointSize, StyleColors::NumColor, Font::Default());

    SceneObject* given = cell->AddChild("DefaultTxt");
    given->fillParent = true;
    given->size = {0, 0};
    Text* givenText = AddText(given, "", NumButton::fontSize, StyleColors::DefaultNumColor, Font::Default());

    // Added once the parts exist; the pointers set here refer to objects and components under this
    // same cell.
    auto* view = cell->Add<NumButton>();
    view->numText = numText;
    view->defaultText = givenText;
    view->highLight = highImage;
    view->hintMark = hintImage;
    view->selectTag = select;
    view->errorTxt = error;
    view->errorText = errorText;
    view->errorMark = errorMark;
    view->tagOn = tagOn;
    view->tags = tags;
    view->tagTexts = tagTexts;
    return cell;
}

}  // namespace

// Returns the builder itself: calling the template with a parent adds one new cell under it.
Template CellTemplate() { return BuildCell; }

SudokuGrid* BuildSudokuGrid(SceneObject* sudokuPanel, Vec2 position) {
    SceneObject* boardObj = sudokuPanel->AddChild("SudokuGrid");
    boardObj->size = {kBoardSize, kBoardSize};
    boardObj->position = position;

    SceneObject* shadow = boardObj->AddChild("Shadow");
    shadow->size = {kBoardSize + 52, kBoardSize + 52};
    shadow->position = {0, -12};
    Image* shadowImg = AddImage(shadow, BoardShadowSprite(), kBoardShadow);

    SceneObject* frame = boardObj->AddChild("Frame");
    frame->size = {kBoardSize, kBoardSize};
    AddImage(frame, FrameSprite(), kFrame);

    // The component is added before the zones exist; its zones, griddings and bases are complete
    // only after the loop below.
    auto* grid = boardObj->Add<SudokuGrid>();
    grid->cellTemplate = CellTemplate();
    grid->sudokuGridShadow = shadowImg;

    // The pitch is 328 + 8 = 336, so an outer zone ends at 336 + 164 = 500 from the centre,
    // leaving the frame pad of 10 before the board's edge at 510.
    const float zonePitch = kZoneSize + kZoneGap;
    for (int z = 0; z < 9; ++z) {
        SceneObject* zone = boardObj->AddChild("Zone" + std::to_string(z));
        zone->size = {kZoneSize, kZoneSize};
        zone->position = Slot(z, zonePitch);
        AddImage(zone, ZoneSprite(), StyleColors::ZoneColor);

        // Thin lines between the cells of the zone.
        SceneObject* gridding = zone->AddChild("gridding");
        gridding->fillParent = true;
        gridding->size = {0, 0};
        constexpr float kLine = 3;
        const float inset = 12;
        for (int i = 0; i < 2; ++i) {
            // Gives -54.7 and +54.7, the borders between the three cells of a zone that reaches
            // from -164 to 164.
            const float at = (float(i) - 0.5f) * kCellSize;
            SceneObject* v = gridding->AddChild("V" + std::to_string(i));
            v->size = {kLine, kZoneSize - 2 * inset};
            v->position = {at, 0};
            AddImage(v, nullptr, kGridLine);
            SceneObject* h = gridding->AddChild("H" + std::to_string(i));
            h->size = {kZoneSize - 2 * inset, kLine};
            h->position = {0, at};
            AddImage(h, nullptr, kGridLine);
        }

        // Added after the lines, so whatever is placed under the base draws above them. It has no
        // image of its own.
        SceneObject* base = zone->AddChild("base");
        base->size = {kZoneSize, kZoneSize};
        grid->zones[size_t(z)] = zone;
        grid->griddings[size_t(z)] = gridding;
        grid->bases[size_t(z)] = base;
    }
    return grid;
}

LPGrid* BuildLongPressPicker(SceneObject* sudokuPanel, SudokuGrid* board) {
    SceneObject* parent = sudokuPanel->AddChild("LPParent");
    parent->size = {0, 0};

    SceneObject* pickerObj = parent->AddChild("LPGrid");
    pickerObj->size = {kPickerSize, kPickerSize};
    // Zero scale hides the picker while its object stays active, so showing it is a matter of
    // scale, not of SetActive.
    pickerObj->scale = {0, 0};  // hidden until the first long press

    SceneObject* base = pickerObj->AddChild("Base");
    base->fillParent = true;
    base->size = {0, 0};
    Image* backdrop = AddImage(base, PickerSprite(), StyleColors::NumColor);
    auto* shadow = base->Add<Shadow>();
    shadow->effectColor = Color::Bytes(0, 20, 30, 90);
    shadow->effectDistance = {0, -10};
    shadow->blur = 22;

    for (int d = 1; d <= 9; ++d) {
        SceneObject* digit = pickerObj->AddChild(std::to_string(d));
        digit->size = {kPickerKey, kPickerKey};
        // The nine keys cover 390 of the picker's 414 units, leaving a margin of 12 on each side.
        digit->position = Slot(d - 1, kPickerKey);
        AddText(digit, std::to_string(d), 62, StyleColors::ZoneColor, Font::Bold());
        digit->Add<LPNumButton>();
    }

    auto* picker = pickerObj->Add<LPGrid>();
    picker->base = backdrop;
    // A null board is accepted: the picker is then built unlinked and reachable through the
    // returned pointer.
    if (board) board->lpgrid = picker;
    return picker;
}

SceneObject* BuildClearField(SceneObject* parent, Vec2 size) {
    SceneObject* field = parent->AddChild("ClearField");
    field->size = size;
    AddImage(field, PickerSprite(), kClearTint, true);

    SceneObject* icon = field->AddChild("Icon");
    icon->size = {size.x, size.y};
    // The glyph has a fixed size of 96 whatever `size` is, so a much smaller field needs a smaller
    // number here.
    AddText(icon, icons::Backspace, 96, Color::Bytes(200, 70, 70), Font::Icons());

    field->Add<ClearNumField>();
    return field;
}

}  // namespace tess
