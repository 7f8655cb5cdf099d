/*
 * Turns the next hint for a Sudoku board into a ladder of rungs, each a short text with a drawing,
 * and climbs one rung per request until the last one acts on the board. NextStep gets a hint from
 * Current when no ladder stands or the board has changed, has Ladder word it, and passes each
 * talking rung to ShowRung, which fills the text band and paints the cells. The Place, Restore and
 * Rewind rungs carry no text: they dismiss the ladder and change the model. OnFrame ends a ladder
 * whose board no longer equals picture_, rewords it after a language change and reads the player's
 * answer to the question. A negative rung_ means no ladder stands, whatever hint_ and ladder_
 * still hold.
 */
#include "board/HintGuide.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "board/DoubleNumMenu.h"
#include "board/NumButton.h"
#include "board/SudokuGrid.h"
#include "engine/SudokuCore.h"
#include "platform/Access.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Tween.h"
#include "platform/Widgets.h"
#include "state/MenuStack.h"
#include "state/SaveLoad.h"
#include "state/StyleColors.h"
#include "state/TechniqueRecord.h"
#include "state/UILanguage.h"

namespace tess {

namespace {

// Names the band's fade-out, so that Show and OnFrame can stop one begun by Dismiss; left running,
// it would go on dimming a text set after it.
constexpr const char* kFadeId = "HintGuideFade";

const std::string& Say(UITextIndex i) { return UILanguage::GetText(i); }

// Takes the template by value: the string Say refers to is copied and stays whole for its next
// use.
std::string Fill(std::string text, std::initializer_list<std::pair<const char*, std::string>> values) {
    return UILanguage::Fill(std::move(text), values);
}

// "2, 5 and 8" in the language's words.
std::string List(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The joining text goes before each item but the first, and the last item gets its own.
        // Three items use the separator once and the last form once; two items use just the last
        // form; one item uses neither.
        if (i > 0) out += Say(i + 1 == items.size() ? UITextIndex::HintListLast : UITextIndex::HintListSep);
        out += items[i];
    }
    return out;
}

std::string Numbers(const std::vector<int>& numbers) {
    std::vector<std::string> items;
    for (int n : numbers) items.push_back(std::to_string(n));
    return List(items);
}

// Bit 0 stands for 1, so a mask of 146 (bits 1, 4 and 7) gives 2, 5 and 8, in rising order. The
// same conversion serves digit masks and masks of rows or columns, as both are counted from 1 in
// the texts.
std::vector<int> Bits(unsigned mask) {
    std::vector<int> out;
    for (int i = 0; i < 9; ++i)
        if (mask & (1u << i)) out.push_back(i + 1);
    return out;
}

// Rows, columns and boxes as a player counts them, from 1.
std::string Unit(int u) {
    // Units are numbered rows from 0, columns from 9 and boxes from 18; SingleUnit and DrawingOf
    // build numbers on the same scheme. Index is the place within the kind, so unit 20 is told as
    // zone 3.
    const UITextIndex word = HintUnit::IsRow(u)   ? UITextIndex::HintRow
                             : HintUnit::IsCol(u) ? UITextIndex::HintColumn
                                                  : UITextIndex::HintZone;
    return Fill(Say(word), {{"{n}", std::to_string(HintUnit::Index(u) + 1)}});
}

std::string Lines(bool rows, unsigned mask) {
    // A mask of 17 (bits 0 and 4) with rows set names rows 1 and 5.
    return Fill(Say(rows ? UITextIndex::HintRows : UITextIndex::HintColumns), {{"{n}", Numbers(Bits(mask))}});
}

// Units as a list, each with its article where the language has one.
std::string UnitRefs(const std::vector<int>& units) {
    std::vector<std::string> items;
    for (int u : units) items.push_back(Fill(Say(UITextIndex::HintUnitRef), {{"{u}", Unit(u)}}));
    return List(items);
}

std::string Name(HintTechnique t) { return Say(HintGuide::NameText(t)); }

int Count(unsigned m) { return static_cast<int>(Bits(m).size()); }

// The digit a forcing chain's premises put in their cells (the first premise's).
int PremiseDigit(const HintStep& s) { return s.uses.empty() ? s.digit : s.uses.front().digit; }

// The digits a step removes, each once, in order.
std::vector<int> RemovedDigits(const HintStep& s) {
    // Going through a mask drops repeats and sorts: removals of 7, 2 and 7 come out as 2 and 7.
    unsigned mask = 0;
    for (const HintCandidate& r : s.removes) mask |= 1u << (r.digit - 1);
    return Bits(mask);
}

bool IsFish(HintTechnique t) {
    // FinnedFish is left out on purpose of the callers: Look and DrawingOf then take its place
    // from the step's units rather than from its base lines, and Sentence has a text for it of its
    // own.
    return t == HintTechnique::XWing || t == HintTechnique::Swordfish || t == HintTechnique::Jellyfish;
}

// One elimination in words; `note` follows the technique's name.
std::string Sentence(const HintStep& s, const std::string& note) {
    const std::string t = Name(s.technique) + note, d = std::to_string(s.digit);
    // Two switches share the work. This one returns for the techniques worded from the step's own
    // digit or digits fields; a technique that breaks out goes on to the second switch, where most
    // texts name the digits found in the removals instead.
    switch (s.technique) {
        case HintTechnique::Pointing:
        case HintTechnique::Claiming:
            return Fill(Say(UITextIndex::HintSayLocked), {{"{t}", t}, {"{d}", d}, {"{u}", Unit(s.unit)}, {"{v}", Unit(s.other)}});
        case HintTechnique::NakedPair:
        case HintTechnique::NakedTriple:
        case HintTechnique::NakedQuad:
            return Fill(Say(UITextIndex::HintSayNakedSubset), {{"{t}", t}, {"{u}", Unit(s.unit)}, {"{d}", Numbers(Bits(s.digits))}});
        case HintTechnique::HiddenPair:
        case HintTechnique::HiddenTriple:
        case HintTechnique::HiddenQuad:
            return Fill(Say(UITextIndex::HintSayHiddenSubset), {{"{t}", t}, {"{u}", Unit(s.unit)}, {"{d}", Numbers(Bits(s.digits))}});
        case HintTechnique::XWing:
        case HintTechnique::Swordfish:
        case HintTechnique::Jellyfish:
            // The cover lines run across the base lines, hence the negated flag: a base of rows
            // has its cover told as columns, and the other way round.
            return Fill(Say(UITextIndex::HintSayFish),
                        {{"{t}", t}, {"{d}", d}, {"{u}", Lines(s.baseRows, s.base)}, {"{v}", Lines(!s.baseRows, s.cover)}});
        case HintTechnique::XYWing: return Fill(Say(UITextIndex::HintSayXYWing), {{"{t}", t}, {"{d}", d}});
        case HintTechnique::XYZWing: return Fill(Say(UITextIndex::HintSayXYZWing), {{"{t}", t}, {"{d}", d}});
        case HintTechnique::GroupedXChain:
        case HintTechnique::NiceLoop: {
            const std::string removed = Numbers(Bits(s.digits));
            // Kind 1 has a text of its own and is settled before the one-digit test, so such a
            // loop is never told as a chain.
            if (s.kind == 1) return Fill(Say(UITextIndex::HintSayLoopSelf), {{"{t}", t}, {"{d}", removed}});
            // Both ends the digit it removes: told as any chain of one digit.
            const bool oneDigit = !s.links.empty() && Count(s.digits) == 1 && s.links.front().fromDigit == s.digit &&
                                  s.links.back().digit == s.digit;
            // A chain that starts and ends on the digit 4 and removes just 4 counts as one digit
            // and breaks out, ending in the second switch's default. With more digits removed,
            // another digit at either end or no links, the loop text is used.
            if (!oneDigit) return Fill(Say(UITextIndex::HintSayLoop), {{"{t}", t}, {"{d}", removed}});
            break;
        }
        case HintTechnique::ForcingChain:
        case HintTechnique::DynamicForcingChain: {
            const std::string removed = Numbers(Bits(s.digits));
            // Kind 1 starts from one digit's places in a unit, so the text names both the unit and
            // the premise digit, which may differ from the digits removed. Kind 2 is told as a
            // contradiction, any other kind as starting from a cell.
            if (s.kind == 1)
                return Fill(Say(UITextIndex::HintSayForcingUnit),
                            {{"{t}", t}, {"{e}", std::to_string(PremiseDigit(s))}, {"{u}", Unit(s.unit)}, {"{d}", removed}});
            return Fill(Say(s.kind == 2 ? UITextIndex::HintSayContradiction : UITextIndex::HintSayForcingCell),
                        {{"{t}", t}, {"{d}", removed}});
        }
        default: break;
    }
    // The later rungs name the digits they remove, and only those.
    const std::string gone = Numbers(RemovedDigits(s));
    // Both names are made for every technique that gets this far, though several of the texts
    // below use one or neither.
    const std::string u = Unit(s.unit), v = Unit(s.other);
    switch (s.technique) {
        case HintTechnique::Skyscraper:
            return Fill(Say(UITextIndex::HintSaySkyscraper), {{"{t}", t}, {"{d}", gone}, {"{u}", u}, {"{v}", v}});
        case HintTechnique::TwoStringKite:
            return Fill(Say(UITextIndex::HintSayKite), {{"{t}", t}, {"{d}", gone}, {"{u}", u}, {"{v}", v}});
        case HintTechnique::TurbotFish:
            return Fill(Say(UITextIndex::HintSayTurbot), {{"{t}", t}, {"{d}", gone}, {"{u}", u}, {"{v}", v}});
        case HintTechnique::WWing: return Fill(Say(UITextIndex::HintSayWWing), {{"{t}", t}, {"{d}", gone}, {"{u}", u}});
        case HintTechnique::UniqueRectangle: {
            // Kinds 1 and 2 have their own words; every other kind gets the third text.
            const UITextIndex say = s.kind == 1   ? UITextIndex::HintSayRectangle1
                                    : s.kind == 2 ? UITextIndex::HintSayRectangle2
                                                  : UITextIndex::HintSayRectangle4;
            return Fill(Say(say), {{"{t}", t}, {"{d}", gone}});
        }
        case HintTechnique::FinnedFish:
            // The cover is told as lines, like a plain fish, and the step's other unit fills the
            // extra {b} place.
            return Fill(Say(UITextIndex::HintSayFinnedFish), {{"{t}", t},
                                                              {"{d}", gone},
                                                              {"{u}", Lines(s.baseRows, s.base)},
                                                              {"{v}", Lines(!s.baseRows, s.cover)},
                                                              {"{b}", v}});
        case HintTechnique::SimpleColouring:
            return Fill(Say(s.kind == 2 ? UITextIndex::HintSayColourWrap : UITextIndex::HintSayColourTrap),
                        {{"{t}", t}, {"{d}", gone}});
        case HintTechnique::WXYZWing: return Fill(Say(UITextIndex::HintSayWXYZWing), {{"{t}", t}, {"{d}", gone}});
        case HintTechnique::AlsXz: return Fill(Say(UITextIndex::HintSayAlsXz), {{"{t}", t}, {"{d}", gone}});
        // XChain, XYChain and the one-digit loops that broke out of the first switch end here, all
        // told with the step's single digit.
        default: return Fill(Say(UITextIndex::HintSayChain), {{"{t}", t}, {"{d}", d}});
    }
}

// Where to look for a step, naming no technique and no answer.
std::string Look(const HintStep& s) {
    const std::string d = std::to_string(s.digit);
    // How much is given away depends on the technique: naked subsets name just the unit, hidden
    // subsets and rectangles the digits too, and chains and wings that run over several digits get
    // the text without a digit.
    switch (s.technique) {
        case HintTechnique::NakedPair:
        case HintTechnique::NakedTriple:
        case HintTechnique::NakedQuad: return Fill(Say(UITextIndex::HintLookCells), {{"{u}", Unit(s.unit)}});
        case HintTechnique::HiddenPair:
        case HintTechnique::HiddenTriple:
        case HintTechnique::HiddenQuad:
            return Fill(Say(UITextIndex::HintLookDigits), {{"{u}", UnitRefs(s.units)}, {"{d}", Numbers(Bits(s.digits))}});
        case HintTechnique::UniqueRectangle:
            return Fill(Say(UITextIndex::HintLookDigits), {{"{u}", UnitRefs(s.units)}, {"{d}", Numbers(Bits(s.digits))}});
        case HintTechnique::ForcingChain:
        case HintTechnique::DynamicForcingChain:
            // A forcing chain of kind 1 is found by looking for its premise digit in a unit, so
            // that digit is named. The other kinds fall through to the text that names units
            // alone.
            if (s.kind == 1)
                return Fill(Say(UITextIndex::HintLookDigit), {{"{u}", UnitRefs(s.units)}, {"{d}", std::to_string(PremiseDigit(s))}});
            [[fallthrough]];
        case HintTechnique::XYWing:
        case HintTechnique::XYZWing:
        case HintTechnique::WWing:
        case HintTechnique::WXYZWing:
        case HintTechnique::AlsXz:
        case HintTechnique::XYChain:
        case HintTechnique::NiceLoop: return Fill(Say(UITextIndex::HintLookFew), {{"{u}", UnitRefs(s.units)}});
        default: break;
    }
    // For a fish the lines to search come from the base mask, not from the units list; DrawingOf
    // lights the same lines, so text and picture agree.
    const std::string where = IsFish(s.technique)
                                  ? Fill(Say(UITextIndex::HintLinesRef), {{"{u}", Lines(s.baseRows, s.base)}})
                                  : UnitRefs(s.units);
    return Fill(Say(UITextIndex::HintLookDigit), {{"{u}", where}, {"{d}", d}});
}

// The unit a single (or a guess) is looked for in.
int SingleUnit(const Hint& h) { return h.unit >= 0 ? h.unit : 18 + 3 * (h.Row() / 3) + h.Col() / 3; }

// A text's width in halves of its size: wide (CJK, Hangul) characters take
// a little more than one size once lines break among them, others about half
// of one.
float HalfWidths(const std::string& text) {
    float halfWidths = 0;
    // Walks UTF-8 by lead bytes, one step per character. The text must be whole, valid UTF-8, for
    // a step that began inside a character would be misread as a lead.
    for (std::size_t i = 0; i < text.size();) {
        // Plain char may be signed; without the cast a byte from 0x80 up could be negative and
        // pass for ASCII.
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The byte length stands in for the width: two-byte letters such as accented Latin or
        // Cyrillic count as 1, everything of three bytes or more as 2.2. Two ASCII letters and one
        // Chinese character make 4.2.
        halfWidths += length >= 3 ? 2.2f : 1.0f;
        i += static_cast<std::size_t>(length);
    }
    return halfWidths;
}

// What one rung may say: the band's three lines at its least size on the
// smallest phone.
constexpr float kRungHalfWidths = 108;
// FitSize ends at this size, and kRungHalfWidths is what three lines hold at it, so the two limits
// have to change together.
constexpr int kLeastSize = 33;

// A sentence longer than one rung holds, cut in two after the clause mark
// nearest its middle (a full stop, comma, colon or semicolon of either
// width), or else at the space nearest it; neither part less than a third of
// the whole. Whole when it fits or has no such place.
std::vector<std::string> Split(const std::string& text) {
    const float total = HalfWidths(text);
    if (total <= kRungHalfWidths) return {text};
    static const std::vector<std::string> kMarks = {". ", ", ", ": ", "; ", "\xE3\x80\x82", "\xEF\xBC\x8C", "\xE3\x80\x81",
                                                    "\xEF\xBC\x9A", "\xEF\xBC\x9B"};  // 。 ， 、 ： ；
    // Tries every occurrence of every mark and keeps the cut closest to the middle, or npos when
    // none lies near enough. On a tie the earlier find stays, as the comparison is strict.
    auto best = [&](const std::vector<std::string>& marks) {
        std::size_t cut = std::string::npos;
        // Being less than a sixth off the middle is the same as leaving each side more than a
        // third: for a total of 120 the first part must measure between 40 and 80.
        float bestOff = total / 6;  // a third either side at least
        for (const std::string& mark : marks)
            for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
                // The cut falls behind the mark, so the punctuation stays with the first part. A
                // mark that ends the text is refused below, since it would leave the second part
                // empty.
                const std::size_t end = at + mark.size();
                const float off = std::abs(HalfWidths(text.substr(0, end)) - total / 2);
                if (end < text.size() && off < bestOff) bestOff = off, cut = end;
            }
        return cut;
    };
    // Clause marks come first, and a bare space is tried only when no mark lies in the middle
    // third, even if a space would be nearer the middle.
    std::size_t cut = best(kMarks);
    if (cut == std::string::npos) cut = best({" "});
    // No place to cut: the text stays whole and FitSize shows it at its least size.
    if (cut == std::string::npos) return {text};
    // The ASCII marks carry a space, which would trail the first part once cut; the second part
    // begins right after it. The cut is made once and the parts are not cut again.
    std::string first = text.substr(0, cut), second = text.substr(cut);
    while (!first.empty() && first.back() == ' ') first.pop_back();
    return {first, second};
}

// The largest size at which the text is likely to fit the band: lines take
// about 1.3 sizes in height, and wrapping at words wastes some room.
int FitSize(const std::string& text, Vec2 box) {
    const float halfWidths = HalfWidths(text);
    // Tries the sizes from large to small, so the first that fits is the largest. In a box of 720
    // by 160 a text of 100 half widths needs 4 lines at size 40, 208 high, and is refused; at 36
    // it needs 3 lines, 140.4 high, and fits.
    for (int size : {40, 36}) {
        // One half width is half the size, so a line holds box.x * 2 / size of them; the factor
        // 0.9 is the room lost to wrapping.
        const float perLine = box.x * 2.0f / static_cast<float>(size) * 0.9f;
        const float lines = std::ceil(halfWidths / perLine);
        if (lines * static_cast<float>(size) * 1.3f <= box.y) return size;
    }
    // The least: 11 points on the smallest phone. A rung is cut in two where
    // it would not fit at this size (Split).
    return kLeastSize;
}

void AddCell(std::vector<int>& cells, int c) {
    // Keeps the order of first arrival. A negative cell means none and is passed over, so callers
    // need not test for it.
    if (c >= 0 && std::find(cells.begin(), cells.end(), c) == cells.end()) cells.push_back(c);
}

// The player's entries that differ from the solution.
std::vector<int> WrongEntries(const Grid& givens, const Grid& board, const Grid& solution) {
    std::vector<int> out;
    for (int c = 0; c < 81; ++c) {
        const int v = board[c / 9][c % 9];
        if (v && !givens[c / 9][c % 9] && v != solution[c / 9][c % 9]) out.push_back(c);
    }
    return out;
}

void AddUnitCells(std::vector<int>& cells, int u) {
    for (int c = 0; c < 81; ++c)
        if (HintUnit::Contains(u, c)) AddCell(cells, c);
}

}  // namespace

UITextIndex HintGuide::NameText(HintTechnique t) {
    using H = HintTechnique;
    using I = UITextIndex;
    // The switch has no default, which lets a compiler warn when a technique is added without a
    // name. Trial, or a value outside the enum, gets the trial's name below.
    switch (t) {
        case H::FullHouse: return I::HintFullHouse;
        case H::NakedSingle: return I::HintNakedSingle;
        case H::HiddenSingle: return I::HintHiddenSingle;
        case H::Pointing: return I::HintPointing;
        case H::Claiming: return I::HintClaiming;
        case H::NakedPair: return I::HintNakedPair;
        case H::HiddenPair: return I::HintHiddenPair;
        case H::NakedTriple: return I::HintNakedTriple;
        case H::HiddenTriple: return I::HintHiddenTriple;
        case H::NakedQuad: return I::HintNakedQuad;
        case H::HiddenQuad: return I::HintHiddenQuad;
        case H::XWing: return I::HintXWing;
        case H::Swordfish: return I::HintSwordfish;
        case H::Jellyfish: return I::HintJellyfish;
        case H::XYWing: return I::HintXYWing;
        case H::XYZWing: return I::HintXYZWing;
        case H::XChain: return I::HintXChain;
        case H::XYChain: return I::HintXYChain;
        case H::Skyscraper: return I::HintSkyscraper;
        case H::TwoStringKite: return I::HintTwoStringKite;
        case H::TurbotFish: return I::HintTurbotFish;
        case H::WWing: return I::HintWWing;
        case H::UniqueRectangle: return I::HintUniqueRectangle;
        case H::FinnedFish: return I::HintFinnedFish;
        case H::SimpleColouring: return I::HintSimpleColouring;
        case H::WXYZWing: return I::HintWXYZWing;
        case H::AlsXz: return I::HintAlsXz;
        case H::GroupedXChain: return I::HintGroupedXChain;
        case H::NiceLoop: return I::HintNiceLoop;
        case H::ForcingChain: return I::HintForcingChain;
        case H::DynamicForcingChain: return I::HintDynamicForcingChain;
        case H::Trial: break;
    }
    return I::HintTrial;
}

// With nothing stored the fallback of 1 applies and the question is asked; a stored value other
// than 1 reads as off.
bool HintGuide::Asks() { return PreferenceStore::GetInt(SaveLoad::HintAskKey, 1) == 1; }

void HintGuide::SetAsks(bool on) { PreferenceStore::SetInt(SaveLoad::HintAskKey, on ? 1 : 0); }

// Each ladder that is not empty ends in one rung without text, the one that acts, and a mistake or
// a lost mark has its Offer right before it. NextStep counts back from the end on the strength of
// that order. A rung's step is an index into the hint's steps, or -1 when it belongs to none.
std::vector<HintRung> HintGuide::Ladder(const Hint& h, bool canRewind, bool ask) {
    using K = HintRung::Kind;
    std::vector<HintRung> out;
    const std::string d = std::to_string(h.digit);
    switch (h.kind) {
        case Hint::Kind::None: return out;
        case Hint::Kind::Mistake:
            out.push_back({K::MistakeUnit, -1, Fill(Say(UITextIndex::HintMistake), {{"{u}", Unit(h.unit)}})});
            out.push_back({K::MistakeCell, -1, Fill(Say(UITextIndex::HintMistakeCell), {{"{d}", d}})});
            // canRewind changes the words of the offer and nothing else; the rung after it is the
            // same, and NextStep decides there between undoing and clearing.
            out.push_back({K::Offer, -1, Say(canRewind ? UITextIndex::HintRewind : UITextIndex::HintClearWrong)});
            out.push_back({K::Rewind, -1, {}});
            return out;
        case Hint::Kind::Lost:
            out.push_back({K::LostCell, -1, Say(UITextIndex::HintLostCell)});
            out.push_back({K::LostDigit, -1, Fill(Say(UITextIndex::HintLostDigit), {{"{d}", d}})});
            out.push_back({K::Offer, -1, Fill(Say(UITextIndex::HintRestoreMark), {{"{d}", d}})});
            out.push_back({K::Restore, -1, {}});
            return out;
        case Hint::Kind::Trial:
            out.push_back({K::Look, -1, Fill(Say(UITextIndex::HintLookCells), {{"{u}", Unit(SingleUnit(h))}})});
            out.push_back({K::Why, -1, Fill(Say(UITextIndex::HintTrial), {{"{d}", d}})});
            out.push_back({K::Place, -1, {}});
            return out;
        case Hint::Kind::Place: break;
    }
    // The note on candidates goes on the first rung, where to look, so that
    // the sentence says only what the step shows; on a rung of its own after
    // it when both would not fit one.
    const std::string note = h.needsCandidates ? Say(UITextIndex::HintCandidatesNote) : std::string();
    for (std::size_t i = 0; i < h.steps.size(); ++i) {
        const int step = static_cast<int>(i);
        std::string look = Look(h.steps[i]);
        if (i == 0 && !note.empty()) {
            // Joined when the sum fits: 60 and 45 half widths make 105 and stay on one rung, 60
            // and 50 make 110 and become two.
            if (HalfWidths(look + note) <= kRungHalfWidths) {
                look += note;
            } else {
                // Same kind and step as the rung that follows, so the board keeps the same drawing
                // while the note is read.
                out.push_back({K::Look, step, std::move(look)});
                // The note may begin with spaces meant to set it off from the sentence before; on
                // its own rung they go. The min turns npos, from a note of nothing but spaces,
                // into the text's end, where substr gives an empty string instead of throwing.
                look = note.substr(std::min(note.find_first_not_of(' '), note.size()));
            }
        }
        out.push_back({K::Look, step, std::move(look)});
        // Both halves of a split sentence carry the same kind and step, so they share one drawing.
        for (std::string& part : Split(Sentence(h.steps[i], std::string()))) out.push_back({K::Why, step, std::move(part)});
    }
    const std::string t = Name(h.single), u = h.unit >= 0 ? Unit(h.unit) : std::string();
    // A single that needs no steps is looked for and explained directly, without the question: ask
    // has an effect only when eliminations came first.
    if (h.steps.empty()) {
        const std::string look = h.single == HintTechnique::HiddenSingle
                                     ? Fill(Say(UITextIndex::HintLookDigit), {{"{u}", UnitRefs({h.unit})}, {"{d}", d}})
                                     : Fill(Say(UITextIndex::HintLookCells), {{"{u}", Unit(SingleUnit(h))}});
        out.push_back({K::Look, -1, look});
        const UITextIndex say = h.single == HintTechnique::FullHouse      ? UITextIndex::HintSayFullHouse
                                : h.single == HintTechnique::HiddenSingle ? UITextIndex::HintSayHiddenSingle
                                                                          : UITextIndex::HintSayNakedSingle;
        out.push_back({K::Why, -1, Fill(Say(say), {{"{t}", t}, {"{u}", u}, {"{d}", d}})});
    } else {
        // The question stands before the rung that names the digit, since Follows would give the
        // answer away.
        if (ask) out.push_back({K::Ask, -1, Say(UITextIndex::HintAsk)});
        if (h.single == HintTechnique::HiddenSingle)
            out.push_back({K::Follows, -1, Fill(Say(UITextIndex::HintThenHidden), {{"{d}", d}, {"{u}", u}})});
        else
            out.push_back({K::Follows, -1, Fill(Say(UITextIndex::HintThenNaked), {{"{d}", d}})});
    }
    out.push_back({K::Place, -1, {}});
    return out;
}

Color HintGuide::LossColor() {
    const Color zone = StyleColors::ZoneColor.WithAlpha(1);
    // Takes the first red that reaches a contrast of 3 against the zone colour, the darker one
    // tried first. When neither does, the colour of the digits is used, so a loss may then differ
    // from them in shape alone.
    for (Color c : {Color::Bytes(200, 30, 30), Color::Bytes(255, 128, 128)})
        if (ContrastRatio(c, zone) >= 3.0f) return c;
    return StyleColors::DefaultNumColor;
}

std::string HintGuide::RungLine() const {
    if (rung_ < 0) return "rung none";
    return "rung " + std::to_string(rung_ + 1) + " of " + std::to_string(ladder_.size()) + ": " +
           ladder_[static_cast<std::size_t>(rung_)].text;
}

void HintGuide::OnStart() {
    if (bandTxt) {
        // The band starts empty and fully transparent; Show gives it text and opacity together.
        bandTxt->text.clear();
        bandTxt->color = StyleColors::ZoneColor.WithAlpha(0);
    }
}

// ---- the board's state: read and written only here -------------------------

const GameModel* HintGuide::Game() const { return sudokuGrid ? sudokuGrid->model : nullptr; }

// A snapshot of digits and marks. Marks are part of it, so a pencil mark changed by the player
// outdates a hint as much as a digit does. Without a model it is a default Picture.
HintGuide::Picture HintGuide::BoardNow() const {
    Picture p;
    if (const GameModel* game = Game()) {
        p.digits = game->Board();
        p.marks = game->AllMarks();
    }
    return p;
}

// Solves once per puzzle and keeps the answer until the givens change. A game must exist, as the
// pointer is used unchecked, and the reference returned shows the new puzzle's grid after a later
// call has solved it.
const Grid& HintGuide::Solution() {
    const GameModel* game = Game();
    if (!solution_ || solvedFor_ != game->Givens()) {
        solvedFor_ = game->Givens();
        SudokuCore core;
        const auto answers = core.solve(Matrix::FromGrid(solvedFor_));
        if (answers.empty()) Log::Error("HintGuide: the puzzle has no solution");
        // Without an answer the givens stand in for the solution. Current and Follow recognise
        // this by counting filled cells and go no further unless there are 81.
        solution_ = answers.empty() ? game->Givens() : answers.front().toGrid();
    }
    return *solution_;
}

void HintGuide::SelectCell(int cell) {
    // A negative cell clears the selection.
    if (sudokuGrid) sudokuGrid->SetTheSelectNum(cell < 0 ? nullptr : sudokuGrid->CellAt(cell));
}

// The digit goes in as the player's own entry: marks cleared around it, one
// undo step, the pad's sound.
void HintGuide::PlaceDigit(int cell, int digit) {
    NumButton* button = sudokuGrid->CellAt(cell);
    if (!button) return;
    // EnterDigit is told no cell, so the selection has to be on the target before the pad is
    // called. Without a pad the model gets the row and column directly.
    SelectCell(cell);
    if (pad) pad->EnterDigit(digit, MoveKind::Hint);
    else sudokuGrid->model->Enter(button->Row, button->Column, digit, MoveKind::Hint);
}

// Finds the highest move count at which no entry is wrong, or nothing when even the position
// before the first move has one. With 10 moves and a wrong digit standing since move 7, the counts
// 10, 9, 8 and 7 fail and 6 is returned. A wrong digit that was put right earlier does not matter.
std::optional<std::size_t> HintGuide::MovesBeforeFirstWrong() {
    const GameModel* game = Game();
    if (!game) return std::nullopt;
    const Grid& solution = Solution();
    // The moves undone on a copy, newest first.
    Grid g = game->Board();
    for (std::size_t left = game->UndoCount();; --left) {
        if (WrongEntries(game->Givens(), g, solution).empty()) return left;
        if (left == 0) return std::nullopt;
        const Move& move = game->Moves()[left - 1];
        // The changes of a move are taken back last to first, so that a cell changed twice ends
        // with the digit it had before the move.
        for (auto ch = move.changes.rbegin(); ch != move.changes.rend(); ++ch) g[ch->cell / 9][ch->cell % 9] = ch->digitBefore;
    }
}

void HintGuide::UndoTo(std::size_t moves) {
    // The selection is dropped first, so no cell stays picked on a board that is about to change
    // under it.
    SelectCell(-1);
    sudokuGrid->model->UndoTo(moves);
}

void HintGuide::ClearWrongEntries() {
    const GameModel* game = Game();
    // The cells are listed before anything is touched and handed over in one call. NextStep comes
    // here when no undo count gives a board free of wrong entries.
    const std::vector<int> wrong = WrongEntries(game->Givens(), game->Board(), Solution());
    SelectCell(-1);
    sudokuGrid->model->ClearEntries(wrong);
}

// ---- the ladder ---------------------------------------------------------------

Hint HintGuide::Current() {
    const GameModel* game = Game();
    if (!game || !sudokuGrid) return {};
    const Picture now = BoardNow();
    const Grid& solution = Solution();
    // A puzzle without a solution gives nothing to say.
    if (grid::CountGivens(solution) != 81) return {};
    // The player's marks go in along with the digits, so the hint is judged on what the board
    // shows at this moment.
    return Hints::Find(game->Givens(), now.digits, solution, &now.marks);
}

void HintGuide::NextStep(bool toPlace) {
    const GameModel* game = Game();
    // Nothing happens without a board, after a win or with the hint switched off on the pad; a
    // standing ladder is then left to OnFrame.
    if (!game || !sudokuGrid || game->Won() || (pad && !pad->Hint())) return;
    MenuStack* menu = pad ? pad->menu : nullptr;

    // A new ladder starts when none stands or when the board moved on since picture_ was taken;
    // otherwise the press climbs the standing one.
    if (rung_ < 0 || !(BoardNow() == picture_)) {
        hint_ = Current();
        if (hint_.kind == Hint::Kind::None) {
            Dismiss();
            return;
        }
        // The search for a rewind point rolls moves back one by one, and the short circuit spares
        // it for every hint that is not a mistake.
        ladder_ = Ladder(hint_, hint_.kind != Hint::Kind::Mistake || MovesBeforeFirstWrong().has_value(), Asks());
        language_ = UILanguage::selectLanguage;
        picture_ = BoardNow();
        // Set to -1 so that the step below lands on the new ladder's first rung.
        rung_ = -1;
        taught_ = false;
    }
    // Remembered until the next digit is placed: Follow reads it to tell a digit found alone from
    // one found after a hint.
    pressed_ = true;
    int next = rung_ + 1;
    if (toPlace) {
        const bool offers = hint_.kind == Hint::Kind::Mistake || hint_.kind == Hint::Kind::Lost;
        // Jumps ahead, but stops at the offer when the last rung would undo, clear or add a mark.
        // In a mistake's ladder of 4 rungs that is index 2; pressed again there, next is already
        // 3, the max keeps it, and the rewind runs.
        next = std::max(next, static_cast<int>(ladder_.size()) - (offers ? 2 : 1));
    }
    // The min keeps the index inside the ladder when next has gone past its end.
    const HintRung& rung = ladder_[static_cast<std::size_t>(std::min<int>(next, static_cast<int>(ladder_.size()) - 1))];
    if (rung.kind == HintRung::Kind::Place) {
        // The ladder comes down before the digit goes in, and the copy keeps cell and digit
        // whatever the change sets off. No button sound is played here, as the pad makes its own.
        const Hint h = hint_;
        Dismiss();
        PlaceDigit(h.cell, h.digit);
        return;
    }
    if (rung.kind == HintRung::Kind::Restore) {
        if (menu) menu->ButtonSound();
        const Hint h = hint_;
        // ToggleMark would remove a mark that is already there, so the mark is tested for first
        // and this rung can only add one.
        Dismiss();
        // One move, undone as one.
        if (!HasMark(Game()->MarksAt(h.Row(), h.Col()), h.digit)) sudokuGrid->model->ToggleMark(h.Row(), h.Col(), h.digit);
        return;
    }
    if (rung.kind == HintRung::Kind::Rewind) {
        if (menu) menu->ButtonSound();
        Dismiss();
        // Looked up afresh on the board as it stands. This is the same test that chose the offer's
        // words, so what is done matches what was offered.
        if (const auto moves = MovesBeforeFirstWrong()) UndoTo(*moves);
        else ClearWrongEntries();
        return;
    }
    if (menu) menu->ButtonSound();
    rung_ = next;
    // Only on reaching the first rung: the later ones set the selection themselves where they need
    // it.
    if (rung_ == 0) {
        // The board shows only what the hint speaks of.
        SelectCell(-1);
        sudokuGrid->DisHighLights();
    }
    ShowRung();
}

void HintGuide::ShowRung() {
    // Needs rung_ to be a valid index of a rung with text. The acting rungs do not come here,
    // since NextStep handles them and returns first.
    const HintRung& rung = ladder_[static_cast<std::size_t>(rung_)];
    Show(rung.text);
    Draw(DrawingOf(rung));
    // The wrong cell, selected so that it can be cleared at once; on the
    // question, no cell, so that the player's tap is the answer.
    if (rung.kind == HintRung::Kind::MistakeCell) SelectCell(hint_.cell);
    if (rung.kind == HintRung::Kind::Ask) SelectCell(-1);
    // Reading where to look does not count as being taught; the reason has to be shown.
    if (rung.kind == HintRung::Kind::Why || rung.kind == HintRung::Kind::Follows) Teach();
}

void HintGuide::Teach() {
    // A trial, a mistake or a lost mark teaches nothing. taught_ is cleared when NextStep builds a
    // ladder, so going back to a reason or changing the language does not record it twice.
    if (taught_ || hint_.kind != Hint::Kind::Place) return;
    // A ladder teaches its techniques once, when it first shows why.
    taught_ = true;
    // Each technique is recorded once however many steps use it: Pointing, NakedPair and Pointing
    // again, ending in a HiddenSingle, record three.
    std::vector<HintTechnique> told;
    for (const HintStep& s : hint_.steps)
        if (std::find(told.begin(), told.end(), s.technique) == told.end()) told.push_back(s.technique);
    if (std::find(told.begin(), told.end(), hint_.single) == told.end()) told.push_back(hint_.single);
    for (HintTechnique t : told) TechniqueRecord::Taught(t);
}

void HintGuide::Answer(int cell) {
    // The right cell has the same effect as the Place rung: the digit is entered for the player as
    // a hint move.
    if (cell == hint_.cell) {
        const Hint h = hint_;
        Dismiss();
        PlaceDigit(h.cell, h.digit);
        return;
    }
    // Not there: the last why again, and the question after it.
    for (int i = rung_; i-- > 0;)
        if (ladder_[static_cast<std::size_t>(i)].kind == HintRung::Kind::Why) {
            // The search runs down from the rung before the question. With the question at 4 and a
            // reason at 3 it stops at 3, and the next press leads to the question again. For a
            // split sentence this is its second half.
            rung_ = i;
            break;
        }
    SelectCell(-1);
    ShowRung();
}

namespace {

// Bit d-1 for each digit of the candidates in `cells`.
unsigned DigitsIn(const std::vector<HintCandidate>& uses, const std::vector<int>& cells, std::size_t from, std::size_t to) {
    // Looks at the cells from index `from` up to but not including `to`, so that SplitPattern can
    // measure either part of one list without copying it.
    unsigned mask = 0;
    for (const HintCandidate& x : uses)
        if (std::find(cells.begin() + static_cast<std::ptrdiff_t>(from), cells.begin() + static_cast<std::ptrdiff_t>(to), x.cell) !=
            cells.begin() + static_cast<std::ptrdiff_t>(to))
            mask |= 1u << (x.digit - 1);
    return mask;
}

}  // namespace

// The parts the step's text names apart: a finned fish's fin cells, and the
// second of two almost locked sets (listed after the first, each in its own unit).
void HintGuide::SplitPattern(const HintStep& step, Drawing& d) {
    d.pattern.clear();
    d.second.clear();
    if (step.technique == HintTechnique::FinnedFish) {
        for (int c : step.cells) {
            // The place along a base line: the column when the base is rows, otherwise the row.
            // With base rows and a cover of columns 1 and 5, counted from 0, cell 10 is in column
            // 1 and belongs to the pattern, while cell 13 is in column 4 and is a fin.
            const int cross = step.baseRows ? c % 9 : c / 9;
            (step.cover & (1u << cross) ? d.pattern : d.second).push_back(c);
        }
        return;
    }
    if (step.technique == HintTechnique::AlsXz) {
        const std::vector<int>& cells = step.cells;
        // The step does not say where the first set ends, so each boundary that leaves both sets a
        // cell is tried and the first that fits is taken. Five cells split at 2 when the first two
        // hold 3 digits and the other three hold 4.
        for (std::size_t k = 1; k < cells.size(); ++k) {
            auto within = [&](int u, std::size_t from, std::size_t to) {
                return std::all_of(cells.begin() + static_cast<std::ptrdiff_t>(from), cells.begin() + static_cast<std::ptrdiff_t>(to),
                                   [&](int c) { return HintUnit::Contains(u, c); });
            };
            // Each set holds one digit more than it has cells.
            if (!within(step.unit, 0, k) || !within(step.other, k, cells.size())) continue;
            if (Count(DigitsIn(step.uses, cells, 0, k)) != static_cast<int>(k) + 1 ||
                Count(DigitsIn(step.uses, cells, k, cells.size())) != static_cast<int>(cells.size() - k) + 1)
                continue;
            d.pattern.assign(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(k));
            d.second.assign(cells.begin() + static_cast<std::ptrdiff_t>(k), cells.end());
            return;
        }
    }
    // For every other technique, and for two sets where no boundary fits, the whole pattern is
    // drawn as one part.
    d.pattern = step.cells;
}

// Decides what a rung shows without touching the board; Draw does the painting. A rung with no
// case of its own to fill leaves the drawing empty, which Draw turns into a bare board.
HintGuide::Drawing HintGuide::DrawingOf(const HintRung& rung) const {
    using K = HintRung::Kind;
    const Hint& h = hint_;
    Drawing d;
    const HintStep* step = rung.step >= 0 ? &h.steps[static_cast<std::size_t>(rung.step)] : nullptr;
    switch (rung.kind) {
        case K::MistakeUnit: AddUnitCells(d.highlight, h.unit); break;
        case K::MistakeCell:
        case K::LostCell: d.losing.push_back(h.cell); break;
        case K::LostDigit:
            d.losing.push_back(h.cell);
            d.uses.push_back({h.cell, h.digit});
            d.besideMarks = true;
            break;
        case K::Offer:
            // The offer to restore repeats the picture of the rung before it. The offer on a
            // mistake rings every wrong entry rather than the hint's cell alone, because rewinding
            // or clearing deals with all of them.
            if (h.kind == Hint::Kind::Lost) {
                d.losing.push_back(h.cell);
                d.uses.push_back({h.cell, h.digit});
                d.besideMarks = true;
            } else if (Game() && solution_) {
                d.losing = WrongEntries(Game()->Givens(), picture_.digits, *solution_);
            }
            break;
        case K::Look:
            if (step) {
                if (IsFish(step->technique)) {
                    for (int l = 0; l < 9; ++l)
                        if (step->base & (1u << l)) AddUnitCells(d.highlight, step->baseRows ? l : 9 + l);
                } else {
                    for (int u : step->units) AddUnitCells(d.highlight, u);
                }
            } else {
                AddUnitCells(d.highlight, SingleUnit(h));
            }
            break;
        case K::Why:
            if (step) {
                SplitPattern(*step, d);
                d.uses = step->uses;
                d.struck = step->removes;
                for (const HintCandidate& r : step->removes) AddCell(d.losing, r.cell);
                d.chain = step->links;
                // Leaves the switch only when a step was drawn. The reason for a single or a trial
                // has no step and goes on into the cases below, which draw the conclusion itself.
                break;
            }
            [[fallthrough]];
        case K::Ask:
        case K::Follows:
            // What the steps took away from the single's other places.
            for (const HintStep& s : h.steps)
                for (const HintCandidate& r : s.removes)
                    if (std::find(s.removed.begin(), s.removed.end(), r.cell) != s.removed.end() &&
                        (h.single == HintTechnique::NakedSingle || r.digit == h.digit)) {
                        // Kept are removals from the cells their step lists in `removed`. For a
                        // naked single every digit counts, since its cell loses the others; for
                        // any other single just the hint's own digit does, as it is the digit's
                        // other places that matter.
                        d.struck.push_back(r);
                        AddCell(d.losing, r.cell);
                    }
            for (int c : h.proof) AddCell(d.highlight, c);
            // A naked single is settled inside its own cell, so no unit is lit for it. Nor is one
            // for a trial.
            if (h.kind == Hint::Kind::Place && h.single != HintTechnique::NakedSingle) AddUnitCells(d.highlight, h.unit);
            // The rest of the conclusion's picture is shown with the question; the target cell and
            // its digit are what the player is asked for.
            if (rung.kind == K::Ask) break;  // the answer is the player's
            d.target = h.cell;
            d.targetDigit = h.digit;
            break;
        case K::Place:
        case K::Rewind:
        case K::Restore: break;
    }
    return d;
}

// ---- drawing on the board -------------------------------------------------------

namespace {

SceneObject* CellPart(SudokuGrid* grid, int cell, const char* name) {
    // Gives null for a missing grid, a cell out of range or a button that is not there; Paint
    // accepts that null, and the other callers test for it.
    if (!grid || cell < 0 || cell >= 81) return nullptr;
    NumButton* b = grid->CellAt(cell);
    return b ? b->Object()->Child(name) : nullptr;
}

void Paint(SceneObject* o, Color color) {
    if (!o) return;
    if (Image* img = o->Get<Image>()) {
        // A tween still running on the object would overwrite the colour in its next frames.
        Tween::StopAll(o);
        img->color = color;
    }
    o->SetActive(true);
}

}  // namespace

// The parts are children the cells already have, so they are hidden and not destroyed, and the
// next Draw uses them again.
void HintGuide::ClearDrawing() {
    for (int c = 0; c < 81; ++c) {
        for (const char* part : {"HintMark", "HintHatch", "HintRing", "HintTarget", "HintCands"})
            if (SceneObject* o = CellPart(sudokuGrid, c, part)) {
                Tween::StopAll(o);
                o->SetActive(false);
            }
    }
    // The player's own marks come back where the hint drew its candidates.
    for (int c : hiddenTags_)
        if (SceneObject* tags = CellPart(sudokuGrid, c, "Tags")) tags->SetActive(true);
    // Emptied once the tags are back, so the list holds just what the next Draw hides and a
    // player's tags are not switched on without cause.
    hiddenTags_.clear();
    if (links)
        for (const auto& dot : links->Children()) dot->SetActive(false);
}

void HintGuide::Draw(const Drawing& d) {
    // Every rung is drawn from a bare board; nothing of the previous rung carries over.
    ClearDrawing();
    const Color zone = StyleColors::ZoneColor.WithAlpha(1), loss = LossColor();
    // Highlight, pattern and second part share one object per cell, so the order of these loops
    // decides: a cell in several lists ends with the colour painted last.
    for (int c : d.highlight) Paint(CellPart(sudokuGrid, c, "HintMark"), StyleColors::HighLightColor.WithAlpha(1));
    for (int c : d.pattern) Paint(CellPart(sudokuGrid, c, "HintMark"), StyleColors::NumColor.WithAlpha(1));
    // The other part in the digits' dark and striped: apart in shape as well as colour.
    for (int c : d.second) {
        Paint(CellPart(sudokuGrid, c, "HintMark"), StyleColors::DefaultNumColor.WithAlpha(1));
        Paint(CellPart(sudokuGrid, c, "HintHatch"), zone.WithAlpha(0.3f));
    }
    for (int c : d.losing) Paint(CellPart(sudokuGrid, c, "HintRing"), loss);
    auto filled = [&](int c) {
        return std::find(d.pattern.begin(), d.pattern.end(), c) != d.pattern.end() ||
               std::find(d.second.begin(), d.second.end(), c) != d.second.end();
    };
    // Candidates: light on the pattern's fill, dark with a red stroke elsewhere.
    auto candidate = [&](const HintCandidate& x, bool struck) {
        SceneObject* cands = CellPart(sudokuGrid, x.cell, "HintCands");
        SceneObject* slot = cands ? cands->Child(std::to_string(x.digit)) : nullptr;
        if (!slot) return;
        // Tags are hidden and noted only while they are active, so a second candidate in the same
        // cell does not list it again. With besideMarks they stay, and the drawn candidate appears
        // among the player's marks.
        if (SceneObject* tags = CellPart(sudokuGrid, x.cell, "Tags"); !d.besideMarks && tags && tags->ActiveSelf()) {
            tags->SetActive(false);
            hiddenTags_.push_back(x.cell);
        }
        cands->SetActive(true);
        slot->SetActive(true);
        const Color ink = filled(x.cell) ? zone : StyleColors::DefaultNumColor.WithAlpha(1);
        if (Text* t = slot->Get<Text>()) t->color = ink;
        if (SceneObject* strike = slot->Child("Strike")) {
            // Set both ways, since the slot may still carry the stroke from an earlier rung.
            strike->SetActive(struck);
            if (Image* img = strike->Get<Image>()) img->color = filled(x.cell) ? zone : loss;
        }
    };
    // Slots start hidden: only what this rung draws shows.
    for (int c = 0; c < 81; ++c)
        if (SceneObject* cands = CellPart(sudokuGrid, c, "HintCands"))
            for (const auto& slot : cands->Children()) slot->SetActive(false);
    for (const HintCandidate& x : d.uses) candidate(x, false);
    // The removed ones come second, so a candidate that is in both lists ends with the stroke.
    for (const HintCandidate& x : d.struck) candidate(x, true);
    if (d.target >= 0) {
        SceneObject* disc = CellPart(sudokuGrid, d.target, "HintTarget");
        Paint(disc, StyleColors::DefaultNumColor.WithAlpha(1));
        if (SceneObject* digit = disc ? disc->Child("Digit") : nullptr)
            if (Text* t = digit->Get<Text>()) {
                // A target without a digit gets a blank disc instead of a 0.
                t->text = d.targetDigit ? std::to_string(d.targetDigit) : std::string();
                t->color = zone;
            }
    }
    // Links: dense dots for a strong link, sparse ones for a weak link, from
    // cell edge to cell edge; a larger dot at each end of the chain.
    if (links && !d.chain.empty()) {
        // A fixed pool of dots is shared by all links and end markers; `used` counts how far it is
        // spent, and a dot asked for beyond its end is dropped.
        const auto& dots = links->Children();
        std::size_t used = 0;
        auto dot = [&](Vec2 at, float size, Color color) {
            if (used >= dots.size()) return;
            SceneObject* o = dots[used++].get();
            o->SetWorldPosition(at);
            o->size = {size, size};
            Paint(o, color);
        };
        auto centre = [&](int c) {
            NumButton* b = sudokuGrid->CellAt(c);
            return b ? b->Object()->WorldPosition() : Vec2{};
        };
        const Color ink = StyleColors::DefaultNumColor.WithAlpha(1);
        // Each branch of a forcing chain runs from its premise to the conclusion;
        // a link between two digits of one cell has no length to draw.
        std::vector<int> ends;
        for (std::size_t i = 0; i < d.chain.size(); ++i) {
            const HintLink& link = d.chain[i];
            // A branch begins where the link before it belongs to another and ends where the next
            // one does. Links of branches 0, 0 and 1 give four ends, fewer when branches meet in a
            // cell, for AddCell keeps each cell once.
            if (i == 0 || d.chain[i - 1].branch != link.branch) AddCell(ends, link.from);
            if (i + 1 == d.chain.size() || d.chain[i + 1].branch != link.branch) AddCell(ends, link.to);
        }
        // A link passes behind what the cells show: not over the candidates of
        // the chain's cells nor over a digit of a cell it crosses.
        const Vec2 first = centre(0), next = centre(1);
        // Cells 0 and 1 are neighbours in the top row, so the distance of their centres is the
        // size of one cell, and the fractions in `clear` scale with the board.
        const float pitch = std::hypot(next.x - first.x, next.y - first.y);
        std::array<float, 81> clear{};  // half the side of the square kept clear, in cells
        if (const GameModel* game = Game())
            for (int c = 0; c < 81; ++c)
                if (game->Digit(c / 9, c % 9)) clear[static_cast<std::size_t>(c)] = 0.32f;
        // Written after the digits' smaller squares and over them: a filled cell that is also part
        // of the pattern or the chain keeps the larger one. A cell left at 0 blocks nothing.
        for (const auto* part : {&d.pattern, &d.second})
            for (int c : *part) clear[static_cast<std::size_t>(c)] = 0.42f;
        for (const HintLink& link : d.chain)
            for (int c : {link.from, link.to}) clear[static_cast<std::size_t>(c)] = 0.42f;
        auto hidden = [&](Vec2 p) {
            for (int c = 0; c < 81; ++c) {
                const float half = clear[static_cast<std::size_t>(c)] * pitch;
                const Vec2 m = centre(c);
                if (half > 0 && std::abs(p.x - m.x) < half && std::abs(p.y - m.y) < half) return true;
            }
            return false;
        };
        for (const HintLink& link : d.chain) {
            // A link inside one cell would have length 0 and no direction.
            if (link.from == link.to) continue;
            const Vec2 a = centre(link.from), b = centre(link.to);
            // About one dot per third of a cell when strong, per cell when weak.
            const float length = std::hypot(b.x - a.x, b.y - a.y);
            // A strong link of length 330 gets n = 8 and so up to 7 dots; a weak one would get 3,
            // is raised to 4 and has up to 3. Dots sit at i / n, without the two ends.
            const int n = std::max(4, static_cast<int>(length / (link.strong ? 40.0f : 110.0f)));
            // The stretches left clear, found in small steps along the link; each
            // keeps the dots of the link's rhythm that fall in it, or one in its middle.
            const int samples = std::max(16, static_cast<int>(length / (pitch * 0.04f)));
            auto place = [&](float t0, float t1) {
                bool any = false;
                for (int i = 1; i < n; ++i) {
                    const float t = static_cast<float>(i) / static_cast<float>(n);
                    // Holds back one dot for each end, so that long links cannot use up the pool
                    // before the markers are placed. With 60 dots and 2 ends the links stop at 58.
                    if (t < t0 || t > t1 || used + ends.size() >= dots.size()) continue;
                    dot(a + (b - a) * t, link.strong ? 16.0f : 14.0f, ink);
                    any = true;
                }
                if (!any && used + ends.size() < dots.size()) dot(a + (b - a) * ((t0 + t1) / 2), link.strong ? 16.0f : 14.0f, ink);
            };
            // The start of the open stretch being followed, or -1 while the samples are hidden.
            float start = -1;
            for (int k = 0; k <= samples; ++k) {
                const float t = static_cast<float>(k) / static_cast<float>(samples);
                const bool open = !hidden(a + (b - a) * t);
                if (open && start < 0) start = t;
                if (!open && start >= 0) {
                    // This sample is already hidden, so the stretch ends one sample earlier.
                    place(start, t - 1.0f / static_cast<float>(samples));
                    start = -1;
                }
            }
            // Closes a stretch that is still open when the samples run out.
            if (start >= 0) place(start, 1);
        }
        // An end's marker takes a corner whose candidate the rung does not draw there.
        auto shows = [&](int c, int digit) {
            // A struck candidate takes up its corner as much as one that is used, so both lists
            // are searched.
            auto at = [&](const HintCandidate& x) { return x.cell == c && x.digit == digit; };
            return std::any_of(d.uses.begin(), d.uses.end(), at) || std::any_of(d.struck.begin(), d.struck.end(), at);
        };
        constexpr std::pair<int, Vec2> kCorners[] = {{3, {36, 36}}, {1, {-36, 36}}, {9, {36, -36}}, {7, {-36, -36}}};
        for (int c : ends) {
            // The corners are tried in the order 3, 1, 9, 7. In a cell that shows 3 and 8 the
            // corner of 3 is taken and the marker goes to that of 1. When all four are drawn, the
            // marker falls back to the corner of 3.
            Vec2 corner = kCorners[0].second;
            for (const auto& [digit, at] : kCorners)
                if (!shows(c, digit)) {
                    corner = at;
                    break;
                }
            dot(centre(c) + corner, 28, loss);
        }
    }
}

void HintGuide::Show(const std::string& text) {
    if (!bandTxt) return;
    // A ladder can start while the last one is still fading out, and that fade would carry the new
    // text away.
    Tween::Stop(kFadeId);
    // The band is the game-info line's place: that gives way at once.
    if (info) {
        Tween::StopAll(info->Object());
        info->color = info->color.WithAlpha(0);
    }
    bandTxt->text = text;
    // The size is chosen anew for each text, from the band's own box.
    bandTxt->fontSize = FitSize(text, bandTxt->Object()->size);
    bandTxt->color = StyleColors::ZoneColor;
    Access::Say(text);
}

void HintGuide::Dismiss() {
    // Does nothing when no ladder stands, so callers need not check first.
    if (rung_ < 0) return;
    // This alone ends the ladder: hint_, ladder_ and picture_ keep their old contents until
    // NextStep replaces them. The text goes on fading after this point.
    rung_ = -1;
    if (bandTxt) Tween::Fade(bandTxt, 0, FadeTime).SetId(kFadeId);
    ClearDrawing();
}

void HintGuide::OnFrame(float) {
    // Runs before the early return, because the model has to be followed whether or not a ladder
    // stands.
    Follow();
    if (rung_ < 0) return;
    // Paused, the band hides with the board it speaks of, and comes back with it.
    const GameModel* game = Game();
    const bool paused = game && game->Paused();
    // Acts on the change of state and not on every frame, so the band's colour is set once on
    // pausing and once on going on.
    if (paused != pausedAway_ && bandTxt) {
        pausedAway_ = paused;
        Tween::Stop(kFadeId);
        bandTxt->color = StyleColors::ZoneColor.WithAlpha(paused ? 0.0f : 1.0f);
    }
    // Nothing below runs during a pause, so a ladder is neither ended nor reworded until play goes
    // on.
    if (paused) return;
    // A change to the board, or the hint switched off, ends the ladder.
    if (!(BoardNow() == picture_) || (pad && !pad->Hint())) {
        Dismiss();
        return;
    }
    // The game-info line shares the band's place: it stays away meanwhile.
    if (info && info->color.a > 0) {
        Tween::StopAll(info->Object());
        info->color = info->color.WithAlpha(0);
    }
    // A new language says the same rung in its own words.
    if (language_ != UILanguage::selectLanguage) {
        // A copy, because the next line replaces the ladder it would refer to.
        const HintRung was = ladder_[static_cast<std::size_t>(rung_)];
        ladder_ = Ladder(hint_, hint_.kind != Hint::Kind::Mistake || MovesBeforeFirstWrong().has_value(), Asks());
        language_ = UILanguage::selectLanguage;
        // The first rung is the fallback when the new ladder has no match, as when the question
        // has been switched off since. Texts split differently by language, so rungs are matched
        // by kind and step, and a split sentence resumes at its first part.
        rung_ = 0;
        for (std::size_t i = 0; i < ladder_.size(); ++i)
            if (ladder_[i].kind == was.kind && ladder_[i].step == was.step) {
                rung_ = static_cast<int>(i);
                break;
            }
        ShowRung();
        return;
    }
    // ShowRung cleared the selection when the question appeared, so a cell selected now was picked
    // afterwards and is taken as the answer.
    if (ladder_[static_cast<std::size_t>(rung_)].kind == HintRung::Kind::Ask && sudokuGrid)
        if (NumButton* picked = sudokuGrid->TheSelectNum()) Answer(picked->Row * 9 + picked->Column);
}

// A digit the player placed on their own: the techniques its position
// needed count as found, unless the hint was asked since the last placement.
void HintGuide::Follow() {
    GameModel* game = sudokuGrid ? sudokuGrid->model : nullptr;
    // Subscribes anew only when the grid shows another model; on most frames this returns at once.
    if (game == followed_) return;
    followed_ = game;
    // The old subscription is given up before the new one is made, so moves of a model no longer
    // shown are not counted.
    subscription_.Reset();
    if (!game) return;
    subscription_ = game->Subscribe([this](const ModelChange& c) {
        if (c.cause != ModelChange::Cause::Move || !c.move) return;
        // A placement is an empty cell gaining a digit. Overwriting one digit with another,
        // clearing a cell or changing marks alone does not count and leaves pressed_ as it was.
        const bool placed = std::any_of(c.move->changes.begin(), c.move->changes.end(),
                                        [](const CellChange& ch) { return ch.digitAfter && !ch.digitBefore; });
        if (!placed) return;
        const bool asked = pressed_;
        // Cleared by every placement, before its kind is looked at, so a digit entered by the hint
        // itself uses up the press. After a hint the player's next digit goes uncredited and the
        // one after it counts again.
        pressed_ = false;
        if (asked || c.move->kind != MoveKind::Enter) return;
        const GameModel* model = Game();
        Grid board = model->Board();
        BoardMarks marks = model->AllMarks();
        int cell = -1;
        // Rebuilds digits and marks as they were before the move, undoing its changes last to
        // first, and picks out the cell that was filled on the way.
        for (auto ch = c.move->changes.rbegin(); ch != c.move->changes.rend(); ++ch) {
            board[ch->cell / 9][ch->cell % 9] = ch->digitBefore;
            marks[static_cast<std::size_t>(ch->cell)] = ch->marksBefore;
            if (ch->digitAfter && !ch->digitBefore) cell = ch->cell;
        }
        const Grid& solution = Solution();
        // A wrong digit earns nothing, and without a full solution there is nothing to judge it
        // by.
        if (cell < 0 || grid::CountGivens(solution) != 81 || model->Board()[cell / 9][cell % 9] != solution[cell / 9][cell % 9])
            return;
        // Asks what hint the earlier position would have given. The technique of that hint is
        // credited, and its cell is not compared with the one the player filled.
        const Hint before = Hints::Find(model->Givens(), board, solution, &marks);
        if (before.kind != Hint::Kind::Place) return;
        TechniqueRecord::Found(before.technique);
    });
}

}  // namespace tess
