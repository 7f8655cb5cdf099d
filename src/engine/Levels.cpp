/*
 * Makes puzzles for a level by drawing one, grading it against a gate on the hardest technique it
 * needs, and drawing again until one passes. LevelMaker::Step does either drawing or grading in a
 * call, depending on whether check_ is filled, so callers repeat it until it returns true.
 */
#include "engine/Levels.h"

Gate GateOf(int level) {
    switch (level) {
        case 3: return Gate::Basic;
        case 4: return Gate::Beyond;
        default: return Gate::Singles;
    }
}

GateCheck::GateCheck(const Grid& puzzle, Gate gate) : puzzle_(puzzle), gate_(gate), run_(puzzle, Ladder::Basic) {}

bool GateCheck::Step(int maxSteps) {
    if (done_ || !run_.Step(maxSteps)) return done_;
    const Rating& r = run_.Result();
    if (!full_) {
        // The basic ladder always takes singles first, so it used nothing else
        // exactly when singles alone solve the puzzle.
        const bool singles = r.solved && r.hardest <= Technique::NakedSingle;
        switch (gate_) {
            case Gate::Singles: passed_ = singles; break;
            case Gate::Basic: passed_ = r.solved && !singles; break;
            case Gate::Beyond:
            case Gate::Chains:
                if (!r.solved) {
                    // The same grading as the rater's everywhere else, so the
                    // level's puzzles never rate as a trial.
                    run_ = RatingRun(puzzle_, Ladder::Full, true);
                    full_ = true;
                    // The full ladder starts on the next call, and full_ then sends its result to
                    // the other branch.
                    return false;
                }
                passed_ = false;
                break;
        }
    } else {
        // Only puzzles the basic ladder left unsolved get here, so Beyond needs nothing more than
        // a solution.
        passed_ = r.solved && (gate_ != Gate::Chains || r.hardest >= Technique::XChain);
    }
    done_ = true;
    return true;
}

void LevelMaker::Begin(int level, Gate gate) {
    level_ = level;
    gate_ = gate;
    check_.reset();
    rejected_ = 0;
    earlierDraws_ = 0;
    done_ = false;
    core_.Begin(level);
}

bool LevelMaker::Step(long maxDraws) {
    if (done_) return true;
    if (!check_) {
        if (core_.Step(maxDraws)) check_.emplace(core_.getPuzGrid(), gate_);
        return false;
    }
    if (!check_->Step(check_->OnFullLadder() ? kFullLadderGateSteps : kGateSteps)) return false;
    if (check_->Passed()) {
        done_ = true;
    } else {
        ++rejected_;
        // Were the constant 3, rejections 1 and 2 would call Reject and the third would begin the
        // core again.
        if (rejected_ % kTurnedDownPerGrid != 0) {
            core_.Reject();
        } else {
            earlierDraws_ += core_.drawsTried();
            core_.Begin(level_);
        }
    }
    // After a rejection, the empty check_ sends the next call back to drawing.
    check_.reset();
    return done_;
}

Grid LevelMaker::Make(int level) {
    Begin(level);
    while (!Step(SudokuCore::kUnlimited)) {
    }
    return Puzzle();
}
