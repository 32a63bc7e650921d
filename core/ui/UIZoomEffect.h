#pragma once
// How pop-ups appear and go: a fade with a springy scale from almost nothing
// (and back, shrinking), with the view's input off while it moves.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng::ui {
class Canvas;
class CanvasGroup;
}  // namespace eng::ui

/** The pop-up zoom (on a pop-up's panel with a fade group). */
class UIZoomEffect : public eng::Component {
public:
    eng::Weak<eng::ui::CanvasGroup> _canvasGroup;
    bool randomDelay = false;           ///< start after a random 0..0.35 s (0..0.3 s when hiding)
    float spdRatio = 1.0f;              ///< multiplies every duration
    bool disableCanvasWhenShow = true;  ///< input off while it zooms in
    bool realTime = false;              ///< moves on real time (while the game time is stopped)

    static constexpr float SHOW_FADE = 0.5f;     ///< seconds
    static constexpr float SHOW_SCALE = 0.8f;    ///< seconds
    static constexpr float HIDE_SECONDS = 0.7f;  ///< seconds
    static constexpr float START_SCALE = 0.01f;

    void show();
    /** Zooms out; with destroy the whole view (the enclosing canvas's object) goes when done. */
    void hide(bool destroy);

    void awake() override;
    void start() override;

private:
    eng::ui::Canvas* canvas() const;
    bool hiding_ = false;  ///< hide() was called after the last show()
};
