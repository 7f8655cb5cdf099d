/*
 * Counts frame times in fixed buckets, from which Percentile reads its answer by walking up to a
 * rank, and Line prints the totals.
 */
#include "platform/FrameStats.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace tess {

void FrameStats::AddFrame(double cpuMs, bool drawn, double screens) {
    // Written as a negation so that NaN becomes 0 too, as it could not be turned into a bucket
    // index.
    if (!(cpuMs >= 0)) cpuMs = 0;
    ++frames_;
    if (drawn) ++drawn_;
    if (drawn && screens > 0) screens_ += screens;
    maxMs_ = std::max(maxMs_, cpuMs);
    // 16.68 ms lands in bucket 333 (16.68 / 0.05 = 333.6); 250 ms would be 5000 and is held to
    // 3999.
    ++buckets_[size_t(std::min(kBuckets - 1, int(cpuMs / kBucketMs)))];
}

// For p = 0.5 over 5 frames the rank is ceil(2.5) = 3; if the count reaches 3 in bucket 333 the
// answer is 16.675 ms, or the worst time if that is smaller.
double FrameStats::Percentile(double p) const {
    if (frames_ == 0) return 0;
    // The smallest time that at least p of the frames stayed within.
    const long rank = std::max(1L, long(std::ceil(std::clamp(p, 0.0, 1.0) * double(frames_))));
    long seen = 0;
    for (int i = 0; i < kBuckets; ++i) {
        seen += buckets_[size_t(i)];
        // The middle of its bucket; the last one holds everything longer.
        if (seen >= rank) return i == kBuckets - 1 ? maxMs_ : std::min(maxMs_, (i + 0.5) * kBucketMs);
    }
    return maxMs_;
}

std::string FrameStats::Line() const {
    char line[160];
    std::snprintf(line, sizeof line,
                  "frames=%ld drawn=%ld screens=%.2f idle_ms=%.0f p50_ms=%.2f p99_ms=%.2f max_ms=%.2f", frames_, drawn_,
                  screens_, idleMs_, Percentile(0.5), Percentile(0.99), maxMs_);
    return line;
}

double FrameStats::ThreadCpuMs() {
#if defined(CLOCK_THREAD_CPUTIME_ID) && !defined(__EMSCRIPTEN__)
    timespec ts{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts) == 0) return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) * 1e-6;
#endif
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace tess
