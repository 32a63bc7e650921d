#include "simulation/StatisticsUtil.h"

#include "core/career/CookieForLeague.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "simulation/WorldSimulator.h"

#include <algorithm>

namespace {

const std::vector<TeamStatusVO>* leagueOf(const std::string& leagueIndex) {
    const auto& vo = CookieForLeague::currentLeagueData();
    return vo ? vo->teamsStatus.find(leagueIndex) : nullptr;
}

int myTeamID() {
    const auto& vo = CookieForLeague::currentLeagueData();
    return vo ? vo->myTeam : 0;
}

/** The 0-based position of the team in sortedTeams (or in its league's fresh table), -1 when absent. */
int positionOf(int team, const std::string& league, const std::vector<TeamStatusVO>* sortedTeams) {
    std::vector<TeamStatusVO> fresh;
    if (!sortedTeams) {
        fresh = StatisticsUtil::getSortedTeams(league);
        sortedTeams = &fresh;
    }
    for (size_t i = 0; i < sortedTeams->size(); ++i)
        if ((*sortedTeams)[i].id == team) return static_cast<int>(i);
    return -1;
}

/** Sorts rows best first by count x 10 + 1 for the user's club + 1 for his national team. */
template <class Row, class Count>
void sortRows(std::vector<Row>& list, Count count) {
    const auto& vo = CookieForLeague::currentLeagueData();
    const int mine = vo ? vo->myTeam : 0, national = vo ? vo->myNationalTeam : 0;
    auto key = [&](const Row& r) {
        return count(r) * 10 + (r.team == mine ? 1 : 0) + (national != 0 && r.team == national ? 1 : 0);
    };
    std::sort(list.begin(), list.end(), [&](const Row& a, const Row& b) { return key(a) > key(b); });
}

}  // namespace

void StatisticsUtil::sortTeams(std::vector<TeamStatusVO>& teams, int myTeam) {
    std::sort(teams.begin(), teams.end(), [myTeam](const TeamStatusVO& a, const TeamStatusVO& b) {
        if (a.points() != b.points()) return a.points() > b.points();
        const int da = a.goals - a.beGoals, db = b.goals - b.beGoals;
        if (da != db) return da > db;
        return a.id == myTeam && b.id != myTeam;
    });
}

std::vector<TeamStatusVO> StatisticsUtil::getSortedTeams(const std::string& leagueIndex) {
    const std::vector<TeamStatusVO>* teams = leagueOf(leagueIndex);
    if (!teams) return {};
    std::vector<TeamStatusVO> out = *teams;
    sortTeams(out, myTeamID());
    return out;
}

std::vector<TeamStatusVO> StatisticsUtil::getSortedTeamsByAbility(const std::string& leagueIndex) {
    const std::vector<TeamStatusVO>* teams = leagueOf(leagueIndex);
    if (!teams) return {};
    std::vector<TeamStatusVO> out = *teams;
    const TeamsConfigProxy& conf = TeamsConfigProxy::instance();
    auto ability = [&](int id) {
        TeamVOPtr t = conf.getTeamVOByID(id);
        return t ? t->ability : 0.0f;
    };
    std::sort(out.begin(), out.end(),
              [&](const TeamStatusVO& a, const TeamStatusVO& b) { return ability(a.id) > ability(b.id); });
    return out;
}

int StatisticsUtil::getTeamOrder(int teamID, const std::vector<TeamStatusVO>* sortedTeams) {
    const int pos = positionOf(teamID, WorldSimulator::getTeamLeagueIndex(teamID), sortedTeams);
    return pos < 0 ? 1 : pos + 1;
}

int StatisticsUtil::teamOrder() {
    const auto& vo = CookieForLeague::currentLeagueData();
    if (!vo) return 1;
    const int pos = positionOf(vo->myTeam, vo->myLeagueIndex, nullptr);
    return pos < 0 ? 1 : pos + 1;
}

bool StatisticsUtil::isInUpgrade(int team, const std::vector<TeamStatusVO>* sortedTeams) {
    const std::string l = WorldSimulator::getTeamLeagueIndex(team);
    if (sortedTeams) return isInUpgrade(team, l, *sortedTeams);
    return isInUpgrade(team, l, getSortedTeams(l));
}

bool StatisticsUtil::isInDegrade(int team, const std::vector<TeamStatusVO>* sortedTeams) {
    const std::string l = WorldSimulator::getTeamLeagueIndex(team);
    if (sortedTeams) return isInDegrade(team, l, *sortedTeams);
    return isInDegrade(team, l, getSortedTeams(l));
}

bool StatisticsUtil::isInUpgrade(int team, const std::string& l, const std::vector<TeamStatusVO>& sortedTeams) {
    LeagueVOPtr league = LeagueConfProxy::instance().getLeagueVOByIndex(l);
    if (!league || league->upLeagueIndex.empty() || league->upLeagueIndex == l) return false;
    const int pos = positionOf(team, l, &sortedTeams);
    return pos >= 0 && pos < league->upTeamNum;
}

bool StatisticsUtil::isInDegrade(int team, const std::string& l, const std::vector<TeamStatusVO>& sortedTeams) {
    LeagueVOPtr league = LeagueConfProxy::instance().getLeagueVOByIndex(l);
    if (!league || league->downLeagueIndex.empty() || league->downLeagueIndex == l) return false;
    const int pos = positionOf(team, l, &sortedTeams);
    return pos >= 0 && pos + 1 > league->teamNum - league->downTeamNum;
}

namespace {

/**
 * A league's rows of one table: per team record in list order, per entry of its counts (goals per
 * attacker or assists per midfielder) that is at least 1 and has a name, a row; then the user's own
 * row in his own league when his count is at least 1. make(name, team, count, isPlayer) builds a row.
 */
template <class Row, class Make>
std::vector<Row> tableRows(const std::string& leagueIndex, std::vector<int> TeamStatusVO::*counts,
                           std::vector<std::string> TeamVO::*names, int mine, Make make) {
    std::vector<Row> out;
    const std::vector<TeamStatusVO>* teams = leagueOf(leagueIndex);
    if (!teams) return out;
    const TeamsConfigProxy& conf = TeamsConfigProxy::instance();
    for (const TeamStatusVO& s : *teams) {
        TeamVOPtr t = conf.getTeamVOByID(s.id);
        if (!t) continue;
        const std::vector<int>& c = s.*counts;
        const std::vector<std::string>& n = (*t).*names;
        for (size_t i = 0; i < c.size() && i < n.size(); ++i)
            if (c[i] >= 1) out.push_back(make(n[i], s.id, c[i], false));
    }
    const auto& vo = CookieForLeague::currentLeagueData();
    if (leagueIndex == vo->myLeagueIndex && mine >= 1) out.push_back(make(vo->myPlayerName, vo->myTeam, mine, true));
    return out;
}

int myCount(bool goals) {
    const auto& vo = CookieForLeague::currentLeagueData();
    return !vo ? 0 : goals ? vo->playerGoals() : vo->playerAssists();
}

}  // namespace

std::vector<PlayerScoreVO> StatisticsUtil::getTopScores(const std::string& leagueIndex, bool sort) {
    auto out = tableRows<PlayerScoreVO>(leagueIndex, &TeamStatusVO::aiPlayerGoals, &TeamVO::attackPlayers,
                                        myCount(true), [](const std::string& name, int team, int n, bool isPlayer) {
                                            return PlayerScoreVO{name, team, n, isPlayer};
                                        });
    if (sort) sortPlayerByGoals(out);
    return out;
}

std::vector<PlayerAssitVO> StatisticsUtil::getTopAssister(const std::string& leagueIndex, bool sort) {
    auto out = tableRows<PlayerAssitVO>(leagueIndex, &TeamStatusVO::aiPlayerAssits, &TeamVO::middlePlayers,
                                        myCount(false), [](const std::string& name, int team, int n, bool isPlayer) {
                                            PlayerAssitVO row;
                                            row.name = name;
                                            row.team = team;
                                            row.isPlayer = isPlayer;
                                            row.assits = n;
                                            return row;
                                        });
    if (sort) sortPlayerByAssits(out);
    return out;
}

void StatisticsUtil::sortPlayerByGoals(std::vector<PlayerScoreVO>& list) {
    sortRows(list, [](const PlayerScoreVO& r) { return r.goals; });
}

void StatisticsUtil::sortPlayerByAssits(std::vector<PlayerAssitVO>& list) {
    sortRows(list, [](const PlayerAssitVO& r) { return r.assits; });
}

bool StatisticsUtil::isTopScorer() {
    const auto& vo = CookieForLeague::currentLeagueData();
    if (!vo) return false;
    std::vector<PlayerScoreVO> rows = getTopScores(vo->myLeagueIndex, true);
    const int place = placeOfPlayer(rows);
    return place > 0 && rows[static_cast<size_t>(place - 1)].goals == rows.front().goals;
}

int StatisticsUtil::scorerOrder() {
    const auto& vo = CookieForLeague::currentLeagueData();
    return vo ? placeOfPlayer(getTopScores(vo->myLeagueIndex, true)) : -1;
}

int StatisticsUtil::assistOrder() {
    const auto& vo = CookieForLeague::currentLeagueData();
    return vo ? placeOfPlayer(getTopAssister(vo->myLeagueIndex, true)) : -1;
}

bool StatisticsUtil::isTopScorerInTeam() {
    const auto& vo = CookieForLeague::currentLeagueData();
    if (!vo) return false;
    const int goals = vo->playerGoals();
    const TeamStatusVO* mine = vo->myTeamStatus();
    if (goals <= 0 || !mine) return false;
    return std::all_of(mine->aiPlayerGoals.begin(), mine->aiPlayerGoals.end(), [&](int g) { return g < goals; });
}

std::vector<TeamVOPtr> StatisticsUtil::getTeamList(const std::string& leagueIndex) {
    std::vector<TeamVOPtr> out;
    if (const std::vector<TeamStatusVO>* teams = leagueOf(leagueIndex))
        for (const TeamStatusVO& s : *teams)
            if (TeamVOPtr t = TeamsConfigProxy::instance().getTeamVOByID(s.id)) out.push_back(t);
    return out;
}

std::vector<TeamVOPtr> StatisticsUtil::getAllTeamList() {
    std::vector<TeamVOPtr> out;
    const auto& vo = CookieForLeague::currentLeagueData();
    if (!vo) return out;
    for (const auto& [key, teams] : vo->teamsStatus)
        for (const TeamStatusVO& s : teams)
            if (TeamVOPtr t = TeamsConfigProxy::instance().getTeamVOByID(s.id)) out.push_back(t);
    return out;
}

int StatisticsUtil::myLeaguetotalRounds() {
    const auto& vo = CookieForLeague::currentLeagueData();
    LeagueVOPtr l = vo ? LeagueConfProxy::instance().getLeagueVOByIndex(vo->myLeagueIndex) : nullptr;
    return l ? l->totalRounds : 0;
}

bool StatisticsUtil::isTransferOpen(int) {
    const auto& vo = CookieForLeague::currentLeagueData();
    return vo && vo->round >= myLeaguetotalRounds() - 5;
}
