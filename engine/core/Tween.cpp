/*
 * Builds tweens as shared TweenState records and advances them once per tick. The factory
 * functions fill in closures and pass the record to add(), which puts it in the engine's list and
 * returns a handle sharing the same state, so the setters and kill() act on the running tween.
 * Each tick turns elapsed time into a loop number and a progress, eases it through evaluateEase()
 * and passes it to apply. Ending a tween only sets its killed flag; the entry leaves the list
 * later, so callbacks may add or kill tweens while tick() is running.
 */
#include "engine/core/Tween.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Easing.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Only the input is clamped. Back and elastic curves can return values outside 0..1, which is why
// the interpolation below is mostly unclamped.
float evaluateEase(Ease e, float t) {
    using namespace easing;
    t = Mathf::clamp01(t);
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return sineIn(t);
        case Ease::OutSine:
            return sineOut(t);
        case Ease::InOutSine:
            return sineInOut(t);
        case Ease::InQuad:
            return quadraticIn(t);
        case Ease::OutQuad:
            return quadraticOut(t);
        case Ease::InOutQuad:
            return quadraticInOut(t);
        case Ease::InCubic:
            return cubicIn(t);
        case Ease::OutCubic:
            return cubicOut(t);
        case Ease::InOutCubic:
            return cubicInOut(t);
        case Ease::InQuart:
            return quarticIn(t);
        case Ease::OutQuart:
            return quarticOut(t);
        case Ease::InOutQuart:
            return quarticInOut(t);
        case Ease::InQuint:
            return quinticIn(t);
        case Ease::OutQuint:
            return quinticOut(t);
        case Ease::InOutQuint:
            return quinticInOut(t);
        case Ease::InExpo:
            return exponentialIn(t);
        case Ease::OutExpo:
            return exponentialOut(t);
        case Ease::InOutExpo:
            return exponentialInOut(t);
        case Ease::InCirc:
            return circularIn(t);
        case Ease::OutCirc:
            return circularOut(t);
        case Ease::InOutCirc:
            return circularInOut(t);
        case Ease::InBack:
            return backInOvershoot(t);
        case Ease::OutBack:
            return backOutOvershoot(t);
        case Ease::InOutBack:
            return backInOutOvershoot(t);
        case Ease::InElastic:
            return elasticIn(t);
        case Ease::OutElastic:
            return elasticOut(t);
        case Ease::InOutElastic:
            return elasticInOut(t);
        case Ease::InBounce:
            return bounceIn(t);
        case Ease::OutBounce:
            return bounceOut(t);
        case Ease::InOutBounce:
            return bounceInOut(t);
        case Ease::SmoothStep:
            // At t = 0.25 this gives 0.0625 * 2.5 = 0.15625.
            return t * t * (3 - 2 * t);
    }
    // Reached only by a value outside the enum, which then runs linearly. Ease::Default needs no
    // case because it equals OutQuad.
    return t;
}

// Like the other setters, does nothing on an empty handle.
Tween& Tween::setEase(Ease e) {
    if (s_) s_->ease = e;
    return *this;
}
Tween& Tween::setDelay(float d) {
    // A negative delay would make the tween begin partway through, since tick() subtracts the
    // delay from the elapsed time.
    if (s_) s_->delay = std::max(0.0f, d);
    return *this;
}
Tween& Tween::onComplete(std::function<void()> fn) {
    if (s_) s_->complete = std::move(fn);
    return *this;
}
Tween& Tween::setRealTime(bool on) {
    if (s_) s_->realTime = on;
    return *this;
}
Tween& Tween::setLoops(int loops, bool yoyo) {
    if (s_) {
        // tick() finishes a tween only when loops is above 0, so a stored 0 would run for ever
        // just as -1 does.
        s_->loops = loops == 0 ? 1 : loops;
        s_->yoyo = yoyo;
    }
    return *this;
}
void Tween::kill(bool complete) {
    if (!s_ || s_->killed) return;
    // Set before the callbacks run, so a kill() made from inside one of them returns at once.
    s_->killed = true;
    if (complete) {
        // A tween still waiting out its delay has not read its start values, and apply depends on
        // them.
        if (!s_->started && s_->begin) s_->begin();
        // Passes 1 directly, bypassing the ease and any yoyo direction.
        if (s_->apply) s_->apply(1.0f);
        if (s_->complete) s_->complete();
    }
}
// Already true while the tween waits out its delay.
bool Tween::active() const {
    return s_ && !s_->killed && s_->owner.valid();
}

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

// The list holds its own reference, so a tween keeps running after the caller drops the handle.
// The frame stamp lets tick() skip the frame of creation.
Tween Tweens::add(std::shared_ptr<TweenState> s) {
    s->createdFrame = Time::frameCount();
    list_.push_back(s);
    return Tween(std::move(s));
}

static Tweens& mgr() {
    return Engine::get().tweens();
}

Tween Tweens::value(LifeRef owner, float from, float to, float duration, std::function<void(float)> set) {
    auto s = std::make_shared<TweenState>();
    s->owner = std::move(owner);
    s->duration = duration;
    // The range is fixed at creation, so no begin step is needed. From 10 to 20, a p of 0.25 sets
    // 12.5 and an overshooting 1.1 sets 21.
    s->apply = [from, to, set = std::move(set)](float p) { set(from + (to - from) * p); };
    return mgr().add(s);
}

Tween Tweens::vec3(LifeRef owner, const Vec3& from, const Vec3& to, float duration,
                   std::function<void(const Vec3&)> set) {
    auto s = std::make_shared<TweenState>();
    s->owner = std::move(owner);
    s->duration = duration;
    s->apply = [from, to, set = std::move(set)](float p) { set(Vec3::lerpUnclamped(from, to, p)); };
    return mgr().add(s);
}

Tween Tweens::color(LifeRef owner, const Color& from, const Color& to, float duration,
                    std::function<void(const Color&)> set) {
    auto s = std::make_shared<TweenState>();
    s->owner = std::move(owner);
    s->duration = duration;
    s->apply = [from, to, set = std::move(set)](float p) {
        set(Color(from.r + (to.r - from.r) * p, from.g + (to.g - from.g) * p, from.b + (to.b - from.b) * p,
                  from.a + (to.a - from.a) * p));
    };
    return mgr().add(s);
}

namespace {
// Shared builder for the transform tweens. The start value sits behind a shared_ptr because begin
// writes it and apply reads it from separate closures. Reading it in begin means a delayed tween
// starts from wherever the transform is by then. The closures keep a raw Transform pointer, so
// tick() checks the owner before calling them.
template <class Get, class Set, class V, class Lerp>
Tween transformTween(Transform& t, V to, float duration, Get get, Set set, Lerp lerp) {
    auto s = std::make_shared<TweenState>();
    s->owner = LifeRef(&t.object());
    s->target = &t;
    s->duration = duration;
    auto start = std::make_shared<V>();
    Transform* tp = &t;
    s->begin = [start, tp, get] { *start = get(*tp); };
    s->apply = [start, tp, to, set, lerp](float p) { set(*tp, lerp(*start, to, p)); };
    return Engine::get().tweens().add(s);
}
Vec3 lerpV3(const Vec3& a, const Vec3& b, float p) {
    return Vec3::lerpUnclamped(a, b, p);
}
Quat slerpQ(const Quat& a, const Quat& b, float p) {
    // Overshooting eases extrapolate a little past the end.
    if (p <= 1.0f && p >= 0.0f) return Quat::slerp(a, b, p);
    // A p of 1.1 counts as 1 here, so rotations hold at the end pose instead of overshooting.
    return Quat::lerp(a, b, Mathf::clamp01(p));
}
}  // namespace

Tween Tweens::move(Transform& t, const Vec3& to, float d) {
    return transformTween(
        t, to, d, [](Transform& x) { return x.position(); }, [](Transform& x, const Vec3& v) { x.setPosition(v); },
        lerpV3);
}
Tween Tweens::moveLocal(Transform& t, const Vec3& to, float d) {
    return transformTween(
        t, to, d, [](Transform& x) { return x.localPosition(); },
        [](Transform& x, const Vec3& v) { x.setLocalPosition(v); }, lerpV3);
}
Tween Tweens::scale(Transform& t, const Vec3& to, float d) {
    return transformTween(
        t, to, d, [](Transform& x) { return x.localScale(); }, [](Transform& x, const Vec3& v) { x.setLocalScale(v); },
        lerpV3);
}
Tween Tweens::rotate(Transform& t, const Quat& to, float d) {
    return transformTween(
        t, to, d, [](Transform& x) { return x.rotation(); }, [](Transform& x, const Quat& q) { x.setRotation(q); },
        slerpQ);
}
Tween Tweens::rotateLocal(Transform& t, const Quat& to, float d) {
    return transformTween(
        t, to, d, [](Transform& x) { return x.localRotation(); },
        [](Transform& x, const Quat& q) { x.setLocalRotation(q); }, slerpQ);
}

Tween Tweens::shakePosition(Transform& t, float duration, const Vec3& strength, int vibrato, bool fadeOut) {
    auto s = std::make_shared<TweenState>();
    s->owner = LifeRef(&t.object());
    s->target = &t;
    s->duration = duration;
    // Linear keeps the steps between shake points evenly spaced in time; the engine default would
    // bunch them towards the start.
    s->ease = Ease::Linear;
    struct Shake {
        Vec3 origin;
        std::vector<Vec3> points;
    };
    auto sh = std::make_shared<Shake>();
    Transform* tp = &t;
    // With vibrato 10 and 0.5 seconds this is ceil(5) + 1 = 6 points. The minimum of 2 keeps size
    // - 1 above zero when apply scales p.
    int n = std::max(2, static_cast<int>(std::ceil(vibrato * std::max(duration, 0.05f))) + 1);
    s->begin = [sh, tp, n, strength] {
        sh->origin = tp->localPosition();
        sh->points.clear();
        Rng& r = Random::cosmetic();
        for (int i = 0; i < n; ++i)
            sh->points.push_back(Vec3(r.range(-1.f, 1.f) * strength.x, r.range(-1.f, 1.f) * strength.y,
                                      r.range(-1.f, 1.f) * strength.z));
        sh->points.back() = Vec3::zero();
    };
    s->apply = [sh, tp, fadeOut](float p) {
        // Restores the exact origin at the end, also when reached through kill(true). A plain
        // kill() leaves the last offset in place.
        if (p >= 1.0f || sh->points.empty()) {
            tp->setLocalPosition(sh->origin);
            return;
        }
        // With 6 points, p = 0.5 gives f = 2.5, so i = 2 and k = 0.5: halfway from points[1] to
        // points[2], halved again when fading out.
        float f = p * static_cast<float>(sh->points.size() - 1);
        size_t i = static_cast<size_t>(f);
        float k = f - static_cast<float>(i);
        Vec3 a = i == 0 ? Vec3::zero() : sh->points[i - 1];
        Vec3 b = sh->points[std::min(i, sh->points.size() - 1)];
        Vec3 off = Vec3::lerpUnclamped(a, b, k) * (fadeOut ? 1.0f - p : 1.0f);
        tp->setLocalPosition(sh->origin + off);
    };
    return mgr().add(s);
}

// The call is stored as the completion callback, so onComplete() on the returned handle replaces
// it. With zero duration it fires on the first tick that reaches the delay.
Tween Tweens::delayedCall(LifeRef owner, float delay, std::function<void()> fn) {
    auto s = std::make_shared<TweenState>();
    s->owner = std::move(owner);
    s->delay = std::max(0.0f, delay);
    s->duration = 0;
    s->complete = std::move(fn);
    return mgr().add(s);
}

// Matches the pointer stored as target, which for transform tweens and shakes is the Transform
// itself, not its object. Tweens from value(), vec3(), color() and delayedCall() have a null
// target.
void Tweens::killTweensOf(const void* target, bool complete) {
    for (auto& s : mgr().list_)
        if (s->target == target && !s->killed) Tween(s).kill(complete);
}

void Tweens::tick() {
    ++ticking_;
    const uint64_t frame = Time::frameCount();
    // Tweens added by callbacks land beyond n and wait for the next tick.
    size_t n = list_.size();
    for (size_t i = 0; i < n; ++i) {
        // Copied rather than referenced, since a callback that adds a tween can reallocate the
        // list.
        std::shared_ptr<TweenState> s = list_[i];
        if (s->killed) continue;
        if (!s->owner.valid()) {
            s->killed = true;
            continue;
        }
        if (s->createdFrame == frame) continue;
        s->elapsed += s->realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (s->elapsed < s->delay) continue;
        if (!s->started) {
            s->started = true;
            if (s->begin) s->begin();
        }
        // Time past the delay carries into the tween, so a long frame does not lose it.
        float local = s->elapsed - s->delay;
        float raw = s->duration > 0 ? local / s->duration : 1.0f;
        bool finished = false;
        int loopIndex = static_cast<int>(std::floor(raw));
        // With 2 loops of 0.5 seconds, local 0.6 gives raw 1.2, loop 1 and p = 0.2, or 0.8 with
        // yoyo. At local 1.1 raw is capped at 2 and loop 1 ends with p = 1, which yoyo turns into
        // 0, back at the start value.
        if (s->loops > 0 && raw >= static_cast<float>(s->loops)) {
            finished = true;
            loopIndex = s->loops - 1;
            raw = static_cast<float>(s->loops);
        }
        float p = finished ? 1.0f : raw - std::floor(raw);
        if (s->yoyo && (loopIndex % 2 == 1)) p = 1.0f - p;
        if (s->apply) s->apply(p >= 1.0f ? evaluateEase(s->ease, 1.0f) : evaluateEase(s->ease, p));
        // apply may have killed this tween itself; checking again keeps the completion call from
        // running twice.
        if (finished && !s->killed) {
            s->killed = true;
            if (s->complete) s->complete();
        }
    }
    --ticking_;
    std::erase_if(list_, [](const std::shared_ptr<TweenState>& s) { return s->killed; });
}

// Completion calls are not run. During a tick the entries are only flagged, because clearing the
// list would break the loop's indexing; that tick erases them at its end.
void Tweens::killAll() {
    for (auto& s : list_) s->killed = true;
    if (ticking_ == 0) list_.clear();
}

void Tweens::killUnowned() {
    for (auto& s : list_)
        if (!s->owner.hasOwner()) s->killed = true;
    if (ticking_ == 0) std::erase_if(list_, [](const std::shared_ptr<TweenState>& s) { return s->killed; });
}

// Checks each entry because killed or ownerless tweens stay listed until a later sweep.
int Tweens::count() const {
    int n = 0;
    for (auto& s : list_)
        if (!s->killed && s->owner.valid()) ++n;
    return n;
}

}  // namespace eng
