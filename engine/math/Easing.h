#pragma once
// Normalised easing curves (Robert Penner's equations in the AHEasing form):
// each takes p from 0 to 1 and gives 0 at p = 0 and 1 at p = 1.

namespace eng::easing {

float linear(float p);
float quadraticIn(float p);
float quadraticOut(float p);
float quadraticInOut(float p);
float cubicIn(float p);
float cubicOut(float p);
float cubicInOut(float p);
float quarticIn(float p);
float quarticOut(float p);
float quarticInOut(float p);
float quinticIn(float p);
float quinticOut(float p);
float quinticInOut(float p);
float sineIn(float p);
float sineOut(float p);
float sineInOut(float p);
float circularIn(float p);
float circularOut(float p);
float circularInOut(float p);
float exponentialIn(float p);
float exponentialOut(float p);
float exponentialInOut(float p);
float elasticIn(float p);
float elasticOut(float p);
float elasticInOut(float p);
/** p^3 - p sin(pi p): a small pull back before the move. */
float backIn(float p);
float backOut(float p);
float backInOut(float p);
float bounceIn(float p);
float bounceOut(float p);
float bounceInOut(float p);

/** Penner's classic back curves with an overshoot amount (1.70158 is the usual 10%). */
float backInOvershoot(float p, float s = 1.70158f);
float backOutOvershoot(float p, float s = 1.70158f);
float backInOutOvershoot(float p, float s = 1.70158f);

}  // namespace eng::easing
