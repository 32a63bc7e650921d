#pragma once
// The back key (Escape, the phone's back button) on a view: runs the view's
// back action when the view is the topmost one on screen with a back action,
// no alert is open and the view's canvas is taking input (it is not still
// moving in or already leaving). BackKey picks the one taker of each press.

#include "engine/core/Component.h"

#include <functional>

/** Runs callBack when the back key goes down and this view is the one that takes the press. */
class BackWhenClickESC : public eng::Component {
public:
    std::function<void()> callBack;
    bool disableWhenESC = true;  ///< act on the first press only

    void update() override;
};

/** A marker with no behaviour, kept on views that once quit on the back key. */
class QuitWhenEsc : public eng::Component {};

/** Stops its button taking clicks for 3 s after it appears (against double taps that open a view twice). */
class TempraryDisableBtn : public eng::Component {
public:
    static constexpr float DISABLE_SECONDS = 3.0f;
    void start() override;

private:
    eng::Routine restore();
};
