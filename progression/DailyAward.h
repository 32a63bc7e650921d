#pragma once
// Granting the daily award: once per 24 hours of network time (or at once
// after a watched video), its coins, its gems and a shoe for its rounds,
// worn at once when the career did not own it. A rule: it works on the
// career record it is given with the clock readings its caller passes, and
// says what happened; the award screen raises the notices and saves once.

#include <optional>

class LeagueStatusVO;

/** The daily award's rules (static). */
struct DailyAward {
    /** Seconds between two awards, on the network clock. */
    static constexpr double CD_SECONDS = 86400;
    /** itemID when the award holds no shoe. */
    static constexpr int NO_SHOE = 0;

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

    /** Seconds until the next award is due (0 when due) at serverNow, network seconds. */
    static double leftSeconds(const LeagueStatusVO& career, double serverNow);
    /** The award's shoe is one of the item catalogue. */
    static bool hasShoe(int itemID);
    /** Grants an award: serverNow is the network time (none: the network clock is not ready), localNow the
     *  device's local seconds (which time the worn shoe); afterVideo skips the day's gate. */
    static Result grant(LeagueStatusVO& career, const Award& award, std::optional<double> serverNow, double localNow,
                        bool afterVideo);
};
