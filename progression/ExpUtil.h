#pragma once
// Experience and level: a fixed quadratic curve turns the career's experience
// total into a level from 1 to 150.

/** The experience rules (static, no state). */
class ExpUtil {
public:
    /** Experience total that requires the last level (150); exp never goes above it. */
    static constexpr int MAX_EXP = 277748;
    /** The total needed for level lv: 12 (lv - 2)^2 + 100 lv - 100 from level 2, 0 below. */
    static int getExp(int lv);
    /** The level of a total: the first L from 0 with getExp(L + 1) > exp, else 150. */
    static int getLevel(int exp);
    /** The level of the career in memory (1 without a career). */
    static int currentLevel();
};
