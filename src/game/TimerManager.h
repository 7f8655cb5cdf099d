#pragma once
// The play time of the current puzzle. Grows with every frame while the scene
// runs and is written to "Timer" every ten seconds, so a resumed game loses at
// most ten seconds.
#include <string>

#include "platform/Scene.h"

namespace tess {

class TimerManager : public Component {
public:
    // Seconds. Double, not float: summing 1/60 s frames in a float drifts by
    // a second within the first half minute and by more over a long game.
    static inline double timer = 0;
    double t = 0;         // seconds since the last write
    float TestTimer = 0;  // copy of timer, for inspection

    // The longest time kept, in seconds (about 31 years): a stored or running
    // time past it stays there.
    static constexpr int MaxSeconds = 999'999'999;

    static int Timer();  // whole seconds, 0 to MaxSeconds
    static void StartTimer();     // 0, and "Timer" = 0
    static void ContinueTimer();  // from "Timer"
    static std::string GetTimer();

    // Hours, minutes and seconds in the current language ("1时2分5秒",
    // "1:2'5\""), leaving out zero hours and, below an hour, zero minutes.
    static std::string FormatSeconds(int seconds);

    void OnFrame(float dt) override;
};

}  // namespace tess
