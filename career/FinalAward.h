#pragma once
// The season-end settlement of the running contract: each target is judged
// against the season, a missed one costs 15 % of the final award, and what is
// left is paid once a season. A rule: it works on the career record it is
// given and says what happened; the contract review screen shows the verdicts
// one by one, pays through here and saves; the auto-play harness takes the
// award through here without the screen and saves alike.

#include "core/career/ContractVO.h"
#include "core/data/World.h"

#include <array>
#include <string>

class LeagueStatusVO;

/** The final award's rules over a career record (static). */
class FinalAward {
public:
    /** Share of the final award each missed target costs (cut down to whole coins). */
    static constexpr float MISS_SHARE = 0.15f;
    /** The rows judged, in the review's order. */
    static constexpr int ROWS = 6;

    /** One target row's verdict. */
    struct Check {
        bool shown = true;  ///< the row applies (the cup row only after a club cup with a cup target)
        bool met = false;
    };
    /** What taking the award did. */
    struct Taken {
        bool paid = false;     ///< false: the season's award had been taken already; nothing changed
        int coins = 0;         ///< coins paid
        bool allDone = false;  ///< every shown target was met
    };

    /** The verdicts of the six rows (teamOrder, goalNum, assistNum, goalRatio, passRatio, cupOrder) of a
     *  contract over the season of career vo; cupName takes the name of the cup judged. */
    static std::array<Check, ROWS> judge(const World& world, const LeagueStatusVO& vo, const ContractVO& c,
                                         std::string* cupName = nullptr);
    /** The award left after a number of misses: each takes MISS_SHARE of the full award; never below 0. */
    static int awardAfter(int finalAward, int misses);
    /** x rounded to the nearest whole number, halves to the even neighbour; 0 for a ratio of nothing (NaN):
     *  how the ratio targets are judged and shown in whole percent. */
    static int roundEven(float x);
    /** Settles the season once: unless the award was taken, pays coins and records whether every target
     *  was met (finishContract); then marks the award taken. The caller saves the career afterwards,
     *  whether anything was paid or not. */
    static Taken pay(LeagueStatusVO& vo, int coins, bool allDone);
    /** Judges contract c over the season and pays what is left of its award (pay); the caller saves. */
    static Taken take(const World& world, LeagueStatusVO& vo, const ContractVO& c);
};
