#pragma once
// The frame clock, advanced by the Runtime.
namespace tess {
struct Time {
    static inline float deltaTime = 0;   // seconds of the current frame
    static inline double time = 0;       // seconds since the scene manager started
    static inline long frameCount = 0;
    // The input clock, seconds: the host's monotonic clock where it has one
    // (Runtime::SetClock), else the sum of frame times. Pointer events carry
    // their own time on it, so a gesture is timed from its events, not from
    // the frames that happened to run (a frame after a rest carries the rest).
    static inline double realtime = 0;

    // The window sleeps while nothing changes. Something that moves on its own
    // in OnFrame (not through a tween, an Animation or a delayed call, which
    // the Runtime sees) asks for the next frame within `seconds` (0: at the
    // display's next refresh). Asked again each frame for as long as it moves.
    static void RequestFrame(double seconds = 0) {
        if (!(seconds >= 0)) seconds = 0;
        if (requestedIn < 0 || seconds < requestedIn) requestedIn = seconds;
    }
    static inline double requestedIn = -1;  // < 0: nothing asked since the last frame began
};
}  // namespace tess
