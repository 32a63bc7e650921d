#pragma once
// Choosing and granting the daily award: once per 24 hours of network time
// (or at once after a watched video), coins from a seven-step table, one or
// two gems and a drawn shoe for one or two rounds, worn at once when the
// career did not own it. A rule: it works on the career record it is given
// with the clock readings its caller passes, and says what happened; the
// award screen shows the award, raises the notices and saves once.

#include "core/data/World.h"

#include <optional>

class LeagueStatusVO;

/** The daily award's rules (static). */
struct DailyAward {
    /** Seconds between two awards, on the network clock. */
    static constexpr double CD_SECONDS = 86400;
    /** itemID when the award holds no shoe. */
    static constexpr int NO_SHOE = 0;
    /** The coins of an award, by the career's award count modulo 7. */
    static constexpr int COINS[7] = {80, 75, 60, 70, 65, 60, 75};
    /** Drawn shoes that give way to SUBSTITUTE_SHOE when the item catalogue holds it. */
    static constexpr int REPLACED_SHOES[2] = {15, 17};
    static constexpr int SUBSTITUTE_SHOE = 6;

    /** What one award holds. */
    struct Award {
        int coins = 0;
        int gems = 0;
        int itemID = NO_SHOE;
        int rounds = 0;
    };
    enum class Outcome {
        ClockNotReady,  ///< no network time: nothing granted
        NotDue,         ///< the last award is less than a day old (and no video was watched): nothing granted
        Granted,        ///< paid, the shoe handed over, the award's time and count moved on
    };
    struct Result {
        Outcome outcome = Outcome::ClockNotReady;
        bool shoeGiven = false;  ///< the award held a catalogue shoe and its rounds were added
        bool shoeWorn = false;   ///< the shoe was new to the career and is worn from now
        bool granted() const { return outcome == Outcome::Granted; }
    };

    /** The career's next award by its award count n: COINS[n % 7], 1 gem on an even count (else 2), 2 rounds
     *  on an even count (else 1), and one enabled shoe drawn evenly (one eng::Random draw; none, NO_SHOE,
     *  when the shoe catalogue has no enabled shoe, and no draw then). */
    static Award choose(const World& world, const LeagueStatusVO& career);
    /** Seconds until the next award is due (0 when due) at serverNow, network seconds. */
    static double leftSeconds(const LeagueStatusVO& career, double serverNow);
    /** The award's shoe is one of the item catalogue. */
    static bool hasShoe(const World& world, int itemID);
    /** Grants an award: serverNow is the network time (none: the network clock is not ready), localNow the
     *  device's local seconds (which time the worn shoe); afterVideo skips the day's gate. */
    static Result grant(const World& world, LeagueStatusVO& career, const Award& award, std::optional<double> serverNow,
                        double localNow, bool afterVideo);
};
