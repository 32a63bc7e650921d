#pragma once
// The one way coins change during play: the current career's coin count.

/** Coins of the current career (static). */
class CoinUtil {
public:
    /** The current career's coins; 0 without a career. */
    static int coin();
    /** Adds value (negative spends), floored at 0; saves the career when saveNow. Without a current
     *  career nothing changes (a warning). Raises no change notice: the caller raises
     *  LeagueSession::onCoinChange where a screen must refresh. */
    static void changeCoin(int value, bool saveNow);
};
