#pragma once
// The standing and records of one team in a league season or a cup.

#include "core/career/SimpleRoundRecords.h"

#include <string>
#include <vector>

struct MatchResult;

/** One team in one league season or one cup: counters, its players' goals and assists, its rounds. */
struct TeamStatusVO {
    int id = 0;
    int goals = 0;
    int beGoals = 0;
    int win = 0;
    int lose = 0;
    int draw = 0;
    int playedRound = 0;
    std::vector<int> aiPlayerGoals;                      ///< entry i: goals of the team's i-th attack player
    std::vector<int> aiPlayerAssits;                     ///< entry i: assists of the team's i-th midfield player
    std::vector<SimpleRoundRecords> simpleRoundRecords;  ///< one per match, in the order played
    std::string leagueIndex;                             ///< the league it plays in (league records)
    int cupID = 0;                                       ///< the cup (cup records)

    /** 3 per win, 1 per draw. */
    int points() const { return 3 * win + draw; }
    /** Adds one match of this team (the home side when home): its scorers' and assisters' counts (indices
     *  outside the lists are ignored), the win, draw or loss, the goals, the match and a round record of
     *  that round, with the shoot-out goals when withShootOut (cup ties). */
    void addResult(const MatchResult& r, bool home, int round, bool withShootOut);

    bool operator==(const TeamStatusVO&) const = default;
};
