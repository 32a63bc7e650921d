#pragma once
// The experience a man-of-the-match award pays.

#include "core/data/World.h"

class LeagueStatusVO;

/** The man-of-the-match experience rule over a career (static), read by the match star card. */
class MatchStarAward {
public:
    /** Experience of the award before the league's weight. */
    static constexpr int BASE_EXP = 5;

    /** The weight of the user's league: 1 below difficulty 2, 2 at 2, else 3. */
    static float getExpRatio(const World& world, const LeagueStatusVO& vo);
    /** ceil(BASE_EXP × weight), plus that times the experience boost armed for the match (rounded,
     *  halves to even). */
    static int getExpByMan(const World& world, const LeagueStatusVO& vo);
};
