#pragma once
// A colour gradient: colour keys over 0..1, linear between keys.

#include "engine/math/Color.h"

#include <vector>

namespace eng {

/** Colour along a line or over a particle's life. */
struct Gradient {
    struct Key {
        float time;
        Color color;
    };
    std::vector<Key> keys{{0, Color::white()}, {1, Color::white()}};

    Gradient() = default;
    Gradient(Color from, Color to) : keys{{0, from}, {1, to}} {}
    /** The colour at t (clamped to 0..1; keys need not be sorted). */
    Color evaluate(float t) const;
};

}  // namespace eng
