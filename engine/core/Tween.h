#pragma once
// Tweens: values, transforms and UI properties moved over time with an ease,
// a delay and a completion call. A tween belongs to an owner (an object or a
// component) and dies with it; free-standing tweens die with a scene load.
// A tween starts in the frame after it is made and runs on game time unless
// setRealTime() is asked for.

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Quat.h"

#include <functional>
#include <memory>
#include <vector>

namespace eng {

class Transform;

/** The eases a tween can use. Default is the engine's default (OutQuad). */
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,  ///< overshoot 1.70158
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    SmoothStep,  ///< 3t^2 - 2t^3
    Default = OutQuad,
};

/** The eased value of t (0..1) for an ease. */
float evaluateEase(Ease e, float t);

struct TweenState;

/** A handle to a running tween; setters return the handle for chaining. */
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> s) : s_(std::move(s)) {}
    Tween& setEase(Ease e);
    Tween& setDelay(float seconds);
    Tween& onComplete(std::function<void()> fn);
    /** Runs on real (unscaled) time, so it moves while the game time is stopped. */
    Tween& setRealTime(bool on = true);
    /** Plays loops times (-1: for ever); with yoyo every other loop runs backwards. */
    Tween& setLoops(int loops, bool yoyo = false);
    /** Stops it; with complete the end value is applied and the completion call runs. */
    void kill(bool complete = false);
    bool active() const;

private:
    std::shared_ptr<TweenState> s_;
};

/** Runs every tween; owned by the engine. The static helpers make tweens. */
class Tweens {
public:
    Tweens();
    ~Tweens();

    static Tween value(LifeRef owner, float from, float to, float duration, std::function<void(float)> set);
    static Tween vec3(LifeRef owner, const Vec3& from, const Vec3& to, float duration,
                      std::function<void(const Vec3&)> set);
    static Tween color(LifeRef owner, const Color& from, const Color& to, float duration,
                       std::function<void(const Color&)> set);
    /** World position to a point; the start is taken when the tween begins. */
    static Tween move(Transform& t, const Vec3& to, float duration);
    static Tween moveLocal(Transform& t, const Vec3& to, float duration);
    static Tween scale(Transform& t, const Vec3& to, float duration);
    static Tween rotate(Transform& t, const Quat& to, float duration);
    static Tween rotateLocal(Transform& t, const Quat& to, float duration);
    /** Shakes the local position about where it was, fading out, then puts it back. */
    static Tween shakePosition(Transform& t, float duration, const Vec3& strength, int vibrato = 10,
                               bool fadeOut = true);
    /** A call after a delay (tween-style: owned, killable). */
    static Tween delayedCall(LifeRef owner, float delay, std::function<void()> fn);
    /** Kills every tween made for a transform (or another target pointer). */
    static void killTweensOf(const void* target, bool complete = false);

    Tween add(std::shared_ptr<TweenState> s);
    void tick();
    void killAll();
    void killUnowned();
    int count() const;

private:
    std::vector<std::shared_ptr<TweenState>> list_;
    int ticking_ = 0;
};

/** The inner state of a tween. */
struct TweenState {
    LifeRef owner;
    const void* target = nullptr;
    float duration = 0;
    float delay = 0;
    float elapsed = 0;
    Ease ease = Ease::Default;
    bool realTime = false;
    int loops = 1;
    bool yoyo = false;
    bool started = false;
    bool killed = false;
    uint64_t createdFrame = 0;
    std::function<void()> begin;       ///< takes start values
    std::function<void(float)> apply;  ///< eased progress 0..1
    std::function<void()> complete;
};

}  // namespace eng
