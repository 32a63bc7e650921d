#pragma once
// The kick tutorials' part of "KickScene": the demonstrating finger, the
// drag instruction and the opening picture in the scene, and the tap pointer
// and contact-point instruction on the close-up ball panel (its template is
// dressed with them).

namespace eng {
class Object;
}

/** Builds the tutorial objects. */
class TutoBuilder {
public:
    /** Sorting order of the drag instruction (over the kick HUD). */
    static constexpr int DRAG_TUTO_ORDER = 320;
    /** Height of the demonstrating hand, m, and of the tap pointer, panel units. */
    static constexpr float HAND_HEIGHT = 2.6f, POINTER_HEIGHT = 0.8f;
    /** How much shorter the gameplay cameras, looking down about 33 degrees, show a length lying
     *  along the pitch (sin 33). */
    static constexpr float GROUND_FORESHORTEN = 0.55f;
    /** Height of the lying hand over the grass, m. */
    static constexpr float HAND_LIFT = 0.03f;
    /** The drag instruction's distance from the bottom of the screen and its height, canvas units:
     *  below the ball, the kicker behind it and the finger's pull. */
    static constexpr float DRAG_HINT_BOTTOM = 20, DRAG_HINT_HEIGHT = 136;
    /** The contact-point instruction: its height and its gap below the top of the close-up view,
     *  canvas units (the close-up ball rests 200 units tall on the view's floor). */
    static constexpr float TAP_HINT_HEIGHT = 120, TAP_HINT_TOP_GAP = 20;

    /** Adds the scene's tutorial objects. */
    static void build();
    /** Registers the close-up ball panel's template again with the tap pointer and instruction. */
    static void registerTemplates();
};
