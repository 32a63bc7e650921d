#pragma once
// The pause button of the kick scene's controls and the pause view it opens.
// The button freezes the game (time scale 0, which also stops the outcome
// check, delayed calls and tweens on game time); every way out of the pause
// sets the time scale back to 1 first. Training runs ask with an alert
// instead of the view.

#include "engine/core/Component.h"

/** The pause button (on the kick scene's controls). */
class PauseBtn : public eng::Component {
public:
    /** A press after the end or while frozen is ignored; otherwise freezes and asks or opens the view. */
    void onPause();
    void start() override;
    void update() override;
};

/** The pause view ("ui/PauseView"). */
class PauseView : public eng::Component {
public:
    /** Delays of the view's next steps, s. */
    static constexpr float MENU_DELAY = 0.15f, RETRY_DELAY = 0.5f;

    /** The skip-tutorial button was used. */
    bool _hiding = false;

    static PauseView* create();
    void onResume();
    void onMainMenu();
    /** Drops the career in memory and goes to the career's creation (once). */
    void onSkipTuto();
    void onRetry();
    /** Input off, routines stopped, the loading overlay up. */
    void hide();

    void start() override;

private:
    bool _left = false;
};
