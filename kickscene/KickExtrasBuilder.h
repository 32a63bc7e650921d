#pragma once
// The generated-situation part of "KickScene": the wind (its push on the
// ball, its HUD display and its one-time tutorial), the goal effects and the
// kick tutorials; and the templates they make, with the kit picker's.

namespace eng {
class Object;
}

/** Builds and registers the wind, the goal effects and the tutorials of the kick scene. */
class KickExtrasBuilder {
public:
    /** Sorting order of the wind display and its tutorial (over the kick HUD, under the close-up panel). */
    static constexpr int WIND_ORDER = 310;
    static void registerTemplates();
    /** Adds them to the scene being built. */
    static void build(eng::Object* ball);
};
