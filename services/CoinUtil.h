#pragma once
// The coin balance of a career: the only way coins change in play.
// A change raises no notification; the screen or command that made it raises
// LeagueSession::onCoinChange where a counter must refresh.

class LeagueStatusVO;

/** Coin balance rules (static). Main thread. */
class CoinUtil {
public:
    /** The career's coins. */
    static int coin(const LeagueStatusVO& c);
    /** Adds value (negative to spend) to c's balance, kept within 0 and the largest int. Saves nothing:
     *  the caller saves. */
    static void changeCoin(LeagueStatusVO& c, int value);
};
