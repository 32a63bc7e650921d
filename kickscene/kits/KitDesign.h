#pragma once
// The designs of the kits: club kits 1 to 32, national kits 101 to 120 and
// the keeper's kit 0. Each is a shirt with a pattern in two colours, its
// sleeves, shorts and socks. Kits that the clash rules swap are drawn in the
// same colour family (the reds, the golds, the sky blues, the greens, the
// whites, and the national whites, reds, golds, blues and greens), so two
// teams the rules separate really would have looked alike.

#include "engine/math/Color.h"

/** The shirt's pattern. */
enum class KitPattern { Plain, Stripes, Hoops, Halves, Sash };

/** One kit. */
struct KitDesign {
    int id = 0;
    KitPattern pattern = KitPattern::Plain;
    eng::Color shirt;  ///< the shirt's main colour
    eng::Color trim;   ///< the pattern's second colour (stripes, hoops, the other half, the sash)
    eng::Color sleeve;
    eng::Color shorts;
    eng::Color socks;
    eng::Color collar;
    /** Share of each stripe or hoop period in the trim colour (0.5: even bands; small: pinstripes). */
    float share = 0.5f;
    /** Stripes around the body or hoops down it. */
    int bands = 10;

    /** The kit of an id; null for ids that have no kit. */
    static const KitDesign* find(int id);
    /** The shirt's colour at a point of its surface: u around the body (0 and 0.5 at the wearer's
     *  right and left side, 0.25 the chest's centre, 0.75 the back's), v up from the hem (0..1),
     *  side the body's x (−1 left of the wearer .. 1 right, cos of the angle around). */
    eng::Color shirtAt(float u, float v) const;
};
