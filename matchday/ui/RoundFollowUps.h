#pragma once
// What follows each occasion of the season, in one place and one order: the
// season rules (simulation/, career/) return what happened (RoundOutcome) and
// their callers, a runner's hand-back or a screen, run this list.

#include "simulation/RoundOutcome.h"

/**
 * The follow-ups of one occasion, in this order:
 * 1. mail rules: once per league round played, cup round closed (HandleMailCommand, at the round's end)
 *    and season change (at the season's start); none after the skipper;
 * 2. the kit reset: after the user's own match the kits chosen for it are cleared;
 * 3. the save: when asked and the occasion changed the career;
 * 4. the overlay: a runner's hand-back asks the busy overlay to close.
 * The live match's scene load (a chance for the user) is the match view's (MatchSimulateView).
 * Main thread.
 */
void runRoundFollowUps(const RoundOutcome& outcome);
