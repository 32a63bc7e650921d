#pragma once
// The cup hint on the tables screen's competition button: it beckons (its
// pulse plays) until the player has used the button once, which the stored
// flag "cupHint" remembers for good.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

/** The competition button's hint; its animation is the HintPulse on the same object. */
class CupHint : public eng::Component {
public:
    /** Game seconds between two looks at the flag. */
    static constexpr float CHECK_SECONDS = 1.0f;

    void start() override;

private:
    eng::Routine tick();
    void still();
};
