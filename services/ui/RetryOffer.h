#pragma once
// What the two retry offers share: replaying the situation for the mode, and
// ending the attempt as if no offer had been made.

/** The retry offers' common steps (static). */
class RetryOffer {
public:
    /** Seconds between the loading overlay and the reload of a career chance. */
    static constexpr float LEAGUE_RELOAD_DELAY = 0.08f;

    /** A career chance again: the loading overlay, then "KickScene" 0.08 s later (the seeded
     *  random list lays the same situation out again). */
    static void replayLeagueChance();
    /** A training run goes on: the lives refilled and "KickScene" at once. */
    static void replayTraining();
    /** Declined: a career chance ends at once (quickEnd), a training run shows its result. */
    static void endAttempt();
};
