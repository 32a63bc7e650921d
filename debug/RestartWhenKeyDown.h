#pragma once
// The kick scene's developer keys.

#include "engine/core/Component.h"

/**
 * Developer keys of the kick scene, on in development runs (--debug) only and never while a replay
 * plays. Space restarts the attempt (a career chance is generated anew from the next seed offset),
 * N goes on to the next level, S toggles the session's shot flag, G retries the career chance.
 */
class RestartWhenKeyDown : public eng::Component {
public:
    void start() override;
    void update() override;
    /** Space: restart the attempt. */
    static void restart();
    /** N: the next level. */
    static void nextLevel();
    /** G: retry the career chance. */
    static void retry();
};
