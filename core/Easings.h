/*
 * Offers two styles of easing: Easings maps a progress p to a curve value by forwarding to the
 * engine's functions, while EaseUtil works out a value directly from elapsed time, start, change
 * and duration. Callers choose a curve either by calling its function or by passing a Functions
 * value to Interpolate. All of it is static and stateless, so calls can come in any order.
 */
#pragma once
// The normalised easing curves by name, p from 0 to 1.

#include "engine/math/Easing.h"

/** Easing curves with p in 0..1 (0 at 0, 1 at 1). */
class Easings {
public:
    // The values count up from 0 in this order, so inserting or moving an entry changes the number
    // of those after it, which matters wherever a number is cast to this type. A new entry also
    // needs a case in Interpolate, or it silently acts as Linear.
    enum class Functions {
        Linear = 0,
        QuadraticEaseIn,
        QuadraticEaseOut,
        QuadraticEaseInOut,
        CubicEaseIn,
        CubicEaseOut,
        CubicEaseInOut,
        QuarticEaseIn,
        QuarticEaseOut,
        QuarticEaseInOut,
        QuinticEaseIn,
        QuinticEaseOut,
        QuinticEaseInOut,
        SineEaseIn,
        SineEaseOut,
        SineEaseInOut,
        CircularEaseIn,
        CircularEaseOut,
        CircularEaseInOut,
        ExponentialEaseIn,
        ExponentialEaseOut,
        ExponentialEaseInOut,
        ElasticEaseIn,
        ElasticEaseOut,
        ElasticEaseInOut,
        BackEaseIn,
        BackEaseOut,
        BackEaseInOut,
        BounceEaseIn,
        BounceEaseOut,
        BounceEaseInOut,
    };
    /** The curve's value at p; an unlisted function gives p. */
    static float Interpolate(float p, Functions f);

    // These forwards pass p on unchanged, so any treatment of a p outside 0..1 is left to the
    // engine's function.
    static float Linear(float p) { return eng::easing::linear(p); }
    static float QuadraticEaseIn(float p) { return eng::easing::quadraticIn(p); }
    static float QuadraticEaseOut(float p) { return eng::easing::quadraticOut(p); }
    static float QuadraticEaseInOut(float p) { return eng::easing::quadraticInOut(p); }
    static float CubicEaseIn(float p) { return eng::easing::cubicIn(p); }
    static float CubicEaseOut(float p) { return eng::easing::cubicOut(p); }
    static float CubicEaseInOut(float p) { return eng::easing::cubicInOut(p); }
    static float QuarticEaseIn(float p) { return eng::easing::quarticIn(p); }
    static float QuarticEaseOut(float p) { return eng::easing::quarticOut(p); }
    static float QuarticEaseInOut(float p) { return eng::easing::quarticInOut(p); }
    static float QuinticEaseIn(float p) { return eng::easing::quinticIn(p); }
    static float QuinticEaseOut(float p) { return eng::easing::quinticOut(p); }
    static float QuinticEaseInOut(float p) { return eng::easing::quinticInOut(p); }
    static float SineEaseIn(float p) { return eng::easing::sineIn(p); }
    static float SineEaseOut(float p) { return eng::easing::sineOut(p); }
    static float SineEaseInOut(float p) { return eng::easing::sineInOut(p); }
    static float CircularEaseIn(float p) { return eng::easing::circularIn(p); }
    static float CircularEaseOut(float p) { return eng::easing::circularOut(p); }
    static float CircularEaseInOut(float p) { return eng::easing::circularInOut(p); }
    static float ExponentialEaseIn(float p) { return eng::easing::exponentialIn(p); }
    static float ExponentialEaseOut(float p) { return eng::easing::exponentialOut(p); }
    static float ExponentialEaseInOut(float p) { return eng::easing::exponentialInOut(p); }
    static float ElasticEaseIn(float p) { return eng::easing::elasticIn(p); }
    static float ElasticEaseOut(float p) { return eng::easing::elasticOut(p); }
    static float ElasticEaseInOut(float p) { return eng::easing::elasticInOut(p); }
    static float BackEaseIn(float p) { return eng::easing::backIn(p); }
    static float BackEaseOut(float p) { return eng::easing::backOut(p); }
    static float BackEaseInOut(float p) { return eng::easing::backInOut(p); }
    static float BounceEaseIn(float p) { return eng::easing::bounceIn(p); }
    static float BounceEaseOut(float p) { return eng::easing::bounceOut(p); }
    static float BounceEaseInOut(float p) { return eng::easing::bounceInOut(p); }
};

/** Penner's easing equations in the (elapsed t, start b, change c, duration d) form. */
class EaseUtil {
public:
    // Fast start, slow end: x runs from -1 to 0, so the cube plus 1 runs from 0 to 1. With b = 0,
    // c = 8, d = 2 and t = 1, x is -0.5 and the result is 8 * 0.875 = 7. d must not be zero, and t
    // is not limited: past d the value runs on beyond b + c.
    static float CubicEaseout(float t, float b, float c, float d) {
        float x = t / d - 1;
        return c * (x * x * x + 1) + b;
    }
    // The same curve under a second name; forwarding keeps the two from drifting apart.
    static float EaseOutCube(float t, float b, float c, float d) { return CubicEaseout(t, b, c, d); }
    // Gentler than the cubic: with b = 0, c = 8, d = 2 and t = 1 it gives -8 * 0.5 * -1.5 = 6.
    // Past d the parabola turns back and reaches b again at t = 2d, so callers should stop at d.
    static float EaseOutQuad(float t, float b, float c, float d) { return -c * (t / d) * (t / d - 2) + b; }
    // Slow at both ends and exactly halfway, b + c/2, at t = d/2.
    static float SinEaseInout(float t, float b, float c, float d);
};
