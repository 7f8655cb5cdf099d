#include "board/SudokuGrid.h"

#include "board/DoubleNumMenu.h"
#include "board/LPGrid.h"
#include "board/NumButton.h"
#include "board/UndoRedo.h"
#include "engine/Rules.h"
// The one two-way pair of folders, board <-> game: the board hands each digit
// to the controller, which owns the grid, the win and the game count, and the
// controller fills and clears the board.
#include "game/GameController.h"
#include "state/SaveLoad.h"
#include "state/MenuStack.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "platform/Widgets.h"

namespace tess {

namespace {
constexpr float kPressedZoneScale = 0.955f;
constexpr float kZoneAnimTime = 0.2f;
const Grid kEmptyGrid{};
}  // namespace

// ---- start -------------------------------------------------------------------

void SudokuGrid::OnCreate() {
    numBtn = {};
    Scene* scene = Object()->GetScene();
    SceneObject* menuObj = scene ? scene->Find("Game/SudokuPanel/NewMenu") : nullptr;
    menu = menuObj ? menuObj->Get<MenuStack>() : nullptr;
    if (!menu) {
        Log::Error("SudokuGrid: no menu at Game/SudokuPanel/NewMenu");
        return;
    }
    doubleNumMenu = menu->DoubleNumMenu ? menu->DoubleNumMenu->Get<tess::DoubleNumMenu>() : nullptr;
    if (doubleNumMenu) doubleNumMenu->sudokuGrid = this;
}

void SudokuGrid::OnStart() {
    SetGriddingOn(SaveLoad::LoadBool(SaveLoad::GriddingKey, true));
    Scene* scene = Object()->GetScene();
    SceneObject* master = scene ? scene->Find("GameMaster") : nullptr;
    unredo = master ? master->Get<UndoRedo>() : nullptr;
    if (!unredo) {
        Log::Error("SudokuGrid: no undo store on GameMaster");
        return;
    }
    unredo->doubleNumMenu = doubleNumMenu;
    // Both stacks are empty now: the pad's undo and redo start not interactable.
    unredo->UpdateBtnImg();
}

const Grid& SudokuGrid::DrawArr() const { return game ? game->DrawArr : kEmptyGrid; }
bool SudokuGrid::IsWon() const { return game && game->isWin; }

void SudokuGrid::SetGriddingOn(bool on) {
    for (SceneObject* zone : zones)
        if (SceneObject* g = zone ? zone->Child("gridding") : nullptr) g->SetActive(on);
}

// ---- building and showing ----------------------------------------------------

void SudokuGrid::InitUI() {
    NumButton::num0Txt = SaveLoad::LoadBool(SaveLoad::GriddingKey, true) ? "" : ".";
    for (int z = 0; z < 9; ++z) {
        SceneObject* base = zones[size_t(z)] ? zones[size_t(z)]->Child("base") : nullptr;
        if (!base || !cellTemplate) {
            Log::Error("SudokuGrid: zone " + std::to_string(z) + " has no base or there is no cell template");
            continue;
        }
        // The base lays its nine cells out three by three in creation order.
        const Vec2 cell{base->size.x / 3, base->size.y / 3};
        for (int k = 0; k < 9; ++k) {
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
        }
    }
    if (GameController::gameNum == 0) EnterScene();
}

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

void SudokuGrid::ExitScene() {
    for (SceneObject* zone : zones) {
        if (!zone) continue;
        Tween::Scale(zone, Vec2{0, 0}, scaleTime).SetEase(Ease::OutExpo).SetDelay(float(Random::Range(0, 10)) / 20.0f);
    }
    if (!sudokuGridShadow) return;
    Tween::Fade(sudokuGridShadow, 0, 0.5f);
    Tween::Scale(sudokuGridShadow->Object(), Vec2{0, 0}, 0.5f).SetEase(Ease::OutExpo).SetDelay(0.5f);
}

void SudokuGrid::ShowSudoku(const Grid& sudoku) {
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (NumButton* nb = numBtn[size_t(r)][size_t(c)]) nb->DrawNum(sudoku[size_t(r)][size_t(c)]);
}

void SudokuGrid::ShowDrawSudoku(const Grid& sudoku, const Grid& drawSudoku) {
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            NumButton* nb = numBtn[size_t(r)][size_t(c)];
            if (!nb) continue;
            const int given = sudoku[size_t(r)][size_t(c)];
            const int saved = drawSudoku[size_t(r)][size_t(c)];
            nb->DrawNum(given);
            if (saved == given) continue;
            if (saved == 0) Log::Error("存档错误");
            nb->LoadNum(saved);
        }
    }
    // The conflicts the board showed before the app closed.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) CheckEveryNum(r, c);
}

void SudokuGrid::ShowAllTag(const Grid& drawSudoku) {
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (NumButton* nb = numBtn[size_t(r)][size_t(c)]; nb && drawSudoku[size_t(r)][size_t(c)] == 0)
                nb->LoadTagData();
}

void SudokuGrid::RestartGrid(const Grid& arr) {
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            NumButton* nb = numBtn[size_t(r)][size_t(c)];
            if (!nb) continue;
            if (arr[size_t(r)][size_t(c)] != 0) nb->SetIsError(false);
            else nb->RestartNum();
        }
    }
}

void SudokuGrid::ClearAllTagData() {
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (NumButton* nb = numBtn[size_t(r)][size_t(c)]) {
                nb->ClearTagData();
            } else {
                // No cells yet: the saved marks must still go.
                const std::string key = SaveLoad::TagKeyOf(SaveLoad::TagKey, r, c);
                if (SaveLoad::IsHasKey(key)) PreferenceStore::DeleteKey(key);
            }
        }
    }
}

void SudokuGrid::ClearAllTagData(const Grid& drawSudoku) {
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (NumButton* nb = numBtn[size_t(r)][size_t(c)]; nb && drawSudoku[size_t(r)][size_t(c)] == 0)
                nb->ClearTagData();
}

// ---- selection -----------------------------------------------------------------

void SudokuGrid::SetTheSelectNum(NumButton* value) {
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
    DisHighLights();
    HighLights(value->Row, value->Column);
    value->Select();
    if (doubleNumMenu) {
        doubleNumMenu->ShowAbleNum(AbleNum(0, value->Row, value->Column));
        doubleNumMenu->ShowAbleTag(value->IsTag() ? std::optional<TagFlags>(value->TagArr()) : std::nullopt);
    }
}

void SudokuGrid::ClearSelect() { SetTheSelectNum(nullptr); }

void SudokuGrid::EndPlay() {
    if (theSelectNum) SetTheSelectNum(nullptr);
    else DisHighLights();  // a digit's highlights without a selected cell
}

void SudokuGrid::SelectExpress(NumButton* nbt, bool isSelect) {
    if (!nbt) return;
    if (isSelect) nbt->Select();
    else nbt->DisSelect();
}

// ---- highlighting -----------------------------------------------------------------

void SudokuGrid::HighLights(int r, int c) {
    const int zone = Rules::ZoneOf(r, c);
    for (auto& row : numBtn) {
        for (NumButton* nb : row) {
            if (!nb) continue;
            const bool want = nb->Row == r || nb->Column == c || Rules::ZoneOf(nb->Row, nb->Column) == zone;
            if (nb->IsHighLight() != want) nb->SetIsHighLight(want);
        }
    }
}

void SudokuGrid::HighLights(int num) {
    const Grid& draw = DrawArr();
    for (auto& row : numBtn) {
        for (NumButton* nb : row) {
            if (!nb) continue;
            nb->HightLightTag(num);
            nb->SetIsHighLight(draw[size_t(nb->Row)][size_t(nb->Column)] == num);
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

void SudokuGrid::UpdateHightLight() {
    for (auto& row : numBtn)
        for (NumButton* nb : row)
            if (nb) nb->UpdateHightLightTag();
}

// ---- digits, conflicts, candidates --------------------------------------------------

TagFlags SudokuGrid::AbleNum(int, int r, int c) const { return Rules::Candidates(DrawArr(), r, c); }

bool SudokuGrid::SendNum(int num, int r, int c, bool isUpdateTag) {
    const int old = DrawArr()[size_t(r)][size_t(c)];
    const bool wasWon = IsWon();
    if (game) game->NumChange(num, r, c);
    if (num == old) return true;
    if (!wasWon && IsWon()) {
        // This digit won: the controller has cleared the selection. Nothing
        // more happens on the board: no marks go, no undo step is recorded.
        // Only markers of conflicts with the digit that was here go (a full
        // board with one wrong digit, then the fix).
        if (unredo) unredo->DiscardPending();
        if (NumButton* nb = numBtn[size_t(r)][size_t(c)]) nb->SetIsError(false);
        CheckBefore(old, r, c);
        return true;
    }
    if (isUpdateTag) {
        if (num != 0) UpdateTag(num, r, c);
        if (unredo) unredo->PushUndo();
        Log::Debug("Push");
    }
    if (NumButton* nb = numBtn[size_t(r)][size_t(c)]) nb->SetIsError(false);
    CheckBefore(old, r, c);
    const bool conflict = CheckNum(num, r, c);
    if (num != 0) {
        DisTagHightLight();
        HighLights(num);
    }
    return !conflict;
}

bool SudokuGrid::SendNumWithOutUndoRedo(int num, int r, int c) { return SendNum(num, r, c, false); }

void SudokuGrid::UpdateTag(int num, int r, int c) {
    if (num == 0) return;
    Log::Debug("UpdateTag执行了");
    // Row, then column, then the rest of the zone: the order of the undo records.
    for (const CellPos& p : Rules::RelatedCells(r, c))
        if (NumButton* nb = numBtn[size_t(p.row)][size_t(p.col)]) nb->AutoClearTag(num);
}

bool SudokuGrid::CheckNum(int num, int r, int c) {
    if (num == 0) return false;
    bool found = false;
    for (const CellPos& p : Rules::RelatedCells(r, c)) {
        NumButton* nb = numBtn[size_t(p.row)][size_t(p.col)];
        if (nb && nb->Num() == num) {
            nb->SetIsError(true);
            found = true;
        }
    }
    if (found)
        if (NumButton* self = numBtn[size_t(r)][size_t(c)]) self->SetIsError(true);
    return found;
}

void SudokuGrid::CheckBefore(int num, int r, int c) {
    if (num == 0) return;
    for (const CellPos& p : Rules::RelatedCells(r, c)) {
        NumButton* nb = numBtn[size_t(p.row)][size_t(p.col)];
        if (nb && nb->Num() == num) CheckEveryNum(p.row, p.col);
    }
}

bool SudokuGrid::CheckEveryNum(int r, int c) {
    NumButton* nb = numBtn[size_t(r)][size_t(c)];
    if (!nb) return true;
    nb->SetIsError(false);
    if (nb->Num() == 0) return true;
    for (const CellPos& p : Rules::RelatedCells(r, c)) {
        NumButton* other = numBtn[size_t(p.row)][size_t(p.col)];
        if (other && other->Num() == nb->Num()) {
            nb->SetIsError(true);
            return false;
        }
    }
    return true;
}

void SudokuGrid::AutoMarkAll() {
    const Grid& draw = DrawArr();
    bool recorded = false;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            NumButton* nb = numBtn[size_t(r)][size_t(c)];
            if (!nb || draw[size_t(r)][size_t(c)] != 0) continue;
            const bool wasTag = nb->IsTag();
            const std::optional<TagFlags> arr = AutoMark(r, c);
            if (!wasTag) {
                if (unredo) unredo->SetUndo(nb, 0);
                recorded = true;
            } else if (arr) {
                if (unredo) unredo->SetUndo(nb, nb->TagArr());
                Log::Debug("有改变");
                recorded = true;
            }
            nb->AutoMarkTag(arr);
        }
    }
    if (recorded && unredo) unredo->PushUndo();
    if (theSelectNum && doubleNumMenu)
        doubleNumMenu->ShowAbleTag(theSelectNum->IsTag() ? std::optional<TagFlags>(theSelectNum->TagArr())
                                                        : std::nullopt);
}

std::optional<TagFlags> SudokuGrid::AutoMark(int r, int c) const {
    const TagFlags arr = Rules::Candidates(DrawArr(), r, c);
    const NumButton* nb = numBtn[size_t(r)][size_t(c)];
    if (nb && IsArrayEquality(arr, nb->TagArr())) return std::nullopt;
    return arr;
}

bool SudokuGrid::IsArrayEquality(const TagFlags& a, const TagFlags& b) { return a == b; }

// ---- sounds and style support ------------------------------------------------------------

void SudokuGrid::PlaySelectNumSound() {
    if (menu) menu->SelectNumSound();
}

void SudokuGrid::PlaySendNumSound() {
    if (menu) menu->SendNumSound();
}

namespace {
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
    NumButton* at = numBtn[size_t(r)][size_t(c)];
    if (at) lpgrid->Object()->SetWorldPosition(at->Object()->WorldPosition());
    if (menu && menu->clearNumField) menu->DrawMenu(menu->clearNumField);
    lpgrid->numBtn = nbt;
    if (!lpgrid->selectText && menu && menu->clearNumField)
        if (SceneObject* t = menu->clearNumField->Child("SelectImg/SelectTxt")) lpgrid->selectText = t->Get<Text>();
    // At the first and last column the picker would stick out of the board:
    // it opens one cell inward and slides back over the cell when it closes.
    lpgrid->isEdge = false;
    if (c == 0 || c == 8) {
        NumButton* from = numBtn[size_t(r)][size_t(c)];
        NumButton* to = numBtn[size_t(r)][size_t(c == 0 ? 1 : 7)];
        if (from && to) {
            lpgrid->startPos = from->Object()->WorldPosition();
            lpgrid->targetPos = to->Object()->WorldPosition();
            lpgrid->isEdge = true;
        }
    }
    lpgrid->InitData();
}

void SudokuGrid::LongPressUp(SceneObject* zone) {
    if (zone) Tween::Scale(zone, 1.0f, kZoneAnimTime);
    if (menu && menu->clearNumField) menu->DisDrawMenu(menu->clearNumField);
    if (lpgrid) lpgrid->SetDestroy();
}

void SudokuGrid::PressZone(SceneObject* zone) {
    if (zone) Tween::Scale(zone, kPressedZoneScale, kZoneAnimTime);
}

}  // namespace tess
