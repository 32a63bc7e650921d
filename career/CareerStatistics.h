#pragma once
// A career's totals over the slot's history and the running season, and the
// player's market value drawn from them.

#include "career/TotalLeagueRecordInfo.h"

/** Career statistics of the career in memory (static, main thread; they read the slot's history and
 *  change nothing). Without a career: empty totals and the lowest market value. Once part of
 *  StatisticsUtil (StatisticsUtil::getTotalRecordInfo, getMarketValue). */
class CareerStatistics {
public:
    /** Goals, assists, matches and honours of the slot's history and the running season. */
    static TotalLeagueRecordInfo getTotalRecordInfo();
    /** The player's market value, 157,080 to 300,000,000, from the points of every season. */
    static int getMarketValue();
    /** The market value of a point total (the sine curve over the clamped total). */
    static int marketValueOfPoints(int points);
};
