#pragma once
// The level at which the player joins his national team.

#include <string>

/** The national team's call-up level (static). */
struct World;

class WCNeedLevel {
public:
    /** Experience per league round that the call-up level is reckoned from. */
    static constexpr int EXP_PER_ROUND = 28;
    /** The level that 28 x the league's rounds of experience gives (level of 0 experience for an unknown
     *  league), the league as the world has it. */
    static int getLevel(const World& world, const std::string& leagueIndex);
};
