#pragma once
// How many chances each side gets in a live match, in which order they come
// and at which minutes. Every draw comes from the engine generator.

#include "core/data/World.h"
#include "simulation/KickEvent.h"

#include <vector>

class LeagueStatusVO;

/** The chance schedule's rules (static). */
class AssignEvents {
public:
    /** Ratio of the opponent's to the user's strength from which the user gets fewer chances (b 2 or 3). */
    static constexpr float STRONGER_RATIO = 1.2f;
    /** Ratio up to which the user gets more chances (b 3 or 4). */
    static constexpr float WEAKER_RATIO = 0.8f;
    /** The base chance count b before those draws. */
    static constexpr int BASE_CHANCES = 3;
    /** Last league round of the first season in which b is at least BASE_CHANCES. */
    static constexpr int EARLY_ROUNDS = 3;
    /** First-half chances lie in these full minutes, second-half chances in the next two. */
    static constexpr int FIRST_HALF_MIN = 3, FIRST_HALF_MAX = 44, SECOND_HALF_MIN = 46, SECOND_HALF_MAX = 95;

    /**
     * The chance counts of a match of the career (null: none, read as season 1, round 1) from the two
     * teams' strengths (A the user's, B the opponent's; in the first
     * season both raised by (A + B) / 5): b = 3, or 2..3 when B / A >= 1.2, or 3..4 when B / A <= 0.8,
     * at least 3 in rounds 1..3 of the first season; the user gets 2 b, the opponent B / A x b
     * (halves to even) within 1 .. b (b - 1 when A > B). The home and away ids play no part. The
     * strengths are the world's.
     */
    static void setTeamChances(const World& world, const LeagueStatusVO* career, int myTeam, int enemeyTeam,
                               int homeTeam, int awayTeam, int& myChance, int& oppChance);
    /** One more user chance while the career's shoes carry the attack boost (in world's catalogue). */
    static int getExtraChance(const World& world, const LeagueStatusVO* career);
    /** The chance sequence with its minutes: the user's pass and dribble chances broken up by his
     *  shots, the opponent's chances spread among them (never last), then timed in order. */
    static std::vector<KickEvent> getEvents(int myChanceNum, int oppChanceNum);

    // The steps of getEvents. An insert at position p puts the entry before the one now at p.
    /** After every run of two or more pass and dribble chances: the place right after it. */
    static std::vector<int> getMustShootIndex(const std::vector<KickEvent>& list);
    /** Places 0..n where a shot does not make three shots in a row (only 0 when none). */
    static std::vector<int> getNoContinus3Dex(const std::vector<KickEvent>& list);
    /** Places 0..n-1 where an opponent chance does not make three in a row; the first one only in the
     *  later half (above n / 2, halves to even). Only 0 when none. */
    static std::vector<int> getNoContinus3DexForOppo(const std::vector<KickEvent>& list, int oppDex);
    /** False outside the list. */
    static bool isShootChance(const std::vector<KickEvent>& list, int dex);
    static bool isOppotChance(const std::vector<KickEvent>& list, int dex);
    /** The first h (n / 2 or one fewer, within 1..n-1) entries get first-half minutes, the rest
     *  second-half minutes, ascending. */
    static void assignTime(std::vector<KickEvent>& list);
    /** num distinct minutes of min..max, ascending: drawn from min and steps of 2 or 3 after it
     *  (topped up with the smallest unused minutes when too few). */
    static std::vector<int> getTimeList(int min, int max, int num);

    /** Rounds to the nearest integer, halves to the even one. */
    static int roundHalfEven(float v);

private:
    static bool bothShoot(const std::vector<KickEvent>& list, int a, int b);
    static bool bothOpp(const std::vector<KickEvent>& list, int a, int b);
    static int pick(const std::vector<int>& candidates);
};
