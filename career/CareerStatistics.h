#pragma once
// A career's totals over the slot's history and the running season, and the
// player's market value drawn from them.

#include "career/TotalLeagueRecordInfo.h"
#include "core/data/World.h"

class LeagueStatusVO;

/** Career statistics of the career they are handed (static, main thread; they read its slot's history
 *  and change nothing). Once part of StatisticsUtil (StatisticsUtil::getTotalRecordInfo,
 *  getMarketValue). */
class CareerStatistics {
public:
    /** Goals, assists, matches and honours of vo's slot history and its running season. */
    static TotalLeagueRecordInfo getTotalRecordInfo(const World& world, const LeagueStatusVO& vo);
    /** The player's market value, 157,080 to 300,000,000, from the points of every season. */
    static int getMarketValue(const World& world, const LeagueStatusVO& vo);
    /** The market value of a point total (the sine curve over the clamped total). */
    static int marketValueOfPoints(int points);
};
