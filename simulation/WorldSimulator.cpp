/*
 * Keeps the league records of a career through a season: it fills them, applies the results of a
 * round, tells when a league is over and moves clubs between leagues. All state lives in the
 * career passed in, chiefly teamsStatus, which maps a league key to its clubs' records. A round is
 * applied by handleMyResult for the user's match and handleRestTeamsResults for the others, both
 * through UpdateLeagueStatusCommand. setUpAndDownteams needs the final records, since it clears
 * them.
 */
#include "simulation/WorldSimulator.h"

#include "engine/core/Log.h"

#include "core/GameConfig.h"
#include "core/career/ExpUtil.h"
#include "core/career/LeagueSession.h"
#include "core/career/WCNeedLevel.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "replay/CookieForReplay.h"
#include "simulation/CupSimulator.h"
#include "simulation/LeagueEncounterUtil.h"
#include "simulation/QuickSimulateMatchUtil.h"
#include "simulation/StatisticsUtil.h"
#include "simulation/UpdateLeagueStatusCommand.h"

#include <cstdlib>

void WorldSimulator::initTeamStatus(const World& world, LeagueStatusVO& vo) {
    vo.teamsStatus.clear();
    const LeagueConfProxy& leagues = world.leagues;
    for (const TeamVOPtr& team : world.teams.getTeamList()) {
        // A club without a starting league, or with one the configuration does not hold, gets no
        // record.
        if (team->initLeagueIndex.empty() || !leagues.getLeagueVOByIndex(team->initLeagueIndex)) continue;
        TeamStatusVO s;
        s.leagueIndex = team->initLeagueIndex;
        s.id = team->id;
        // The id must be set before this call, which uses it to find the club's players.
        resetTeamStatusVO(world, s, &vo);
        vo.teamsStatus[team->initLeagueIndex].push_back(std::move(s));
    }
    if (GameConfig::IS_DEBUG) checkIsErrorForTeamNum(world, vo);
}

// Leaves id and leagueIndex as they are, so the same call serves new records and clubs that have
// just moved.
void WorldSimulator::resetTeamStatusVO(const World& world, TeamStatusVO& s, const LeagueStatusVO* career) {
    s.draw = s.win = s.lose = s.goals = s.beGoals = s.playedRound = 0;
    s.simpleRoundRecords.clear();
    TeamVOPtr team = world.teams.getTeamVOByID(s.id, career);
    // The counters are indexed by position in the club's player lists, so their sizes must match.
    // An unknown team gets empty lists.
    s.aiPlayerGoals.assign(team ? team->attackPlayers.size() : 0, 0);
    s.aiPlayerAssits.assign(team ? team->middlePlayers.size() : 0, 0);
}

std::string WorldSimulator::getTeamLeagueIndex(const World& world, int team, const LeagueStatusVO& vo) {
    TeamVOPtr t = world.teams.getTeamVOByID(team, &vo);
    if (!t) return {};
    for (const auto& [key, teams] : vo.teamsStatus) {
        // Only the number before the separator is compared: key "12_3" gives 12 and is searched
        // for clubs of nation 12 alone.
        if (std::atoi(key.substr(0, key.find(hen)).c_str()) != t->nationID) continue;
        for (const TeamStatusVO& s : teams)
            if (s.id == team) return key;
    }
    return {};
}

// Every check comes before the first write, so a refused result leaves the career unchanged.
void WorldSimulator::handleMyResult(const World& world, const MatchResult* r, int round, LeagueStatusVO& vo) {
    if (!r) return;
    const TeamStatusVO* mine = vo.myTeamStatus();
    if (!mine) {
        eng::Log::warn(eng::cat("the user's club ", vo.myTeam, " has no record in ", vo.myLeagueIndex,
                                "; his result is not applied"));
        return;
    }
    LeagueVOPtr league = world.leagues.getLeagueVOByIndex(mine->leagueIndex);
    // With 38 rounds, round 38 is accepted and 39 refused. A league without configuration is
    // refused with the same warning.
    if (!league || round >= league->totalRounds + 1) {
        eng::Log::warn(eng::cat("round is bigger than maxRounds ", round));
        return;
    }
    // The command stamps the team records with vo.round, while the user's own record takes round,
    // so the two must be equal for the records to agree.
    UpdateLeagueStatusCommand().excute(world, *r, vo);
    vo.records.push_back(r->roundRecordOf(vo.myTeam, round));
}

void WorldSimulator::handleRestTeamsResults(const World& world, int round, LeagueStatusVO& vo) {
    const int me = vo.myTeam;
    // The keys are copied: results never add a league, but the loop must not lean on that.
    std::vector<std::string> keys;
    for (const auto& [key, teams] : vo.teamsStatus) keys.push_back(key);
    for (const std::string& key : keys)
        for (const EncounterVO& e : LeagueEncounterUtil::getEncounterList(world, round, key, vo)) {
            // The user's fixture is left to handleMyResult; simulating it here as well would count
            // the match twice.
            if (e.team1 == me || e.team2 == me) continue;
            UpdateLeagueStatusCommand().excute(
                world, QuickSimulateMatchUtil::getResult(world, e.team1, e.team2, true, false), vo);
        }
}

std::vector<MatchResult> WorldSimulator::getMatchResults(const LeagueStatusVO& vo, int round,
                                                         const std::string& leagueIndex) {
    std::vector<MatchResult> out;
    const std::vector<TeamStatusVO>* teams = vo.teamsStatus.find(leagueIndex);
    if (!teams) return out;
    for (const TeamStatusVO& s : *teams)
        for (const SimpleRoundRecords& r : s.simpleRoundRecords) {
            if (r.round != round) continue;
            // Both clubs hold a record of the same match, so taking only the home side's lists it
            // once.
            if (r.isHome) {
                MatchResult m;
                m.team1 = r.myTeam;
                m.team2 = r.opponentTeam;
                m.team1Goals = r.myTeamGoals;
                m.team2Goals = r.opponentGoals;
                out.push_back(std::move(m));
            }
            // A club has one match per round, so the search ends at its first record of the round,
            // home or away.
            break;
        }
    return out;
}

bool WorldSimulator::isSeasonEnd(const World& world, int round, const std::string& leagueIndex) {
    LeagueVOPtr league = world.leagues.getLeagueVOByIndex(leagueIndex);
    // A league of 38 rounds is still running at round 38 and over at 39. An unknown league counts
    // as 0 rounds and is over from round 1, so it cannot hold up isAllLeagueEnd.
    return round >= (league ? league->totalRounds : 0) + 1;
}

bool WorldSimulator::isAllLeagueEnd(const World& world, const LeagueStatusVO& vo, int round) {
    for (const auto& [key, teams] : vo.teamsStatus)
        if (!isSeasonEnd(world, round, key)) return false;
    return true;
}

bool WorldSimulator::isMySeasonEnd(const World& world, const LeagueStatusVO& vo) {
    return isSeasonEnd(world, vo.round, vo.myLeagueIndex);
}

// Works in two passes: every club's destination is settled from the final tables before any list
// is refilled, so a club that has moved is not judged again in its new league.
void WorldSimulator::setUpAndDownteams(const World& world, LeagueStatusVO& vo) {
    const LeagueConfProxy& leagues = world.leagues;
    std::vector<std::pair<TeamStatusVO, std::string>> all;  // each record with the league it played in
    for (auto& [key, teams] : vo.teamsStatus) {
        LeagueVOPtr league = leagues.getLeagueVOByIndex(key);
        // A copy is sorted, so the loop below walks the stored list in its own order while the
        // places come from a fixed table.
        std::vector<TeamStatusVO> table = teams;
        StatisticsUtil::sortTeams(table, vo.myTeam);
        for (TeamStatusVO& s : teams) {
            if (league && StatisticsUtil::isInUpgrade(world, s.id, key, table))
                s.leagueIndex = league->upLeagueIndex;
            else if (league && StatisticsUtil::isInDegrade(world, s.id, key, table))
                s.leagueIndex = league->downLeagueIndex;
            // The key is kept beside the record because s.leagueIndex may already name the
            // destination.
            all.emplace_back(s, key);
        }
    }
    // Only the lists are emptied. The keys must stay, because the loop below finds each
    // destination by its key.
    for (auto& [key, teams] : vo.teamsStatus) teams.clear();
    for (auto& [s, from] : all) {
        std::vector<TeamStatusVO>* list = vo.teamsStatus.find(s.leagueIndex);
        if (!list) {
            // A link to a league the world does not hold: the club stays where it played, never lost.
            eng::Log::warn(eng::cat("team ", s.id, " cannot move to ", s.leagueIndex,
                                    ", which is no league of the world; it stays in ", from));
            s.leagueIndex = from;
            list = vo.teamsStatus.find(from);
        }
        // The reset has to wait until all tables are sorted, since it wipes the results they are
        // built from.
        resetTeamStatusVO(world, s, &vo);
        list->push_back(std::move(s));
    }
    if (GameConfig::IS_DEBUG) checkIsErrorForTeamNum(world, vo);
}

int WorldSimulator::checkIsErrorForTeamNum(const World& world, const LeagueStatusVO& vo) {
    int errors = 0;
    for (const auto& [key, teams] : vo.teamsStatus) {
        LeagueVOPtr league = world.leagues.getLeagueVOByIndex(key);
        // A mismatch shows up when moves do not balance: a league of 20 that loses 3 clubs and
        // receives 2 ends with 19.
        if (league && static_cast<int>(teams.size()) != league->teamNum) {
            eng::Log::error(eng::cat("fatal error ", key, "'s team num ", teams.size(), "/", league->teamNum));
            ++errors;
        }
    }
    return errors;
}
