#pragma once
// A career's totals over its seasons.

#include <algorithm>
#include <vector>

/** Goals, assists and matches of a whole career, with the level weights of its honours. */
struct TotalLeagueRecordInfo {
    int goals = 0;
    int assists = 0;
    int matchs = 0;
    std::vector<int> leagueLevels;        ///< every season's level weight
    std::vector<int> championLevelList;   ///< the weight of each title (league or cup)
    std::vector<int> topScorerLevelList;  ///< the weight of each top-scorer crown
    std::vector<int> teamOrders;          ///< every season's final place

    int champions() const { return static_cast<int>(championLevelList.size()); }
    int topScorers() const { return static_cast<int>(topScorerLevelList.size()); }
    /** The highest level weight played, at least 1. */
    int bestLeagueLevel() const {
        int best = 1;
        for (int l : leagueLevels) best = std::max(best, l);
        return best;
    }
};
