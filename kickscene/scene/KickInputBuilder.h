#pragma once
// The kick input's part of "KickScene": the kick on the ball with its trail
// and super-power trail, the aim drag with its line, arrow, ball circle and
// edge warnings, the aim line and the distance label; and the templates the
// kick input and the scene's hints make (the close-up ball panel, the dashed
// line, markers, circles, the burst of a kick, the banners).

namespace eng {
class Object;
}

/** Builds and registers the kick input. */
class KickInputBuilder {
public:
    /** Widths of the aim line and of the arrow's base, m. */
    static constexpr float AIM_LINE_WIDTH = 0.35f, ARROW_WIDTH = 1.0f;

    static void registerTemplates();
    /** Adds the kick input to the scene being built. */
    static void build(eng::Object* ball);
};
