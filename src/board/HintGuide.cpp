#include "board/HintGuide.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "board/DoubleNumMenu.h"
#include "board/NumButton.h"
#include "board/SudokuGrid.h"
#include "engine/SudokuCore.h"
#include "platform/Access.h"
#include "platform/Log.h"
#include "platform/Tween.h"
#include "platform/Widgets.h"
#include "state/MenuStack.h"
#include "state/StyleColors.h"
#include "state/UILanguage.h"

namespace tess {

namespace {

constexpr const char* kFadeId = "HintGuideFade";
// Marks under the digits: the cells that prove a step, its pattern, the target.
constexpr float kProofAlpha = 1.0f;     // HighLightColor, as a highlighted cell
constexpr float kPatternAlpha = 0.30f;  // NumColor
constexpr float kTargetAlpha = 0.55f;   // NumColor

const std::string& Say(UITextIndex i) { return UILanguage::GetText(i); }

UITextIndex Offset(UITextIndex base, int by) {
    return static_cast<UITextIndex>(static_cast<int>(base) + by);
}

std::string Fill(std::string text, std::initializer_list<std::pair<const char*, std::string>> values) {
    return UILanguage::Fill(std::move(text), values);
}

// "2, 5 and 8" in the language's words.
std::string List(const std::vector<int>& numbers) {
    std::string out;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) out += Say(i + 1 == numbers.size() ? UITextIndex::HintListLast : UITextIndex::HintListSep);
        out += std::to_string(numbers[i]);
    }
    return out;
}

std::vector<int> Bits(unsigned mask) {
    std::vector<int> out;
    for (int i = 0; i < 9; ++i)
        if (mask & (1u << i)) out.push_back(i + 1);
    return out;
}

// Rows, columns and zones as a player counts them, from 1.
std::string Unit(int u) {
    const UITextIndex word = HintUnit::IsRow(u)   ? UITextIndex::HintRow
                             : HintUnit::IsCol(u) ? UITextIndex::HintColumn
                                                  : UITextIndex::HintZone;
    return Fill(Say(word), {{"{n}", std::to_string(HintUnit::Index(u) + 1)}});
}

std::string Lines(bool rows, unsigned mask) {
    return Fill(Say(rows ? UITextIndex::HintRows : UITextIndex::HintColumns), {{"{n}", List(Bits(mask))}});
}

std::string Name(HintTechnique t) { return Say(Offset(UITextIndex::HintFullHouse, static_cast<int>(t))); }

// Sentences follow each other with a space, except after full-width punctuation.
std::string Join(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    const bool wide = a.size() >= 3 && static_cast<unsigned char>(a[a.size() - 3]) >= 0xE3 &&
                      static_cast<unsigned char>(a[a.size() - 3]) <= 0xEF;
    return a + (wide ? "" : " ") + b;
}

// One elimination in words; `note` follows the technique's name.
std::string Sentence(const HintStep& s, const std::string& note) {
    const std::string t = Name(s.technique) + note, d = std::to_string(s.digit);
    switch (s.technique) {
        case HintTechnique::Pointing:
        case HintTechnique::Claiming:
            return Fill(Say(UITextIndex::HintSayLocked), {{"{t}", t}, {"{d}", d}, {"{u}", Unit(s.unit)}, {"{v}", Unit(s.other)}});
        case HintTechnique::NakedPair:
        case HintTechnique::NakedTriple:
        case HintTechnique::NakedQuad:
            return Fill(Say(UITextIndex::HintSayNakedSubset), {{"{t}", t}, {"{u}", Unit(s.unit)}, {"{d}", List(Bits(s.digits))}});
        case HintTechnique::HiddenPair:
        case HintTechnique::HiddenTriple:
        case HintTechnique::HiddenQuad:
            return Fill(Say(UITextIndex::HintSayHiddenSubset), {{"{t}", t}, {"{u}", Unit(s.unit)}, {"{d}", List(Bits(s.digits))}});
        case HintTechnique::XWing:
        case HintTechnique::Swordfish:
        case HintTechnique::Jellyfish:
            return Fill(Say(UITextIndex::HintSayFish),
                        {{"{t}", t}, {"{d}", d}, {"{u}", Lines(s.baseRows, s.base)}, {"{v}", Lines(!s.baseRows, s.cover)}});
        case HintTechnique::XYWing: return Fill(Say(UITextIndex::HintSayXYWing), {{"{t}", t}, {"{d}", d}});
        case HintTechnique::XYZWing: return Fill(Say(UITextIndex::HintSayXYZWing), {{"{t}", t}, {"{d}", d}});
        default: return Fill(Say(UITextIndex::HintSayChain), {{"{t}", t}, {"{d}", d}});
    }
}

// The largest size at which the text is likely to fit the band: wide (CJK,
// Hangul) characters take about one size in width, others about half of one,
// lines about 1.3 sizes in height, and wrapping at words wastes some room.
int FitSize(const std::string& text, Vec2 box) {
    float halfWidths = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        halfWidths += length >= 3 ? 2.0f : 1.0f;
        i += static_cast<std::size_t>(length);
    }
    for (int size : {40, 36, 33, 30, 27}) {
        const float perLine = box.x * 2.0f / static_cast<float>(size) * 0.9f;
        const float lines = std::ceil(halfWidths / perLine);
        if (lines * static_cast<float>(size) * 1.3f <= box.y) return size;
    }
    return 24;
}

}  // namespace

std::string HintGuide::Explain(const Hint& h, bool marked) {
    const std::string d = std::to_string(h.digit);
    switch (h.kind) {
        case Hint::Kind::None: return {};
        case Hint::Kind::Mistake:
            if (marked) return Fill(Say(UITextIndex::HintMistakeCell), {{"{d}", d}});
            return Fill(Say(UITextIndex::HintMistake), {{"{u}", Unit(h.unit)}});
        case Hint::Kind::Trial: return Fill(Say(UITextIndex::HintTrial), {{"{d}", d}});
        case Hint::Kind::Place: break;
    }
    const std::string t = Name(h.single);
    if (h.steps.empty()) {
        switch (h.single) {
            case HintTechnique::FullHouse:
                return Fill(Say(UITextIndex::HintSayFullHouse), {{"{t}", t}, {"{u}", Unit(h.unit)}, {"{d}", d}});
            case HintTechnique::HiddenSingle:
                return Fill(Say(UITextIndex::HintSayHiddenSingle), {{"{t}", t}, {"{u}", Unit(h.unit)}, {"{d}", d}});
            default: return Fill(Say(UITextIndex::HintSayNakedSingle), {{"{t}", t}, {"{d}", d}});
        }
    }
    // The note on candidates goes with the first technique named.
    const std::string note = h.needsCandidates ? Say(UITextIndex::HintCandidates) : std::string();
    std::string out;
    if (h.steps.size() > 1) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i + 1 < h.steps.size(); ++i) {
            const std::string n = Name(h.steps[i].technique);
            if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
        }
        std::string list;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (i > 0) list += Say(i + 1 == names.size() ? UITextIndex::HintListLast : UITextIndex::HintListSep);
            list += names[i];
        }
        out = Fill(Say(UITextIndex::HintFirst), {{"{t}", list + note}});
    }
    out = Join(out, Sentence(h.steps.back(), out.empty() ? note : std::string()));
    if (h.single == HintTechnique::HiddenSingle)
        return Join(out, Fill(Say(UITextIndex::HintThenHidden), {{"{d}", d}, {"{u}", Unit(h.unit)}}));
    return Join(out, Fill(Say(UITextIndex::HintThenNaked), {{"{d}", d}}));
}

const GameModel* HintGuide::Game() const { return sudokuGrid ? sudokuGrid->model : nullptr; }

void HintGuide::OnStart() {
    if (bandTxt) {
        bandTxt->text.clear();
        bandTxt->color = StyleColors::ZoneColor.WithAlpha(0);
    }
}

const Grid& HintGuide::Solution() {
    const GameModel* game = Game();
    if (!solution_ || solvedFor_ != game->Givens()) {
        solvedFor_ = game->Givens();
        SudokuCore core;
        const auto answers = core.solve(Matrix::FromGrid(solvedFor_));
        if (answers.empty()) Log::Error("HintGuide: the puzzle has no solution");
        solution_ = answers.empty() ? game->Givens() : answers.front().toGrid();
    }
    return *solution_;
}

Hint HintGuide::Current() {
    const GameModel* game = Game();
    if (!game || !sudokuGrid) return {};
    const Grid& solution = Solution();
    // A puzzle without a solution gives nothing to say.
    if (grid::CountGivens(solution) != 81) return {};
    return Hints::Find(game->Givens(), game->Board(), solution, &game->AllMarks());
}

HintGuide::Picture HintGuide::TakePicture() const {
    Picture p;
    if (const GameModel* game = Game()) {
        p.digits = game->Board();
        p.marks = game->AllMarks();
    }
    if (sudokuGrid) {
        for (int c = 0; c < 81; ++c)
            if (const NumButton* cell = sudokuGrid->CellAt(c)) p.highlight[static_cast<size_t>(c)] = cell->IsHighLight();
        p.selected = sudokuGrid->TheSelectNum();
    }
    p.padShown = pad && pad->Object()->ActiveInHierarchy();
    return p;
}

Image* HintGuide::MarkOf(int cell) const {
    if (!sudokuGrid || cell < 0 || cell >= 81) return nullptr;
    NumButton* b = sudokuGrid->CellAt(cell);
    return b ? b->hintMark : nullptr;
}

void HintGuide::Mark(int cell, float alpha, bool pattern) {
    Image* img = MarkOf(cell);
    if (!img) return;
    img->color = pattern ? StyleColors::NumColor.WithAlpha(alpha) : StyleColors::HighLightColor.WithAlpha(alpha);
    img->Object()->SetActive(true);
}

void HintGuide::ClearMarks() {
    for (int c = 0; c < 81; ++c)
        if (Image* img = MarkOf(c)) {
            Tween::StopAll(img->Object());
            img->Object()->SetActive(false);
        }
}

void HintGuide::MarkHint(const Hint& h) {
    ClearMarks();
    if (h.kind == Hint::Kind::Mistake) {
        for (int c = 0; c < 81; ++c)
            if (HintUnit::Contains(h.unit, c)) Mark(c, kProofAlpha, false);
        return;
    }
    for (int c : h.proof) Mark(c, kProofAlpha, false);
    if (h.kind == Hint::Kind::Place && h.single == HintTechnique::FullHouse)
        for (int c = 0; c < 81; ++c)
            if (c != h.cell && HintUnit::Contains(h.unit, c)) Mark(c, kProofAlpha, false);
    // Every step's pattern: the explanation names the earlier ones too.
    for (const HintStep& step : h.steps)
        for (int c : step.cells) Mark(c, kPatternAlpha, true);
    Mark(h.cell, kTargetAlpha, true);
}

void HintGuide::Show(const std::string& text) {
    if (!bandTxt) return;
    Tween::Stop(kFadeId);
    // The band is the game-info line's place: that gives way at once.
    if (info) {
        Tween::StopAll(info->Object());
        info->color = info->color.WithAlpha(0);
    }
    bandTxt->text = text;
    bandTxt->fontSize = FitSize(text, bandTxt->Object()->size);
    bandTxt->color = StyleColors::ZoneColor;
    Access::Say(text);
}

void HintGuide::Dismiss() {
    if (stage_ == Stage::None) return;
    stage_ = Stage::None;
    if (bandTxt) Tween::Fade(bandTxt, 0, FadeTime).SetId(kFadeId);
    for (int c = 0; c < 81; ++c) {
        Image* img = MarkOf(c);
        if (!img || !img->Object()->ActiveInHierarchy()) continue;
        Tween::Fade(img, 0, FadeTime).SetId(kFadeId).OnComplete([img] { img->Object()->SetActive(false); });
    }
}

void HintGuide::NextStep() {
    const GameModel* game = Game();
    if (!game || !sudokuGrid || game->Won() || (pad && !pad->Hint())) return;
    MenuStack* menu = pad ? pad->menu : nullptr;

    if (stage_ == Stage::Explained && TakePicture() == picture_) {
        NumButton* cell = sudokuGrid->CellAt(hint_.cell);
        if (!cell) return;
        if (hint_.kind == Hint::Kind::Mistake) {
            // The wrong cell, selected so that it can be cleared at once.
            if (menu) menu->ButtonSound();
            sudokuGrid->SetTheSelectNum(cell);
            ClearMarks();
            Mark(hint_.cell, kTargetAlpha, true);
            Show(Explain(hint_, true));
            stage_ = Stage::MistakeMarked;
            picture_ = TakePicture();
            return;
        }
        // The digit goes in as the player's own entry: marks cleared around
        // it, one undo step, the pad's sound.
        Dismiss();
        sudokuGrid->SetTheSelectNum(cell);
        if (pad) pad->EnterDigit(hint_.digit, MoveKind::Hint);
        else sudokuGrid->model->Enter(cell->Row, cell->Column, hint_.digit, MoveKind::Hint);
        return;
    }

    hint_ = Current();
    if (hint_.kind == Hint::Kind::None) {
        Dismiss();
        return;
    }
    if (menu) menu->ButtonSound();
    // The board shows only what the hint speaks of.
    sudokuGrid->SetTheSelectNum(nullptr);
    sudokuGrid->DisHighLights();
    Show(Explain(hint_));
    MarkHint(hint_);
    stage_ = Stage::Explained;
    picture_ = TakePicture();
}

void HintGuide::OnFrame(float) {
    if (stage_ != Stage::None && !(TakePicture() == picture_)) Dismiss();
}

}  // namespace tess
