#pragma once
// Career statistics the screens read. So far: the free skill points.

/** Career statistics rules (static). */
class StatisticsUtil {
public:
    /** Free skill points of the career in memory: level - 1 - (sum of the five skills) / 5 (integer
     *  division); may be 0 or negative. 0 without a career. */
    static int enableSkills();
};
