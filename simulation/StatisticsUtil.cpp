#include "simulation/StatisticsUtil.h"

#include "core/data/LeagueConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "simulation/WorldSimulator.h"

#include <algorithm>

namespace {

const std::vector<TeamStatusVO>* leagueOf(const LeagueStatusVO& career, const std::string& leagueIndex) {
    return career.teamsStatus.find(leagueIndex);
}

/** The 0-based position of the team in sortedTeams (or in its league's fresh table), -1 when absent. */
int positionOf(const LeagueStatusVO* career, int team, const std::string& league,
               const std::vector<TeamStatusVO>* sortedTeams) {
    // Declared outside the branch because sortedTeams may point at it until the function returns.
    // career is read just in that branch, so a null career is allowed when a table is passed in.
    std::vector<TeamStatusVO> fresh;
    if (!sortedTeams) {
        fresh = StatisticsUtil::getSortedTeams(*career, league);
        sortedTeams = &fresh;
    }
    for (size_t i = 0; i < sortedTeams->size(); ++i)
        if ((*sortedTeams)[i].id == team) return static_cast<int>(i);
    return -1;
}

/** Sorts rows best first by count x 10 + 1 for the user's club + 1 for his national team. */
template <class Row, class Count>
void sortRows(const LeagueStatusVO& career, std::vector<Row>& list, Count count) {
    const int mine = career.myTeam, national = career.myNationalTeam;
    // The bonus is at most 2 and one goal or assist weighs 10, so it settles ties without ever
    // overturning a count: 7 goals at the user's club give 71, ahead of 70 elsewhere but behind 80
    // for 8 goals. A national team of 0 means none. Rows with equal keys come in no defined order.
    auto key = [&](const Row& r) {
        return count(r) * 10 + (r.team == mine ? 1 : 0) + (national != 0 && r.team == national ? 1 : 0);
    };
    std::sort(list.begin(), list.end(), [&](const Row& a, const Row& b) { return key(a) > key(b); });
}

}  // namespace

// With 30 points each, goals of 20:10 (+10) rank above 15:8 (+7); goals scored are not compared on
// their own. The last test is false when both ids are the user's, which keeps the comparison a
// valid strict ordering for std::sort.
void StatisticsUtil::sortTeams(std::vector<TeamStatusVO>& teams, int myTeam) {
    std::sort(teams.begin(), teams.end(), [myTeam](const TeamStatusVO& a, const TeamStatusVO& b) {
        if (a.points() != b.points()) return a.points() > b.points();
        const int da = a.goals - a.beGoals, db = b.goals - b.beGoals;
        if (da != db) return da > db;
        return a.id == myTeam && b.id != myTeam;
    });
}

std::vector<TeamStatusVO> StatisticsUtil::getSortedTeams(const LeagueStatusVO& career, const std::string& leagueIndex) {
    const std::vector<TeamStatusVO>* teams = leagueOf(career, leagueIndex);
    if (!teams) return {};
    std::vector<TeamStatusVO> out = *teams;
    sortTeams(out, career.myTeam);
    return out;
}

std::vector<TeamStatusVO> StatisticsUtil::getSortedTeamsByAbility(const World& world, const LeagueStatusVO& career,
                                                                  const std::string& leagueIndex) {
    const std::vector<TeamStatusVO>* teams = leagueOf(career, leagueIndex);
    if (!teams) return {};
    std::vector<TeamStatusVO> out = *teams;
    const TeamsConfigProxy& conf = world.teams;
    auto ability = [&](int id) {
        TeamVOPtr t = conf.getTeamVOByID(id, &career);
        return t ? t->ability : 0.0f;
    };
    std::sort(out.begin(), out.end(),
              [&](const TeamStatusVO& a, const TeamStatusVO& b) { return ability(a.id) > ability(b.id); });
    return out;
}

int StatisticsUtil::getTeamOrder(const World& world, const LeagueStatusVO& career, int teamID,
                                 const std::vector<TeamStatusVO>* sortedTeams) {
    const int pos = positionOf(&career, teamID, WorldSimulator::getTeamLeagueIndex(world, teamID, career), sortedTeams);
    return pos < 0 ? 1 : pos + 1;
}

int StatisticsUtil::teamOrder(const LeagueStatusVO& career) {
    const int pos = positionOf(&career, career.myTeam, career.myLeagueIndex, nullptr);
    return pos < 0 ? 1 : pos + 1;
}

bool StatisticsUtil::isInUpgrade(const World& world, const LeagueStatusVO& career, int team,
                                 const std::vector<TeamStatusVO>* sortedTeams) {
    const std::string l = WorldSimulator::getTeamLeagueIndex(world, team, career);
    if (sortedTeams) return isInUpgrade(world, team, l, *sortedTeams);
    return isInUpgrade(world, team, l, getSortedTeams(career, l));
}

bool StatisticsUtil::isInDegrade(const World& world, const LeagueStatusVO& career, int team,
                                 const std::vector<TeamStatusVO>* sortedTeams) {
    const std::string l = WorldSimulator::getTeamLeagueIndex(world, team, career);
    if (sortedTeams) return isInDegrade(world, team, l, *sortedTeams);
    return isInDegrade(world, team, l, getSortedTeams(career, l));
}

bool StatisticsUtil::isInUpgrade(const World& world, int team, const std::string& l,
                                 const std::vector<TeamStatusVO>& sortedTeams) {
    LeagueVOPtr league = world.leagues.getLeagueVOByIndex(l);
    if (!league || league->upLeagueIndex.empty() || league->upLeagueIndex == l) return false;
    const int pos = positionOf(nullptr, team, l, &sortedTeams);
    return pos >= 0 && pos < league->upTeamNum;
}

bool StatisticsUtil::isInDegrade(const World& world, int team, const std::string& l,
                                 const std::vector<TeamStatusVO>& sortedTeams) {
    LeagueVOPtr league = world.leagues.getLeagueVOByIndex(l);
    if (!league || league->downLeagueIndex.empty() || league->downLeagueIndex == l) return false;
    const int pos = positionOf(nullptr, team, l, &sortedTeams);
    return pos >= 0 && pos + 1 > league->teamNum - league->downTeamNum;
}

namespace {

/**
 * A league's rows of one table: per team record in list order, per entry of its counts (goals per
 * attacker or assists per midfielder) that is at least 1 and has a name, a row; then the user's own
 * row in his own league when his count is at least 1. make(name, team, count, isPlayer) builds a row.
 */
template <class Row, class Make>
std::vector<Row> tableRows(const TeamsConfigProxy& conf, const LeagueStatusVO& career, const std::string& leagueIndex,
                           std::vector<int> TeamStatusVO::*counts, std::vector<std::string> TeamVO::*names, int mine,
                           Make make) {
    std::vector<Row> out;
    const std::vector<TeamStatusVO>* teams = leagueOf(career, leagueIndex);
    if (!teams) return out;
    for (const TeamStatusVO& s : *teams) {
        TeamVOPtr t = conf.getTeamVOByID(s.id, &career);
        if (!t) continue;
        const std::vector<int>& c = s.*counts;
        const std::vector<std::string>& n = (*t).*names;
        for (size_t i = 0; i < c.size() && i < n.size(); ++i)
            if (c[i] >= 1) out.push_back(make(n[i], s.id, c[i], false));
    }
    if (leagueIndex == career.myLeagueIndex && mine >= 1)
        out.push_back(make(career.myPlayerName, career.myTeam, mine, true));
    return out;
}

int myCount(const LeagueStatusVO& career, bool goals) {
    return goals ? career.playerGoals() : career.playerAssists();
}

}  // namespace

std::vector<PlayerScoreVO> StatisticsUtil::getTopScores(const World& world, const LeagueStatusVO& career,
                                                        const std::string& leagueIndex, bool sort) {
    auto out =
        tableRows<PlayerScoreVO>(world.teams, career, leagueIndex, &TeamStatusVO::aiPlayerGoals, &TeamVO::attackPlayers,
                                 myCount(career, true), [](const std::string& name, int team, int n, bool isPlayer) {
                                     return PlayerScoreVO{name, team, n, isPlayer};
                                 });
    if (sort) sortPlayerByGoals(career, out);
    return out;
}

std::vector<PlayerAssitVO> StatisticsUtil::getTopAssister(const World& world, const LeagueStatusVO& career,
                                                          const std::string& leagueIndex, bool sort) {
    auto out = tableRows<PlayerAssitVO>(world.teams, career, leagueIndex, &TeamStatusVO::aiPlayerAssits,
                                        &TeamVO::middlePlayers, myCount(career, false),
                                        [](const std::string& name, int team, int n, bool isPlayer) {
                                            PlayerAssitVO row;
                                            row.name = name;
                                            row.team = team;
                                            row.isPlayer = isPlayer;
                                            row.assits = n;
                                            return row;
                                        });
    if (sort) sortPlayerByAssits(career, out);
    return out;
}

void StatisticsUtil::sortPlayerByGoals(const LeagueStatusVO& career, std::vector<PlayerScoreVO>& list) {
    sortRows(career, list, [](const PlayerScoreVO& r) { return r.goals; });
}

void StatisticsUtil::sortPlayerByAssits(const LeagueStatusVO& career, std::vector<PlayerAssitVO>& list) {
    sortRows(career, list, [](const PlayerAssitVO& r) { return r.assits; });
}

bool StatisticsUtil::isTopScorer(const World& world, const LeagueStatusVO& career) {
    std::vector<PlayerScoreVO> rows = getTopScores(world, career, career.myLeagueIndex, true);
    const int place = placeOfPlayer(rows);
    return place > 0 && rows[static_cast<size_t>(place - 1)].goals == rows.front().goals;
}

int StatisticsUtil::scorerOrder(const World& world, const LeagueStatusVO& career) {
    return placeOfPlayer(getTopScores(world, career, career.myLeagueIndex, true));
}

int StatisticsUtil::assistOrder(const World& world, const LeagueStatusVO& career) {
    return placeOfPlayer(getTopAssister(world, career, career.myLeagueIndex, true));
}

bool StatisticsUtil::isTopScorerInTeam(const LeagueStatusVO& career) {
    const int goals = career.playerGoals();
    const TeamStatusVO* mine = career.myTeamStatus();
    if (goals <= 0 || !mine) return false;
    // A teammate level with the user is enough to make this false. For an empty list all_of is
    // true, so a user with at least one goal then leads.
    return std::all_of(mine->aiPlayerGoals.begin(), mine->aiPlayerGoals.end(), [&](int g) { return g < goals; });
}

std::vector<TeamVOPtr> StatisticsUtil::getTeamList(const World& world, const LeagueStatusVO& career,
                                                   const std::string& leagueIndex) {
    std::vector<TeamVOPtr> out;
    if (const std::vector<TeamStatusVO>* teams = leagueOf(career, leagueIndex))
        for (const TeamStatusVO& s : *teams)
            if (TeamVOPtr t = world.teams.getTeamVOByID(s.id, &career)) out.push_back(t);
    return out;
}

std::vector<TeamVOPtr> StatisticsUtil::getAllTeamList(const World& world, const LeagueStatusVO& career) {
    std::vector<TeamVOPtr> out;
    for (const auto& [key, teams] : career.teamsStatus)
        for (const TeamStatusVO& s : teams)
            if (TeamVOPtr t = world.teams.getTeamVOByID(s.id, &career)) out.push_back(t);
    return out;
}

int StatisticsUtil::myLeaguetotalRounds(const World& world, const LeagueStatusVO& career) {
    LeagueVOPtr l = world.leagues.getLeagueVOByIndex(career.myLeagueIndex);
    return l ? l->totalRounds : 0;
}

bool StatisticsUtil::isTransferOpen(const World& world, const LeagueStatusVO& career, int) {
    return career.round >= myLeaguetotalRounds(world, career) - 5;
}
