#pragma once
// Everything the tables, boards, schedules, mails, contracts and history ask
// of the league world: the table order, places and zones, scorer and assist
// tables with the user's place, schedules and skills (the career totals and
// the market value are career/CareerStatistics). Every query reads the
// career it is given and changes nothing.

#include "core/career/LeagueStatusVO.h"
#include "core/career/TeamStatusVO.h"
#include "core/data/TeamVO.h"
#include "core/data/World.h"
#include "simulation/PlayerAssitVO.h"
#include "simulation/PlayerScoreVO.h"
#include "simulation/ScheduleVO.h"

#include <string>
#include <vector>

/** Statistics of the career it is given (static; reads only that record and the world it is given). */
class StatisticsUtil {
public:
    // Tables and zones.
    /** The league's records best first: points, then goal difference; the user's club first among
     *  equals; others level on both in no defined order. A new list. */
    static std::vector<TeamStatusVO> getSortedTeams(const LeagueStatusVO& career, const std::string& leagueIndex);
    /** Sorts records in table order, the club myTeam first among equals. */
    static void sortTeams(std::vector<TeamStatusVO>& teams, int myTeam);
    /** The league's records by ability, strongest first. */
    static std::vector<TeamStatusVO> getSortedTeamsByAbility(const World& world, const LeagueStatusVO& career,
                                                             const std::string& leagueIndex);
    /** The team's 1-based place in sortedTeams (or in its league's table when none is given); 1 when it
     *  is not there. */
    static int getTeamOrder(const World& world, const LeagueStatusVO& career, int teamID,
                            const std::vector<TeamStatusVO>* sortedTeams = nullptr);
    /** The user's club's place in his league; 1 when absent. */
    static int teamOrder(const LeagueStatusVO& career);
    /** The team stands in its league's promotion places (false for a top league and for a team not in
     *  the list). */
    static bool isInUpgrade(const World& world, const LeagueStatusVO& career, int team,
                            const std::vector<TeamStatusVO>* sortedTeams = nullptr);
    /** The team stands in its league's relegation places: its place is above teamNum - downTeamNum
     *  (false for a bottom league and for a team not in the list). */
    static bool isInDegrade(const World& world, const LeagueStatusVO& career, int team,
                            const std::vector<TeamStatusVO>* sortedTeams = nullptr);
    /** The zone tests for a team of a known league against that league's sorted table. */
    static bool isInUpgrade(const World& world, int team, const std::string& leagueIndex,
                            const std::vector<TeamStatusVO>& sortedTeams);
    static bool isInDegrade(const World& world, int team, const std::string& leagueIndex,
                            const std::vector<TeamStatusVO>& sortedTeams);

    // Scorer and assist tables.
    /** One row per attack player with a goal (names from the side's attackers), then the user's row in
     *  his own league; sorted when sort is set. */
    static std::vector<PlayerScoreVO> getTopScores(const World& world, const LeagueStatusVO& career,
                                                   const std::string& leagueIndex, bool sort);
    /** The same for assists, names from the side's midfielders. */
    static std::vector<PlayerAssitVO> getTopAssister(const World& world, const LeagueStatusVO& career,
                                                     const std::string& leagueIndex, bool sort);
    /** Best first by count x 10, plus 1 for the user's club and 1 for his national team. */
    static void sortPlayerByGoals(const LeagueStatusVO& career, std::vector<PlayerScoreVO>& list);
    static void sortPlayerByAssits(const LeagueStatusVO& career, std::vector<PlayerAssitVO>& list);
    /** The 1-based place of the user's row in a sorted scorer or assist table, -1 without one. */
    template <class Row>
    static int placeOfPlayer(const std::vector<Row>& rows) {
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].isPlayer) return static_cast<int>(i) + 1;
        return -1;
    }
    /** The user leads his league's scorer table (a shared lead counts). */
    static bool isTopScorer(const World& world, const LeagueStatusVO& career);
    /** The user's 1-based place in his league's scorer / assist table, -1 without a row. */
    static int scorerOrder(const World& world, const LeagueStatusVO& career);
    static int assistOrder(const World& world, const LeagueStatusVO& career);
    /** The user has scored more league goals than every attack player of his club. */
    static bool isTopScorerInTeam(const LeagueStatusVO& career);

    // Teams and rounds.
    /** The teams of a league's records, in list order. */
    static std::vector<TeamVOPtr> getTeamList(const World& world, const LeagueStatusVO& career,
                                              const std::string& leagueIndex);
    /** The teams of every league, leagues in map order. */
    static std::vector<TeamVOPtr> getAllTeamList(const World& world, const LeagueStatusVO& career);
    /** The rounds of the user's league. */
    static int myLeaguetotalRounds(const World& world, const LeagueStatusVO& career);
    /** The career's round is at least the user's league's rounds - 5 (the argument is not used). */
    static bool isTransferOpen(const World& world, const LeagueStatusVO& career, int unused = 0);

    // Schedules.
    /** One row per league round of the club's league: played rounds with their score, coming rounds
     *  with their fixture. A national team has none (warning). */
    static std::vector<ScheduleVO> getLeagueTeamSchedule(const World& world, const LeagueStatusVO& career, int teamID);
    /** The team's played and coming rounds of a cup (none while no cup is drawn). */
    static std::vector<ScheduleVO> getCupTeamSchedule(const World& world, const LeagueStatusVO& career, int teamID,
                                                      int cupID);

    // Skills.
    /** Free skill points of the career: level - 1 - (sum of the five skills) / 5 (integer
     *  division); may be 0 or negative. */
    static int enableSkills(const LeagueStatusVO& career);
    /** The sum of the five skills of the career. */
    static int totalSkills(const LeagueStatusVO& career);
    /** All five skills of the career are at GameConfig::SKILL_TOP_VALUE (100) or more. */
    static bool isSKillFull(const LeagueStatusVO& career);
};
