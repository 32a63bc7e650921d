#pragma once
// The end of the tutorial page: a short celebration, and its OK drops the
// career in memory (no slot is touched) and goes to "LeagueScene", where the
// user creates his career.

#include "engine/core/Component.h"

/** The tutorial-finished view ("ui/league/TutoFinishedView"). */
class TutoFinishedView : public eng::Component {
public:
    /** The tutorial's last level: winning it finishes the tutorial. */
    static constexpr int TUTORIAL_LAST_LEVEL = 5;
    /** Seconds from OK to the scene load. */
    static constexpr float LEAVE_DELAY = 0.03f;

    bool _hiding = false;

    static TutoFinishedView* create();
    /** Full-screen ad (unless ads are removed and when one is ready), close, then after LEAVE_DELAY
     *  the career in memory is dropped and "LeagueScene" loads. Once. */
    void onOk();
    /** The same leave, shared with the pause view's skip of the tutorial. */
    static void leaveToCareer();

    void start() override;
};
