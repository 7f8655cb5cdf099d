#include "engine/Rater.h"

#include "engine/Techniques.h"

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

// The first pattern of the technique, applied.
bool ApplyFirst(State& s, Technique t) {
    return Find(t, s, [&](const Deduction& d) { return d.ApplyTo(s), true; });
}

struct Solver {
    Rating& out;
    // Inside a trial only singles and locked candidates follow the assumption:
    // that is how a person checks a guess, and it keeps a search of a sparse
    // puzzle a plain propagating backtrack instead of the whole ladder at every node.
    bool inTrial = false;

    void Record(Technique t) {
        ++out.uses[static_cast<int>(t)];
        out.score += Rater::Weight(t);
        if (t > out.hardest) out.hardest = t;
    }

    // One step of the easiest technique that makes progress; false when stuck.
    bool Step(State& s) {
        if (PlaceFirst(s, HiddenSingles)) return Record(Technique::HiddenSingle), true;
        if (PlaceFirst(s, NakedSingles)) return Record(Technique::NakedSingle), true;
        if (ApplyFirst(s, Technique::LockedCandidates)) return Record(Technique::LockedCandidates), true;
        if (inTrial) return TrialStep(s);
        for (std::size_t i = 1; i < kEliminations.size(); ++i)
            if (ApplyFirst(s, kEliminations[i])) return Record(kEliminations[i]), true;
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
        Solver inner{scratch, true};
        if (!inner.Run(branch)) s.Eliminate(best, Bit(d));
        else if (inTrial) s = branch;
        else s.Place(best, d);
        return true;
    }
};

}  // namespace

Rating Rater::Rate(const Grid& puzzle) {
    Rating out;
    State s = State::FromGrid(puzzle);
    Solver solver{out};
    out.solved = !s.broken && solver.Run(s);
    for (int c = 0; c < 81; ++c) out.solution[c / 9][c % 9] = s.value[c];
    return out;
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
        case Technique::Trial: return "Trial";
    }
    return "Unknown";
}

int Rater::Weight(Technique t) {
    // Rising with the ladder, so that a harder step never scores below an easier one.
    static constexpr std::array<int, kTechniqueCount> kWeights = {
        1, 2, 8, 12, 15, 20, 24, 28, 32, 36, 42, 48, 55, 62, 70, 80, 120};
    return kWeights[static_cast<std::size_t>(t)];
}
