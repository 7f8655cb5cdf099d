#include "engine/Rater.h"

#include "engine/Techniques.h"

#include <algorithm>

namespace {

using namespace techniques;

// The first single of the scan, placed.
bool PlaceFirst(State& s, bool (*find)(const State&, const VisitSingle&)) {
    int cell = -1, digit = 0;
    find(s, [&](int c, int d, int) { return cell = c, digit = d, true; });
    if (cell < 0) return false;
    s.Place(cell, digit);
    return true;
}

// The first pattern of the technique, applied; its place on the scale in `scale`.
bool ApplyFirst(State& s, Technique t, int& scale) {
    return Find(t, s, [&](const Deduction& d) { return scale = StepScale(d), d.ApplyTo(s), true; });
}

// The basic ladder: singles, then these.
constexpr std::array<Technique, 7> kBasicEliminations = {
    Technique::LockedCandidates, Technique::NakedPair, Technique::HiddenPair, Technique::NakedTriple,
    Technique::HiddenTriple,     Technique::NakedQuad, Technique::HiddenQuad};

struct Solver {
    Rating& out;
    Ladder ladder = Ladder::Full;
    // Inside a trial only singles and locked candidates follow the assumption:
    // that is how a person checks a guess, and it keeps a search of a sparse
    // puzzle a plain propagating backtrack instead of the whole ladder at every node.
    bool inTrial = false;
    bool untilTrial = false;

    void Record(Technique t, int scale) {
        ++out.uses[static_cast<int>(t)];
        out.score += Rater::Weight(t, ladder);
        if (Rater::Rank(t, ladder) > Rater::Rank(out.hardest, ladder)) out.hardest = t;
        out.scale = std::max(out.scale, scale);
    }
    void Record(Technique t) { Record(t, Rater::Scale(t)); }

    // One step of the easiest technique that makes progress; false when stuck.
    bool Step(State& s) {
        if (PlaceFirst(s, HiddenSingles)) return Record(Technique::HiddenSingle), true;
        if (PlaceFirst(s, NakedSingles)) return Record(Technique::NakedSingle), true;
        int scale = 0;
        if (ApplyFirst(s, Technique::LockedCandidates, scale)) return Record(Technique::LockedCandidates, scale), true;
        if (inTrial) return TrialStep(s);
        auto rest = [&](const auto& list) {
            for (std::size_t i = 1; i < list.size(); ++i)
                if (ApplyFirst(s, list[i], scale)) return Record(list[i], scale), true;
            return false;
        };
        switch (ladder) {
            case Ladder::Classic:
                if (rest(kClassicEliminations)) return true;
                break;
            case Ladder::Full:
                if (rest(kEliminations)) return true;
                break;
            case Ladder::Basic: return rest(kBasicEliminations);
        }
        if (untilTrial) return Record(Technique::Trial), false;
        if (TrialStep(s)) return Record(Technique::Trial), true;
        return false;
    }

    // Runs steps until solved or broken. True when solved.
    bool Run(State& s) {
        while (!s.broken && s.empty > 0) {
            if (s.DeadUnit()) return false;
            if (!Step(s)) return false;
        }
        return !s.broken;
    }

    // Assumes the lowest candidate of a cell with the fewest candidates and
    // solves on. A contradiction removes the candidate; a solution places it,
    // and within a trial takes the whole solved branch, so that nested trials
    // stay one backtracking search instead of solving each branch again.
    bool TrialStep(State& s) {
        const int best = FewestCandidates(s);
        if (best < 0) return false;
        const int d = Lowest(s.cand[best]);
        State branch = s;
        branch.Place(best, d);
        Rating scratch;
        Solver inner{scratch, ladder, true};
        if (!inner.Run(branch)) s.Eliminate(best, Bit(d));
        else if (inTrial) s = branch;
        else s.Place(best, d);
        return true;
    }
};

}  // namespace

struct RatingRun::Work {
    Rating out;
    State state;
    Solver solver;
    bool done = false;
    Work(const Grid& puzzle, Ladder ladder, bool untilTrial)
        : state(State::FromGrid(puzzle)), solver{out, ladder, false, untilTrial} {}

    void Finish(bool solved) {
        done = true;
        out.solved = solved;
        for (int c = 0; c < 81; ++c) out.solution[c / 9][c % 9] = state.value[c];
    }
};

RatingRun::RatingRun(const Grid& puzzle, Ladder ladder, bool untilTrial)
    : work_(std::make_unique<Work>(puzzle, ladder, untilTrial)) {}
RatingRun::~RatingRun() = default;
RatingRun::RatingRun(RatingRun&&) noexcept = default;
RatingRun& RatingRun::operator=(RatingRun&&) noexcept = default;

bool RatingRun::Step(int maxSteps) {
    Work& w = *work_;
    for (int n = 0; n < maxSteps && !w.done; ++n) {
        State& s = w.state;
        if (s.broken || s.empty == 0) w.Finish(!s.broken);
        else if (s.DeadUnit() || !w.solver.Step(s)) w.Finish(false);
    }
    return w.done;
}

bool RatingRun::Done() const { return work_->done; }
const Rating& RatingRun::Result() const { return work_->out; }

Rating Rater::Rate(const Grid& puzzle, Ladder ladder) {
    RatingRun run(puzzle, ladder);
    while (!run.Step(1 << 20)) {
    }
    return run.Result();
}

std::string_view Rater::Name(Technique t) {
    switch (t) {
        case Technique::HiddenSingle: return "Hidden single";
        case Technique::NakedSingle: return "Naked single";
        case Technique::LockedCandidates: return "Locked candidates";
        case Technique::NakedPair: return "Naked pair";
        case Technique::HiddenPair: return "Hidden pair";
        case Technique::NakedTriple: return "Naked triple";
        case Technique::HiddenTriple: return "Hidden triple";
        case Technique::NakedQuad: return "Naked quad";
        case Technique::HiddenQuad: return "Hidden quad";
        case Technique::XWing: return "X-wing";
        case Technique::Swordfish: return "Swordfish";
        case Technique::Jellyfish: return "Jellyfish";
        case Technique::XYWing: return "XY-wing";
        case Technique::XYZWing: return "XYZ-wing";
        case Technique::XChain: return "X-chain";
        case Technique::XYChain: return "XY-chain";
        case Technique::Skyscraper: return "Skyscraper";
        case Technique::TwoStringKite: return "Two-string kite";
        case Technique::TurbotFish: return "Turbot fish";
        case Technique::WWing: return "W-wing";
        case Technique::UniqueRectangle: return "Unique rectangle";
        case Technique::FinnedFish: return "Finned fish";
        case Technique::SimpleColouring: return "Simple colouring";
        case Technique::WXYZWing: return "WXYZ-wing";
        case Technique::AlsXz: return "ALS-XZ";
        case Technique::GroupedXChain: return "Grouped X-chain";
        case Technique::NiceLoop: return "Nice loop";
        case Technique::ForcingChain: return "Forcing chain";
        case Technique::DynamicForcingChain: return "Dynamic forcing chain";
        case Technique::Trial: return "Trial";
    }
    return "Unknown";
}

int Rater::Rank(Technique t, Ladder ladder) {
    if (ladder == Ladder::Full) return static_cast<int>(t);
    if (ladder == Ladder::Basic) {
        const bool in = t <= Technique::NakedSingle ||
                        std::find(kBasicEliminations.begin(), kBasicEliminations.end(), t) != kBasicEliminations.end();
        return in ? static_cast<int>(t) : -1;
    }
    switch (t) {
        case Technique::HiddenSingle: return 0;
        case Technique::NakedSingle: return 1;
        case Technique::Trial: return 2 + static_cast<int>(kClassicEliminations.size());
        default: break;
    }
    for (std::size_t i = 0; i < kClassicEliminations.size(); ++i)
        if (kClassicEliminations[i] == t) return 2 + static_cast<int>(i);
    return -1;
}

int Rater::Weight(Technique t, Ladder ladder) {
    // Rising with each ladder, so that a harder step never scores below an easier one.
    if (ladder == Ladder::Classic) {
        static constexpr std::array<int, 17> kClassic = {1, 2, 8, 12, 15, 20, 24, 28, 32, 36, 42, 48, 55, 62, 70, 80, 120};
        const int rank = Rank(t, ladder);
        return rank < 0 ? 0 : kClassic[static_cast<std::size_t>(rank)];
    }
    static constexpr std::array<int, kTechniqueCount> kFull = {1,  2,  8,  12, 15, 17, 20, 23, 26, 28,
                                                              30, 32, 34, 36, 38, 40, 42, 44, 46, 48,
                                                              50, 52, 56, 60, 64, 68, 75, 90, 110, 150};
    if (ladder == Ladder::Basic && Rank(t, ladder) < 0) return 0;
    return kFull[static_cast<std::size_t>(t)];
}

int Rater::Scale(Technique t) {
    // Sudoku Explainer's figures where it rates the technique; the single-digit
    // patterns, W-wing and finned fish where HoDoKu's levels put them.
    static constexpr std::array<int, kTechniqueCount> kScale = {15, 23, 26, 30, 32, 34, 36, 38, 40, 41,
                                                               41, 42, 42, 44, 44, 45, 46, 47, 50, 50,
                                                               52, 54, 55, 65, 66, 66, 70, 75, 85, 100};
    return kScale[static_cast<std::size_t>(t)];
}
