/*
 * Picks an easing curve at run time from an enum value and hands the progress p to the matching
 * static function of Easings. Nothing here keeps state or clamps p, so a caller that wants to stay
 * inside the curve's range limits p first. The sine curve of EaseUtil is separate: it takes
 * elapsed time and duration instead of p.
 */
#include "core/Easings.h"

#include <cmath>

float Easings::Interpolate(float p, Functions f) {
    // The switch has no default, so compilers that check enum switches can warn when a new curve
    // has no case here.
    switch (f) {
        case Functions::Linear:
            return Linear(p);
        case Functions::QuadraticEaseIn:
            return QuadraticEaseIn(p);
        case Functions::QuadraticEaseOut:
            return QuadraticEaseOut(p);
        case Functions::QuadraticEaseInOut:
            return QuadraticEaseInOut(p);
        case Functions::CubicEaseIn:
            return CubicEaseIn(p);
        case Functions::CubicEaseOut:
            return CubicEaseOut(p);
        case Functions::CubicEaseInOut:
            return CubicEaseInOut(p);
        case Functions::QuarticEaseIn:
            return QuarticEaseIn(p);
        case Functions::QuarticEaseOut:
            return QuarticEaseOut(p);
        case Functions::QuarticEaseInOut:
            return QuarticEaseInOut(p);
        case Functions::QuinticEaseIn:
            return QuinticEaseIn(p);
        case Functions::QuinticEaseOut:
            return QuinticEaseOut(p);
        case Functions::QuinticEaseInOut:
            return QuinticEaseInOut(p);
        case Functions::SineEaseIn:
            return SineEaseIn(p);
        case Functions::SineEaseOut:
            return SineEaseOut(p);
        case Functions::SineEaseInOut:
            return SineEaseInOut(p);
        case Functions::CircularEaseIn:
            return CircularEaseIn(p);
        case Functions::CircularEaseOut:
            return CircularEaseOut(p);
        case Functions::CircularEaseInOut:
            return CircularEaseInOut(p);
        case Functions::ExponentialEaseIn:
            return ExponentialEaseIn(p);
        case Functions::ExponentialEaseOut:
            return ExponentialEaseOut(p);
        case Functions::ExponentialEaseInOut:
            return ExponentialEaseInOut(p);
        case Functions::ElasticEaseIn:
            return ElasticEaseIn(p);
        case Functions::ElasticEaseOut:
            return ElasticEaseOut(p);
        case Functions::ElasticEaseInOut:
            return ElasticEaseInOut(p);
        case Functions::BackEaseIn:
            return BackEaseIn(p);
        case Functions::BackEaseOut:
            return BackEaseOut(p);
        case Functions::BackEaseInOut:
            return BackEaseInOut(p);
        case Functions::BounceEaseIn:
            return BounceEaseIn(p);
        case Functions::BounceEaseOut:
            return BounceEaseOut(p);
        case Functions::BounceEaseInOut:
            return BounceEaseInOut(p);
    }
    // Reached only for a value outside the enum, such as an integer cast to Functions.
    return Linear(p);
}

float EaseUtil::SinEaseInout(float t, float b, float c, float d) {
    // The cosine falls from 1 to -1 over the duration, so the factor of -c/2 goes from 0 to -2.
    // With b = 10, c = 20, d = 2 the result is 10 at t = 0, 20 at t = 1 and 30 at t = 2. d must
    // not be zero.
    return -c / 2 * (std::cos(3.14159265358979323846f * t / d) - 1) + b;
}
