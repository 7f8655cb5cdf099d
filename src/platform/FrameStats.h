#pragma once
// Frame figures: how many frames ran, how many were drawn, how much of the
// screen they drew (in whole screens: a frame drawn only where it changed
// counts its share), how long the loop slept, and the CPU time each frame
// spent in update + draw (its percentiles and worst). Bounded memory however
// long the game runs: times go into buckets of 0.05 ms (the worst is kept
// exactly).
//
//   frames=N drawn=D screens=S idle_ms=I p50_ms=A p99_ms=B max_ms=C
#include <array>
#include <cstdint>
#include <string>

namespace tess {

class FrameStats {
public:
    void AddFrame(double cpuMs, bool drawn, double screens = 1);  // screens: the share drawn
    void AddIdle(double ms) { idleMs_ += ms; }
    // The line above for everything added since the last Reset.
    std::string Line() const;
    void Reset() { *this = FrameStats(); }

    long Frames() const { return frames_; }
    long Drawn() const { return drawn_; }
    double Screens() const { return screens_; }
    double IdleMs() const { return idleMs_; }
    double MaxMs() const { return maxMs_; }
    double Percentile(double p) const;  // 0..1, within 0.025 ms; 0 when no frame ran

    // CPU time of the calling thread, in ms (wall time where there is no such clock).
    static double ThreadCpuMs();

private:
    static constexpr double kBucketMs = 0.05;
    static constexpr int kBuckets = 4000;  // 200 ms; longer frames share the last bucket
    std::array<uint32_t, kBuckets> buckets_{};
    long frames_ = 0, drawn_ = 0;
    double idleMs_ = 0, maxMs_ = 0, screens_ = 0;
};

}  // namespace tess
