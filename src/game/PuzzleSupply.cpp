/*
 * Makes generator puzzles ahead of need, with one job slot for the whole process. Prepare fills
 * the slot and starts the work, Ready and Making look at that same job, and Take hands out its
 * grid and empties the slot, so the next Prepare starts a new one. A process reset drops the job.
 */
#include "game/PuzzleSupply.h"

#include <memory>

#include "engine/PuzzleRandom.h"
#include "engine/Levels.h"
#include "platform/BackgroundWork.h"
#include "platform/Scene.h"

namespace tess {

namespace {

class PuzzleJob : public SlicedWork {
public:
    PuzzleJob(int level, std::uint64_t seed) : level_(level), maker_(seed) {}
    bool Step() override {
        if (!begun_) {
            begun_ = true;
            maker_.Begin(level_);
            return false;
        }
        return maker_.Step(PuzzleSupply::kDrawsPerStep);
    }
    int Level() const { return level_; }
    Grid Puzzle() const { return maker_.Puzzle(); }

private:
    const int level_;
    LevelMaker maker_;
    bool begun_ = false;
};

struct Supply {
    PuzzleRandom seeds;
    std::shared_ptr<PuzzleJob> job;  // in the making or ready
};
Supply& State() {
    static Supply s;
    return s;
}

// Releasing the pointer alone would not tell the background work to stop, so the job is cancelled
// first.
void Drop() {
    if (auto& job = State().job) {
        job->Cancel();
        job.reset();
    }
}

const bool registered = OnProcessReset([] { Drop(); });

}  // namespace

void PuzzleSupply::Seed(std::uint64_t seed) { State().seeds.Seed(seed); }

void PuzzleSupply::Prepare(int level) {
    auto& job = State().job;
    if (job && job->Level() == level) return;
    Drop();
    // A seed is used up only when a job really starts; the early return above leaves the sequence
    // as it was.
    job = std::make_shared<PuzzleJob>(level, State().seeds.Next());
    BackgroundWork::Start(job);
}

bool PuzzleSupply::Ready(int level) {
    const auto& job = State().job;
    return job && job->Level() == level && job->Finished();
}

bool PuzzleSupply::Making(int level) {
    const auto& job = State().job;
    return job && job->Level() == level && !job->Finished();
}

std::optional<Grid> PuzzleSupply::Take(int level) {
    // Ready also guarantees that a job exists for the lines below.
    if (!Ready(level)) return std::nullopt;
    const Grid puzzle = State().job->Puzzle();
    State().job.reset();
    return puzzle;
}

}  // namespace tess
