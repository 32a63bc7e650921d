#pragma once
// When the shop commands and the top bar's buttons may open a screen. They do
// nothing while screens slide or while the event result or the skill-point
// screen is up, and refuse with a red toast while a screen that must be dealt
// with first is open: the post-match rewards, the round results, the mini
// standings, the daily award, the contract list and the season-end review.

/** The shop commands' gate (static). Main thread. */
class ShopGate {
public:
    /** Nothing may happen: a screen slide is under way, or the event result or skill-point screen is up. */
    static bool quiet();
    /** A blocking screen is open; with matchBlocks, a live match simulator blocks too. */
    static bool refused(bool matchBlocks);
    /** A live match simulator exists. */
    static bool inMatch();
};
