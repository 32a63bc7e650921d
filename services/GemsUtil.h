#pragma once
// The gem balance of the career in memory: the only way gems change in play.
// A change raises no notification; the screen or command that made it raises
// LeagueSession::onGemChange where a counter must refresh.

class LeagueStatusVO;

/** Gem balance rules (static). Main thread. */
class GemsUtil {
public:
    /** The career's gems; 0 without a career. */
    static int gems();
    /** Counts the change (a gain in gotGems, a spend of -value in usedGems; 0 counts nowhere), then
     *  adds value to the balance, floored at 0, and saves when saveNow. Without a career nothing
     *  changes and a warning is logged. */
    static void changeGems(int value, bool saveNow);
    /** The same on a career record, which is not saved. */
    static void changeGems(LeagueStatusVO& career, int value);
};
