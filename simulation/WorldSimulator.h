#pragma once
// The league world of a career: every league's team records, the results of
// a league round, the round's results of a league, promotion and relegation.
// The career's own seasons (a new career, the season change) are
// career/CareerSeason.

#include "core/career/LeagueStatusVO.h"
#include "core/career/MatchResult.h"
#include "core/data/World.h"

#include <string>
#include <vector>

/**
 * The world simulation (static). Main thread, except handleMyResult and handleRestTeamsResults on the
 * record they are handed, which the league runner's worker runs on its own copy of the career.
 */
class WorldSimulator {
public:
    /** The separator of a league index: the text before it is the nation id. */
    static constexpr char hen = '_';

    /** Fills vo.teamsStatus: every club of the world in its starting league, in configuration order. */
    static void initTeamStatus(const World& world, LeagueStatusVO& vo);
    /** Clears a team record for a new season: counters 0, no rounds, one 0 per player in the two lists
     *  (for the career's own club, the players the user gave it). */
    static void resetTeamStatusVO(const World& world, TeamStatusVO& s, const LeagueStatusVO* career);
    /** The league whose list holds the team (leagues of the team's nation, in map order); empty for
     *  national teams and unknown ids. */
    static std::string getTeamLeagueIndex(const World& world, int team, const LeagueStatusVO& vo);
    /** Applies the user's league result of the round to both teams and appends his match record. No
     *  result: nothing; a round past his league's end: warning, nothing. The kits chosen for the match
     *  are the caller's follow-up (runRoundFollowUps). */
    static void handleMyResult(const World& world, const MatchResult* myMatchResult, int round, LeagueStatusVO& vo);
    /** Quick-simulates and applies every other fixture of the round in every league, leagues in map
     *  order, fixtures in list order (the order the random values are drawn in). */
    static void handleRestTeamsResults(const World& world, int round, LeagueStatusVO& vo);
    /** The round's results of one league, in the order of the home sides in the league's list. */
    static std::vector<MatchResult> getMatchResults(const LeagueStatusVO& vo, int round,
                                                    const std::string& leagueIndex);
    /** round >= that league's rounds + 1. */
    static bool isSeasonEnd(const World& world, int round, const std::string& leagueIndex);
    /** isSeasonEnd of every league of the world. */
    static bool isAllLeagueEnd(const World& world, const LeagueStatusVO& vo, int round);
    /** The career's round is past the user's league's last round. */
    static bool isMySeasonEnd(const World& world, const LeagueStatusVO& vo);
    /** Promotion and relegation: every team in its league's zone moves up or down, each league's new
     *  list holds its teams grouped by the league they played in (map order), and every record is reset. */
    static void setUpAndDownteams(const World& world, LeagueStatusVO& vo);
    /** Logs an error for every league whose list length differs from its team count; their number. */
    static int checkIsErrorForTeamNum(const World& world, const LeagueStatusVO& vo);
};
