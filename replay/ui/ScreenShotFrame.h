#pragma once
// The flash of a replay screenshot ("ui/replay/ScreenShotFrame"): a white
// flash with a bright frame that appears the frame after the picture is
// taken (it stays clear through the frame that is read) and fades away. It
// has no behaviour beyond its own fade; the replay screen removes it.

#include "engine/core/Component.h"

/** The screenshot flash. */
class ScreenShotFrame : public eng::Component {
public:
    /** Opacity the flash starts from, and its fade, s (real time: the replay may be paused). */
    static constexpr float FLASH_ALPHA = 0.85f, FADE_SECONDS = 0.35f;
    /** How long the flash stays after the picture, s (its fade, a frame later, and a margin). */
    static constexpr float LIFE_SECONDS = FADE_SECONDS + 0.1f;

    static ScreenShotFrame* create();
    void start() override;

    static void registerTemplate();
};
