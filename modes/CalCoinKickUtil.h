#pragma once
// What a training run pays: 10 coins a goal up to 30 goals, then 10 coins for
// every two goals more (a started pair counts).

/** The training run's pay-out rule (static, no state). */
class CalCoinKickUtil {
public:
    /** Coins per goal up to FULL_RATE_GOALS goals. */
    static constexpr int COINS_PER_GOAL = 10;
    /** Goals paid at the full rate. */
    static constexpr int FULL_RATE_GOALS = 30;

    /** n <= 30: 10 n; above: 300 + 10 × ceil((n − 30) / 2). Nothing for n <= 0. */
    static int getCoinByGoals(int goalNum);
};
