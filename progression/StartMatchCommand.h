#pragma once
// What starting a career match costs and arms: one energy (unless the
// unlimited-energy item runs) and the experience and coin boosts in use.

/** The match start (static). */
class StartMatchCommand {
public:
    /** Spends one energy with a save unless the unlimited-energy item is active (nothing is spent at
     *  0), and arms the boosts in use for the match on the career session. */
    static void excute();
};
