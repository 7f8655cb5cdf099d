/*
 * Builds the board's 81 cells under their nine zone bases and keeps what they show in step with
 * the game model. Changes arrive through one subscription taken in InitUI. OnModelChange then
 * redraws the cells, conflict markers, digit highlights and pad from the model. Selection runs the
 * other way: SetTheSelectNum moves the frame and the row, column and zone highlights, then tells
 * the pad which digits and marks the cell allows. The same class places the long-press picker over
 * a held cell and closes it. InitUI has to run first, since until then there are neither cells nor
 * a model.
 */
#include "board/SudokuGrid.h"

#include <algorithm>

#include "board/DoubleNumMenu.h"
#include "board/LPGrid.h"
#include "board/NumButton.h"
#include "board/UndoRedo.h"
#include "engine/Rules.h"
#include "state/SaveLoad.h"
#include "state/MenuStack.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "platform/Widgets.h"

namespace tess {

namespace {
constexpr float kPressedZoneScale = 0.955f;
constexpr float kZoneAnimTime = 0.2f;
}  // namespace

// ---- start -------------------------------------------------------------------

void SudokuGrid::OnCreate() {
    numBtn = {};
    // A missing scene link is only logged; later uses test the pointer and leave out that part.
    if (!menu) Log::Error("SudokuGrid: no menu stack");
    if (!doubleNumMenu) Log::Error("SudokuGrid: no number pad");
}

void SudokuGrid::OnStart() {
    SetGriddingOn(SaveLoad::LoadBool(SaveLoad::GriddingKey, true));
    if (!unredo) Log::Error("SudokuGrid: no undo store on GameMaster");
}

void SudokuGrid::SetGriddingOn(bool on) {
    for (SceneObject* g : griddings)
        if (g) g->SetActive(on);
}

// ---- building and showing ----------------------------------------------------

void SudokuGrid::InitUI(GameModel& game, bool firstGame) {
    // The model is stored before subscribing because OnModelChange returns at once while it is
    // null.
    model = &game;
    subscription_ = game.Subscribe([this](const ModelChange& c) { OnModelChange(c); });
    if (unredo) unredo->Follow(game);
    // The empty marker is static, shared by the cells, so it is chosen before the loop asks them
    // to show themselves.
    NumButton::num0Txt = SaveLoad::LoadBool(SaveLoad::GriddingKey, true) ? "" : ".";
    for (int z = 0; z < 9; ++z) {
        SceneObject* base = bases[size_t(z)];
        if (!base || !cellTemplate) {
            Log::Error("SudokuGrid: zone " + std::to_string(z) + " has no base or there is no cell template");
            // A skipped zone leaves nine null entries in numBtn, which is why the loops over the
            // cells test each pointer.
            continue;
        }
        // The base lays its nine cells out three by three in creation order.
        const Vec2 cell{base->size.x / 3, base->size.y / 3};
        for (int k = 0; k < 9; ++k) {
            // z counts zones and k the cells within one, both row by row. For z = 5, k = 7: r = 3
            // * 1 + 2 = 5 and c = 3 * 2 + 1 = 7, so the object is "Cell57" and sits in the middle
            // of the base's bottom row, one cell height below its centre.
            const int r = 3 * (z / 3) + k / 3;
            const int c = 3 * (z % 3) + k % 3;
            SceneObject* obj = Instantiate(cellTemplate, base);
            if (!obj) continue;
            obj->SetName("Cell" + std::to_string(r) + std::to_string(c));
            obj->position = {float(k % 3 - 1) * cell.x, float(1 - k / 3) * cell.y};
            NumButton* nb = obj->Get<NumButton>();
            if (!nb) continue;
            nb->Row = r;
            nb->Column = c;
            nb->sudokugrid = this;
            numBtn[size_t(r)][size_t(c)] = nb;
            nb->ShowEditable();
        }
    }
    if (firstGame) EnterScene();
}

// Zones grow from nothing to the scale they have at the call, so they must be at rest by then. The
// random delay of 0 to 0.5 s makes them appear unevenly.
void SudokuGrid::EnterScene() {
    for (SceneObject* zone : zones) {
        if (!zone) continue;
        Tween::Scale(zone, zone->scale, scaleTime)
            .From(Vec2{0, 0})
            .SetEase(Ease::OutExpo)
            .SetDelay(Random::Range(0.0f, 10.0f) / 20.0f);
    }
    if (!sudokuGridShadow) return;
    Tween::Fade(sudokuGridShadow, sudokuGridShadow->color.a, 1).From(0.0f).SetDelay(0.3f);
    SceneObject* shadow = sudokuGridShadow->Object();
    Tween::Scale(shadow, shadow->scale, 0.8f).From(Vec2{0.8f, 0.8f}).SetEase(Ease::OutExpo).SetDelay(0.2f);
}

// Changing the flag redraws nothing by itself, so the cells are refreshed once the time is up.
void SudokuGrid::HoldMarks(float seconds) {
    marksShown_ = false;
    Invoke("ShowAllTag", seconds, [this] {
        marksShown_ = true;
        for (int i = 0; i < 81; ++i)
            if (NumButton* nb = CellAt(i)) nb->Refresh();
    });
}

// The cells the model changed are drawn anew, the conflict markers they can
// touch follow the digits, and the pad shows the selected cell's marks.
void SudokuGrid::OnModelChange(const ModelChange& change) {
    if (!model) return;
    // Only a load decides anew which cells are givens. This comes before the refresh below, so
    // digits and marks are drawn on cells already in the right state.
    if (change.cause == ModelChange::Cause::Load)
        for (int i = 0; i < 81; ++i)
            if (NumButton* nb = CellAt(i)) {
                if (model->IsGiven(i / 9, i % 9)) nb->ShowGiven(model->Digit(i / 9, i % 9));
                else nb->ShowEditable();
            }
    for (int cell : change.cells)
        if (NumButton* nb = CellAt(cell)) nb->Refresh();
    const std::bitset<81> reach = change.Reach();
    for (int i = 0; i < 81; ++i)
        if (NumButton* nb = reach[size_t(i)] ? CellAt(i) : nullptr) nb->ShowConflict(model->IsConflict(i / 9, i % 9));
    if (change.cause == ModelChange::Cause::Move && change.move && !change.won) {
        // front() needs a move with at least one cell change; the first is taken as the cell the
        // player acted on. Entering 7 lights the 7s in place of the row, column and zone. Clearing
        // a cell has digitAfter 0 and leaves the highlights alone.
        const CellChange& first = change.move->changes.front();
        if (first.digitAfter != 0) {
            // A digit entered: every cell holding it is highlighted.
            Log::Debug("Push");
            DisTagHightLight();
            HighLights(first.digitAfter);
        } else if (change.move->kind == MoveKind::ToggleMark && first.digitBefore != 0) {
            DisTagHightLight();  // a mark replaced the digit: its marks' highlights go
        }
    }
    if (theSelectNum && doubleNumMenu) ShowPadFor(theSelectNum);
    if (doubleNumMenu) doubleNumMenu->ShowDigitsLeft(model->Board());
}

// A cell without marks passes nullopt rather than an empty set of flags. Callers check
// doubleNumMenu first.
void SudokuGrid::ShowPadFor(const NumButton* cell) {
    doubleNumMenu->ShowAbleTag(cell->IsTag() ? std::optional<TagFlags>(cell->TagArr()) : std::nullopt);
}

// ---- selection -----------------------------------------------------------------

void SudokuGrid::SetTheSelectNum(NumButton* value) {
    // Selecting the same cell again changes nothing, so digit highlights shown since then survive.
    if (value == theSelectNum) return;
    if (!value) {
        DisHighLights();
        if (doubleNumMenu) doubleNumMenu->ClearSelect();
        if (theSelectNum) theSelectNum->DisSelect();
        theSelectNum = nullptr;
        return;
    }
    if (theSelectNum) theSelectNum->DisSelect();
    if (doubleNumMenu) doubleNumMenu->ClearSelect();
    theSelectNum = value;
    // Clearing first also removes pencil mark highlights, which the row and column version of
    // HighLights does not touch.
    DisHighLights();
    HighLights(value->Row, value->Column);
    value->Select();
    if (doubleNumMenu) {
        doubleNumMenu->ShowAbleNum(AbleNum(value->Row, value->Column));
        ShowPadFor(value);
    }
}

void SudokuGrid::ClearSelect() { SetTheSelectNum(nullptr); }

// With no cell selected, SetTheSelectNum(nullptr) would return early and leave a digit's
// highlights on, hence the second branch.
void SudokuGrid::EndPlay() {
    if (theSelectNum) SetTheSelectNum(nullptr);
    else DisHighLights();  // a digit's highlights without a selected cell
}

// ---- highlighting -----------------------------------------------------------------

void SudokuGrid::HighLights(int r, int c) {
    // A cell lights 21 squares, itself included: 9 in its row, 8 more in its column and 4 more in
    // its zone.
    const int zone = Rules::ZoneOf(r, c);
    for (auto& row : numBtn) {
        for (NumButton* nb : row) {
            if (!nb) continue;
            const bool want = nb->Row == r || nb->Column == c || Rules::ZoneOf(nb->Row, nb->Column) == zone;
            if (nb->IsHighLight() != want) nb->SetIsHighLight(want);
        }
    }
}

// num should be 1 to 9, as 0 would match the empty cells. Cells that do not hold it lose their
// highlight, so no clearing is needed beforehand.
void SudokuGrid::HighLights(int num) {
    for (auto& row : numBtn) {
        for (NumButton* nb : row) {
            if (!nb) continue;
            nb->HightLightTag(num);
            // Only the cells that change start a fade.
            const bool want = model && model->Digit(nb->Row, nb->Column) == num;
            if (nb->IsHighLight() != want) nb->SetIsHighLight(want);
        }
    }
}

void SudokuGrid::DisHighLights() {
    for (auto& row : numBtn) {
        for (NumButton* nb : row) {
            if (!nb) continue;
            nb->DisHightLightTag();
            if (nb->IsHighLight()) nb->SetIsHighLight(false);
        }
    }
}

void SudokuGrid::DisTagHightLight() {
    for (auto& row : numBtn)
        for (NumButton* nb : row)
            if (nb) nb->DisHightLightTag();
}

// ---- moves ------------------------------------------------------------------------

TagFlags SudokuGrid::AbleNum(int r, int c) const { return ToFlags(model ? model->Candidates(r, c) : kAllMarks); }

void SudokuGrid::AutoMarkAll() {
    if (model) model->FillCandidates();
}

// ---- sounds and style support ------------------------------------------------------------

void SudokuGrid::PlaySelectNumSound() {
    if (menu) menu->SelectNumSound();
}

void SudokuGrid::PlaySendNumSound() {
    if (menu) menu->SendNumSound();
}

namespace {
// Keeps a null for a missing cell or part, so entry i is always row i / 9, column i % 9 and the
// lists line up. T is named at the call because it cannot be deduced from a lambda.
template <class T>
std::vector<T*> Collect(const std::array<std::array<NumButton*, 9>, 9>& cells, T* (*pick)(NumButton*)) {
    std::vector<T*> out;
    out.reserve(81);
    for (auto& row : cells)
        for (NumButton* nb : row) out.push_back(nb ? pick(nb) : nullptr);
    return out;
}
}  // namespace

std::vector<Text*> SudokuGrid::DefaultText() const {
    return Collect<Text>(numBtn, [](NumButton* nb) { return nb->defaultText; });
}

std::vector<Text*> SudokuGrid::NumText() const {
    return Collect<Text>(numBtn, [](NumButton* nb) { return nb->numText; });
}

std::vector<Image*> SudokuGrid::SelectTag() const {
    return Collect<Image>(numBtn, [](NumButton* nb) -> Image* {
        SceneObject* s = nb->SelectTag();
        return s ? s->Get<Image>() : nullptr;
    });
}

std::vector<Image*> SudokuGrid::HighLight() const {
    return Collect<Image>(numBtn, [](NumButton* nb) { return nb->HighLight(); });
}

// ---- the long-press picker ------------------------------------------------------------

void SudokuGrid::LongPress(NumButton* nbt, int r, int c) {
    if (!nbt || !lpgrid) return;
    if (SceneObject* zone = nbt->Zone()) Tween::Scale(zone, kPressedZoneScale, kZoneAnimTime);
    if (menu && menu->clearNumField) menu->DrawMenu(menu->clearNumField);
    // PlacePicker reads the row and column set here, and the positions it works out are in place
    // before InitData is called.
    lpgrid->numBtn = nbt;
    lpgrid->row = r;
    lpgrid->column = c;
    PlacePicker(true);
    lpgrid->InitData();
}

// The picker's keys are a thumb's size, larger than cells: where it would
// stick out of the board it opens inward and slides back over the cell when
// it closes.
void SudokuGrid::PlacePicker(bool opening) {
    // When the board moves, a picker without a held cell has nothing to follow and stays put.
    if (!lpgrid || (!opening && !lpgrid->numBtn) || lpgrid->row < 0 || lpgrid->row > 8 || lpgrid->column < 0 || lpgrid->column > 8) return;
    NumButton* at = numBtn[size_t(lpgrid->row)][size_t(lpgrid->column)];
    if (!at) return;
    const Vec2 cell = at->Object()->WorldPosition();
    const Rect bounds = Object()->WorldRect();
    // World units per canvas unit. A board 900 wide drawn 450 wide gives 0.5, so a picker 300 wide
    // has a half width of 75. A board without width falls back to 1 instead of dividing by zero.
    const float perUnit = Object()->size.x > 0 ? bounds.size.x / Object()->size.x : 1.0f;
    const Vec2 half = lpgrid->Object()->size * (0.5f * perUnit);
    Vec2 target = cell;
    // On that board, centred at 0, a cell in column 0 lies at -200 and the target is held at -150.
    // The test keeps the clamp's lower bound below its upper one; a picker as large as the board
    // stays centred on the cell.
    if (bounds.size.x > 2 * half.x)
        target.x = std::clamp(cell.x, bounds.centre.x - bounds.size.x / 2 + half.x, bounds.centre.x + bounds.size.x / 2 - half.x);
    if (bounds.size.y > 2 * half.y)
        target.y = std::clamp(cell.y, bounds.centre.y - bounds.size.y / 2 + half.y, bounds.centre.y + bounds.size.y / 2 - half.y);
    lpgrid->startPos = cell;
    lpgrid->targetPos = target;
    lpgrid->isEdge = target.x != cell.x || target.y != cell.y;
    // Opening, it grows from the cell; open already (the board moved), it stands where it belongs.
    if (!opening) Tween::Stop("LPGridMoveIn");
    lpgrid->Object()->SetWorldPosition(opening ? cell : target);
}

// Undoes what LongPress began. The zone goes back to scale 1 from wherever its shrinking had got
// to.
void SudokuGrid::LongPressUp(SceneObject* zone) {
    if (zone) Tween::Scale(zone, 1.0f, kZoneAnimTime);
    if (menu && menu->clearNumField) menu->DisDrawMenu(menu->clearNumField);
    if (lpgrid) lpgrid->SetDestroy();
}

}  // namespace tess
