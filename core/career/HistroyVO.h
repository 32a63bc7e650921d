#pragma once
// One finished season of a career's history.

#include "core/career/CupHistoryVO.h"
#include "core/career/RoundRecords.h"

#include <string>
#include <vector>

/** A finished season: the league matches, the club, the final places and the cups played. */
struct HistroyVO {
    std::vector<RoundRecords> roundRecords;  ///< the season's league records
    int team = 0;
    std::string playerName;
    int season = 0;
    int teamOrder = 0;
    int diffculty = 1;
    int scorerOrder = 0;  ///< -1 when not listed
    int assistOrder = 0;  ///< -1 when not listed
    int bestTrainGoals = 0;
    int trainTimes = 1;
    int year = 0;
    int age = 0;
    int points = 0;
    std::string leagueIndex;
    bool finishContract = false;
    std::vector<CupHistoryVO> cupRecords;
    std::string careerID;  ///< the career this season belongs to

    bool operator==(const HistroyVO&) const = default;
};
