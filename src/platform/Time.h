#pragma once
// The frame clock, advanced by the Runtime.
namespace tess {
struct Time {
    static inline float deltaTime = 0;   // seconds of the current frame
    static inline double time = 0;       // seconds since the scene manager started
    static inline long frameCount = 0;
};
}  // namespace tess
