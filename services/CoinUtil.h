#pragma once
// The one way coins change during play.

/** Coins of the current career (static). */
class CoinUtil {
public:
    /** The current career's coins (0 without a career). */
    static int coin();
    /** Adds value (which may be negative) to the current career's coins, never below 0, and saves
     *  the career when saveNow. Raises no change notification: the caller raises
     *  LeagueSession::onCoinChange where a screen must refresh. Without a career: a warning. */
    static void changeCoin(int value, bool saveNow);
};
