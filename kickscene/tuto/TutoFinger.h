#pragma once
// The demonstrating finger: one child sprite per frame ("sprite0" at rest,
// "sprite1" pressing, "sprite2" dragging), one shown at a time.

#include "engine/core/Component.h"

/** The tutorial's finger. */
class TutoFinger : public eng::Component {
public:
    /** Shows the child "sprite" + aniDex and hides the finger's other sprites. */
    void playAni(int aniDex);
};
