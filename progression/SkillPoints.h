#pragma once
// Spending the career's skill points: each point adds five to one of the
// five skills (power, spin, drop, volly, dribble), up to 100. A rule: it
// works on the career record it is given and says what happened; the
// skill-point screen shows the effect, plays the sound and saves once.

class LeagueStatusVO;

/** The skill-point rules (static). */
struct SkillPoints {
    /** Points a spent skill point adds, and a skill's top. */
    static constexpr int STEP = 5, TOP = 100;
    /** How many skills there are (indexes 0..4: power, spin, drop, volly, dribble). */
    static constexpr int COUNT = 5;

    enum class Outcome {
        NoPoints,  ///< no free point: nothing happens
        AtTop,     ///< the skill is at its top (or there is no such skill): the point stays free
        Added,     ///< the skill rose by STEP (capped at TOP) and the hint moved to the next skills
    };
    struct Result {
        Outcome outcome = Outcome::NoPoints;
        int value = 0;  ///< the skill's value after the attempt
        bool added() const { return outcome == Outcome::Added; }
    };

    /** Free points: level - 1 - (sum of the five skills) / 5 (integer division); may be 0 or negative. */
    static int freePoints(const LeagueStatusVO& career);
    /** All five skills are at their top. */
    static bool allFull(const LeagueStatusVO& career);
    /** A skill's value (0 for an index out of 0..4). */
    static int value(const LeagueStatusVO& career, int dex);
    /** Spends one point on a skill. */
    static Result add(LeagueStatusVO& career, int dex);
};
