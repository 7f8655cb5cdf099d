#pragma once
// Tweens: move, move y, scale and fade, to a value or from a value, with a
// Penner ease (from libtweeny), a delay, an id, stop by id and a completion
// callback. Tweens belong to the current scene, are advanced once per frame
// and are bound weakly to their target: a tween whose object is destroyed is
// dropped without calling back.
//
//   Tween::Fade(mask, 0, 0.3f).OnComplete([=] { mask->Object()->SetActive(false); });
//   Tween::Scale(zone, {1, 1}, 1).From({0, 0}).SetEase(Ease::OutExpo).SetDelay(d);
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Math.h"

namespace tess {

class SceneObject;
class Graphic;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutBack, OutExpo, InExpo, OutElastic, OutBounce };

// "The library's default ease", named in one place.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);  // 0..1 -> eased 0..1 (may overshoot for OutBack)

class TweenRef;

class Tween {
public:
    // World position.
    static TweenRef Move(SceneObject* target, Vec2 to, float duration);
    static TweenRef MoveY(SceneObject* target, float toY, float duration);
    // Local position.
    static TweenRef MoveLocal(SceneObject* target, Vec2 to, float duration);
    static TweenRef Scale(SceneObject* target, Vec2 to, float duration);
    static TweenRef Scale(SceneObject* target, float to, float duration);
    // Alpha of an Image or Text.
    static TweenRef Fade(Graphic* target, float toAlpha, float duration);
    // A plain value for anything else (e.g. a colour); `apply` gets the eased value.
    static TweenRef Value(SceneObject* owner, float from, float to, float duration, std::function<void(float)> apply);

    static void Stop(std::string_view id);  // stops every running tween with this id, no callback
    static void StopAll(SceneObject* target);
    static bool IsRunning(std::string_view id);
    static int RunningCount();
    // Seconds until a running tween next changes what it animates or ends: 0
    // while one moves, the rest of its delay while one waits, the rest of its
    // time while one holds its value (from == to); < 0 when none runs. A loop
    // needs no frames before then.
    static double NextDue();

    // The Runtime advances tweens once per frame; scene unload drops them all.
    static void Advance(float dt);
    static void Clear();

    // The system asks for reduced motion: moves, scales and fades made from
    // now on jump to their end (after their delay, with their callbacks);
    // plain values keep their time.
    static void SetReducedMotion(bool on);
    static bool ReducedMotion();
};

// Returned by the factory functions; configures the tween just made.
class TweenRef {
public:
    TweenRef& From(Vec2 from);   // Move/MoveLocal/Scale: start at `from` now, end at the given value
    TweenRef& From(float from);  // MoveY/Scale(float)/Fade
    TweenRef& SetEase(Ease ease);
    TweenRef& SetDelay(float seconds);
    TweenRef& SetId(std::string id);
    TweenRef& OnComplete(std::function<void()> fn);
    explicit TweenRef(int handle) : handle_(handle) {}

private:
    int handle_;
};

}  // namespace tess
