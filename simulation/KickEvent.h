#pragma once
// One scheduled chance of a live match, before it becomes a match event.

/** A scheduled chance: its full match minute and whose it is. */
struct KickEvent {
    int time = 0;                ///< full match minute: 3..44 in the first half, 46..95 in the second
    bool isMyTeamEvent = false;  ///< a chance of the user's team
    bool isShootChance = false;  ///< for the user's team: a shot rather than a pass or dribble chance
};
