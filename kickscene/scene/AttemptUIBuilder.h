#pragma once
// The attempt's part of "KickScene" and its templates: the on-screen
// controls (pause button, challenge-page progress, lives panel, the continue
// step with its instant-replay prompt) and the views around an attempt
// (pause, page result, tutorial finished, new record), plus the fake balls and the receive effect;
// the training run's widgets come from modes/ (TrainingHud).

namespace eng {
class Object;
}

/** Builds and registers the attempt's controls and views. */
class AttemptUIBuilder {
public:
    /** Sorting order of the controls' canvas (above the kick input's hints). */
    static constexpr int HUD_ORDER = 320;
    /** Sorting order of the pop-up views. */
    static constexpr int VIEW_ORDER = 600;

    static void registerTemplates();
    /** Adds the controls to the scene being built; returns their root. */
    static eng::Object* buildHud();
};
