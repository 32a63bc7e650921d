#pragma once
// The screens the auto-play driver never reaches, opened one by one after the
// run so the layout check sees them too.

class AutoPlayRun;

/** Opens each screen the driver does not reach, lets it settle, checks its layout and closes it. */
class LayoutTour {
public:
    /** Seconds a screen is left to open before it is checked. */
    static constexpr float SETTLE_SECONDS = 1.0f;
    static void run(AutoPlayRun& run);
};
