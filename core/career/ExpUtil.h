#pragma once
// Experience and level: a fixed quadratic curve turns the career's experience
// total into a level from 1 to 150.

class LeagueStatusVO;

/** The experience rules (static, no state) over the career they are handed. Main thread. */
class ExpUtil {
public:
    /** Experience total that requires the last level (150); exp never goes above it. */
    static constexpr int MAX_EXP = 277748;
    /** The total needed for level lv: 12 (lv - 2)^2 + 100 lv - 100 from level 2, 0 below. */
    static int getExp(int lv);
    /** The level of a total: the first L from 0 with getExp(L + 1) > exp, else 150. */
    static int getLevel(int exp);
    /** The career's level (1 for a new one). */
    static int currentLevel(const LeagueStatusVO& c);
    /** How far the career is into its level, 0..1. */
    static float getProgressToNextLevel(const LeagueStatusVO& c);
    /** Experience still missing to the next level. */
    static int getLeftExpToNextLevel(const LeagueStatusVO& c);
    /** Adds experience to the career unless it is at the last level already (false: nothing changed);
     *  the total is capped at MAX_EXP. Saves nothing and raises no notification: the caller saves and
     *  raises onExpChange. */
    static bool addExp(LeagueStatusVO& c, int value);
};
