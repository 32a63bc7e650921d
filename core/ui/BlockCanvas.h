#pragma once
// A short block of all input: a full-screen element over everything that
// swallows every touch while it is on (scene switches, chained pop-ups).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Tween.h"

/** The persistent input block (on its own top-most canvas). */
class BlockCanvas : public eng::Component {
public:
    static inline eng::Weak<BlockCanvas> instance;
    /** Seconds a block lasts when show is asked for 0 or less. */
    static constexpr float DEFAULT_SECONDS = 0.135f;

    /** Blocks input for seconds (game time); a new call replaces the pending end. */
    static void show(float seconds);
    static void hide();
    /** Whether input is blocked now. */
    static bool blocking();
    /** Makes the block canvas object (the persistent-singleton rule keeps the first one). */
    static BlockCanvas* addToScene();

    void awake() override;
    void start() override;

private:
    void showFor(float seconds);
    void hideNow();
    eng::Tween pending_;
};
