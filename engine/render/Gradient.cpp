/*
 * Blends linearly between the two keys nearest to t, found in one pass over the unsorted list;
 * with no keys the result is white.
 */
#include "engine/render/Gradient.h"

namespace eng {

Color Gradient::evaluate(float t) const {
    if (keys.empty()) return Color::white();
    t = Mathf::clamp01(t);
    const Key* lo = nullptr;
    const Key* hi = nullptr;
    for (const Key& k : keys) {
        if (k.time <= t && (!lo || k.time >= lo->time)) lo = &k;
        if (k.time >= t && (!hi || k.time <= hi->time)) hi = &k;
    }
    if (!lo) return hi->color;
    if (!hi) return lo->color;
    // Covers t lying exactly on a key, where lo and hi are the same key and the division below
    // would be by zero.
    if (hi->time - lo->time < 1e-6f) return lo->color;
    return Color::lerp(lo->color, hi->color, (t - lo->time) / (hi->time - lo->time));
}

}  // namespace eng
