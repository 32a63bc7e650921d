// The schedule rows of StatisticsUtil.

#include "engine/core/Log.h"

#include "core/data/LeagueConfProxy.h"
#include "core/data/TeamVO.h"
#include "simulation/CupEncounterUtil.h"
#include "simulation/CupSimulator.h"
#include "simulation/LeagueEncounterUtil.h"
#include "simulation/StatisticsUtil.h"
#include "simulation/WorldSimulator.h"

// Rows come out in week order, and the league is the one whose list in the career holds the club,
// so the schedule follows a club that has moved up or down.
std::vector<ScheduleVO> StatisticsUtil::getLeagueTeamSchedule(const World& world, const LeagueStatusVO& career,
                                                              int teamID) {
    std::vector<ScheduleVO> out;
    if (teamID > TeamVO::NATIONAL_TEAM_ID_FLOOR) {
        eng::Log::warn("ask for a national team's league ???");
        return out;
    }
    const std::string l = WorldSimulator::getTeamLeagueIndex(world, teamID, career);
    LeagueVOPtr league = world.leagues.getLeagueVOByIndex(l);
    const std::vector<TeamStatusVO>* teams = career.teamsStatus.find(l);
    // Both are needed: the configuration gives the number of rounds, the career's list gives the
    // records.
    if (!league || !teams) return out;
    const TeamStatusVO* mine = nullptr;
    for (const TeamStatusVO& s : *teams)
        if (s.id == teamID) mine = &s;
    for (int week = 1; week <= league->totalRounds; ++week) {
        ScheduleVO row;
        row.leagueIndex = l;
        const SimpleRoundRecords* played = nullptr;
        // A recorded result takes precedence over the fixture list. Records are searched by round
        // number, so their position in the list does not matter.
        if (mine)
            for (const SimpleRoundRecords& r : mine->simpleRoundRecords)
                if (r.round == week) {
                    played = &r;
                    break;
                }
        if (played) {
            // A record is written from the club's own view, a row from home to away. Club 7 losing
            // 1:3 away to club 9 has myTeam 7 and isHome false, which becomes team1 9, team2 7 and
            // goals 3:1.
            row.team1 = played->isHome ? played->myTeam : played->opponentTeam;
            row.team2 = played->isHome ? played->opponentTeam : played->myTeam;
            row.team1Goals = played->isHome ? played->myTeamGoals : played->opponentGoals;
            row.team2Goals = played->isHome ? played->opponentGoals : played->myTeamGoals;
            row.isDone = true;
            row.round = played->round;
        } else if (auto e = LeagueEncounterUtil::getEncounterVO(world, teamID, week, l, career)) {
            // Reached for every week without a record, so isDone and the goals keep their
            // defaults.
            row.team1 = e->team1;
            row.team2 = e->team2;
            row.round = week;
        }
        // A week with neither record nor fixture gives no row, so the list can be shorter than
        // totalRounds.
        if (row.team1 != 0 && row.team2 != 0) out.push_back(std::move(row));
    }
    return out;
}

std::vector<ScheduleVO> StatisticsUtil::getCupTeamSchedule(const World& world, const LeagueStatusVO& career, int teamID,
                                                           int cupID) {
    std::vector<ScheduleVO> out;
    for (const CupStatusVO* cup : CupSimulator::getCupsOfTeam(career, teamID)) {
        // Other cups, and a cup whose configuration is not found, end up with a null conf and are
        // skipped.
        CupVOPtr conf = cup->cupID == cupID ? cup->info(world) : nullptr;
        if (!conf) continue;
        for (const SimpleRoundRecords& r : CupSimulator::entrantOf(teamID, *cup)->simpleRoundRecords) {
            ScheduleVO row;
            row.cupID = cupID;
            row.cupRound = r.round;
            // The cup round is translated into a league round, while cupRound keeps the cup's own
            // count.
            row.round = CupSimulator::getLeagueRoundByCupRound(r.round, *conf);
            row.team1 = r.isHome ? r.myTeam : r.opponentTeam;
            row.team2 = r.isHome ? r.opponentTeam : r.myTeam;
            row.team1Goals = r.isHome ? r.myTeamGoals : r.opponentGoals;
            row.team2Goals = r.isHome ? r.opponentGoals : r.myTeamGoals;
            row.isDone = true;
            out.push_back(std::move(row));
        }
        // The window starts at the cup's current round: at round 4 with 6 group rounds it asks for
        // rounds 4 to 9. Rounds without an encounter for the team add nothing.
        for (int k = cup->round; k <= cup->round + conf->totalRoundsInGroupStage() - 1; ++k)
            if (auto e = CupEncounterUtil::getEncounterVO(world, teamID, k, *cup)) {
                ScheduleVO row;
                row.cupID = cupID;
                row.cupRound = k;
                row.round = CupSimulator::getLeagueRoundByCupRound(k, *conf);
                row.team1 = e->team1;
                row.team2 = e->team2;
                out.push_back(std::move(row));
            }
    }
    return out;
}
