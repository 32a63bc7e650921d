#pragma once
// The gem balance of a career: the only way gems change in play.
// A change raises no notification; the screen or command that made it raises
// LeagueSession::onGemChange where a counter must refresh.

class LeagueStatusVO;

/** Gem balance rules (static). Main thread. */
class GemsUtil {
public:
    /** The career's gems (never below 0). */
    static int gems(const LeagueStatusVO& c);
    /** Counts the change in c (a gain in gotGems, a spend of -value in usedGems; 0 counts nowhere),
     *  then adds value to the balance, floored at 0. Saves nothing: the caller saves. */
    static void changeGems(LeagueStatusVO& c, int value);
};
