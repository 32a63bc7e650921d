#pragma once
// The coin balance of the career in memory: the only way coins change in play.
// A change raises no notification; the screen or command that made it raises
// LeagueSession::onCoinChange where a counter must refresh.

class LeagueStatusVO;

/** Coin balance rules (static). Main thread. */
class CoinUtil {
public:
    /** The career's coins; 0 without a career. */
    static int coin();
    /** Adds value (negative to spend) to the balance, kept within 0 and the largest int, and saves
     *  when saveNow. Without a career nothing changes and a warning is logged. */
    static void changeCoin(int value, bool saveNow);
    /** The same on a career record, which is not saved. */
    static void changeCoin(LeagueStatusVO& career, int value);
};
