#pragma once
// The one way other screens send the player to the shop's coin and gem tab
// when coins or gems run short. The shop is built by progression's screens,
// which set the opener this calls (core/ui/ScreenLinks.h).

/** Opens the coin and gem tab of the shop. */
class ShowBuyCoinViewCommand {
public:
    /** Quiet while screens slide or the event result or skill-point screen is up; a red toast
     *  "addCoinsDisable" while a blocking screen is open; else an open shop switches to the coin and
     *  gem tab (gems first as asked) or one opens there. backToReplayView: closing the shop reopens the
     *  replay library. During a match the shop sells coins and gems only. */
    static void excute(bool backToReplayView, bool gemFirst);
};
