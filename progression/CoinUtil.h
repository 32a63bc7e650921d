#pragma once
// The coin balance of the career: the only way coins change during play.

/** Coins (static, main thread). */
class CoinUtil {
public:
    /** The career's coins (0 without a career). */
    static int coin();
    /** Adds value (negative to spend), tells the screens (onCoinChange) and saves at once when saveNow.
     *  A spend that would go below 0 is refused with a warning. */
    static void changeCoin(int value, bool saveNow);
};
