#pragma once
// The once-per-match flags of the running live match: a new record for each
// match, so every flag starts false; none outside a match.

#include "kickscene/LevelDataCondition.h"

#include <memory>
#include <optional>

/** Flags that hold for one live match. */
struct MatchSession {
    /** The record of the running match, none outside one. */
    static inline std::shared_ptr<MatchSession> instance;
    /** A new record for the match that starts (the live simulator's first frame). */
    static void init() { instance = std::make_shared<MatchSession>(); }
    /** No match runs any more (the live simulator goes). */
    static void destroy() { instance.reset(); }

    /** The defence boost has stopped one opponent chance. */
    bool defenceBoostWorked = false;
    /** The commentary has shown the shield line for that save. */
    bool sheildEffectShown = false;
    /** The attack boost has marked the user's last chance. */
    bool attackBoostWorked = false;
    /** The commentary has shown the attack-boost line. */
    bool attackEffectShown = false;
    /** The keeper-drops-the-ball shoe buff has worked in this match. */
    bool keeperLoseBuffWorked = false;
    /** The defender-miss shoe buff has worked in this match. */
    bool defenderLoseBuffWorked = false;
    /** The extra-team-mate shoe buff has been used in this match. */
    bool moreTeammateBuffWorked = false;
    /** The match has had its one free kick. */
    bool hadFreeKick = false;
    /** The user's chance the kick scene is to play next: set as the simulator hands it over, taken by
     *  the screen that starts the kick scene (startPendingLeagueChance); none otherwise. */
    std::optional<LevelDataCondition> pendingChance;
};
