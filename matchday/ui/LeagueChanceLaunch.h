#pragma once
// The live match's way into the kick scene: the simulator leaves the user's
// chance in the match's session record and its view starts it here.

/** Takes the pending chance from the running match's session record (MatchSession::pendingChance), has
 *  the league generator lay it out and starts the kick scene behind the loading overlay
 *  (StartLeagueKickCommand). False, with a warning, when no chance is pending. Main thread. */
bool startPendingLeagueChance();
