#pragma once
// The per-match flags of the running simulated match: a new record for each
// match, so every flag starts false; none outside a match.

#include <memory>

/** Flags that hold for one simulated match. */
struct MatchSession {
    /** The record of the running match, none outside one. */
    static inline std::shared_ptr<MatchSession> instance;

    /** The extra-team-mate shoe buff has been used in this match. */
    bool moreTeammateBuffWorked = false;
    /** The keeper-drops-the-ball shoe buff has worked in this match. */
    bool keeperLoseBuffWorked = false;
    /** The defender-miss shoe buff has worked in this match. */
    bool defenderLoseBuffWorked = false;
};
