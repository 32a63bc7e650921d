#include "debug/WorldChecker.h"

#include "engine/core/Log.h"

#include "core/career/LeagueStatusVO.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "simulation/StatisticsUtil.h"

#include <map>
#include <set>
#include <unordered_map>

// Must be given a whole league or cup: the sums at the end balance only when both sides of each
// match are in the list. Problems are appended to out, so the caller can gather several lists in
// one result.
void WorldChecker::checkTeams(const std::vector<TeamStatusVO>& teams, const std::string& name,
                              std::vector<std::string>& out) {
    int wins = 0, losses = 0, goals = 0, conceded = 0;
    for (const TeamStatusVO& t : teams) {
        const std::string who = eng::cat(name, " team ", t.id, ": ");
        const int played = static_cast<int>(t.simpleRoundRecords.size());
        // Three numbers have to agree. With 10 played, 6+2+2 and 9 round records, the counters
        // look right by themselves and only the record count shows the lost match.
        if (t.playedRound != t.win + t.draw + t.lose || t.playedRound != played)
            out.push_back(eng::cat(who, "played ", t.playedRound, ", W+D+L ", t.win + t.draw + t.lose,
                                   ", round records ", played));
        int points = 0, gf = 0, ga = 0;
        std::set<int> rounds;
        for (const SimpleRoundRecords& r : t.simpleRoundRecords) {
            // The result is worked out again from the goals: 2:1 adds 3, 1:1 adds 1, 0:2 adds
            // nothing. Penalty goals are not looked at, so a level match counts as a draw here
            // even in a cup.
            points += r.myTeamGoals > r.opponentGoals ? 3 : r.myTeamGoals == r.opponentGoals ? 1 : 0;
            gf += r.myTeamGoals;
            ga += r.opponentGoals;
            // insert reports false for a round already in the set, so a round recorded three times
            // gives two lines.
            if (!rounds.insert(r.round).second) out.push_back(eng::cat(who, "plays twice in round ", r.round));
        }
        if (points != t.points())
            out.push_back(eng::cat(who, "points from its records ", points, " but 3W+D ", t.points()));
        if (gf != t.goals || ga != t.beGoals)
            out.push_back(eng::cat(who, "goals ", t.goals, ":", t.beGoals, " but its records sum to ", gf, ":", ga));
        wins += t.win;
        losses += t.lose;
        goals += t.goals;
        conceded += t.beGoals;
    }
    // A win for one team is a loss for another in the same list, so unequal sums mean that a match
    // was booked for one side only. The goal sums below work the same way.
    if (wins != losses) out.push_back(eng::cat(name, ": ", wins, " wins but ", losses, " losses"));
    if (goals != conceded) out.push_back(eng::cat(name, ": ", goals, " goals scored but ", conceded, " conceded"));
}

std::vector<std::string> WorldChecker::checkLeagues(const LeagueStatusVO& vo) {
    std::vector<std::string> out;
    for (const auto& [key, teams] : vo.teamsStatus) {
        // The map key says which league's list the team stands in, and the team's own leagueIndex
        // has to name the same league.
        for (const TeamStatusVO& t : teams)
            if (t.leagueIndex != key)
                out.push_back(eng::cat(key, " team ", t.id, ": its record names league ", t.leagueIndex));
        checkTeams(teams, key, out);
    }
    return out;
}

std::vector<std::string> WorldChecker::checkSeasonPlayed(const LeagueStatusVO& vo) {
    std::vector<std::string> out;
    for (const auto& [key, teams] : vo.teamsStatus) {
        LeagueVOPtr league = LeagueConfProxy::instance().getLeagueVOByIndex(key);
        // Without its configuration there is no game count to compare with, so the league is
        // reported and skipped.
        if (!league) {
            out.push_back(key + ": no such league");
            continue;
        }
        // Each team meets each of the others counterNum times: 20 teams and a counterNum of 2 give
        // 2 x 19 = 38 games.
        const int games = league->counterNum * (league->teamNum - 1);
        for (const TeamStatusVO& t : teams) {
            if (t.playedRound != games)
                out.push_back(eng::cat(key, " team ", t.id, ": played ", t.playedRound, " of ", games));
            // Indexing met with a club never faced yields 0, so a missing pairing is reported as
            // met 0 times. A pair is looked at from both of its teams, so one wrong pairing
            // normally gives two lines.
            std::map<int, int> met;
            for (const SimpleRoundRecords& r : t.simpleRoundRecords) ++met[r.opponentTeam];
            for (const TeamStatusVO& o : teams)
                if (o.id != t.id && met[o.id] != league->counterNum)
                    out.push_back(
                        eng::cat(key, ": ", t.id, " met ", o.id, " ", met[o.id], " times, not ", league->counterNum));
        }
    }
    return out;
}

std::vector<std::string> WorldChecker::checkUserRecords(const LeagueStatusVO& vo) {
    std::vector<std::string> out;
    const TeamStatusVO* mine = vo.myTeamStatus();
    // Everything below reads the club's record through mine, so a missing record ends the check
    // here.
    if (!mine) return {eng::cat("the user's club ", vo.myTeam, " has no record in ", vo.myLeagueIndex)};
    // The loop below walks the club's matches only. A user record with no such match behind it
    // shows up through this count.
    if (mine->simpleRoundRecords.size() != vo.records.size())
        out.push_back(eng::cat("the club played ", mine->simpleRoundRecords.size(), " matches but the user has ",
                               vo.records.size(), " round records"));
    // The pointers refer into vo.records, which stays unchanged during the check. For a repeated
    // round, emplace keeps the first record, and that one is compared below.
    std::unordered_map<int, const RoundRecords*> byRound;
    for (const RoundRecords& r : vo.records)
        if (!byRound.emplace(r.round, &r).second) out.push_back(eng::cat("two user round records of round ", r.round));
    for (const SimpleRoundRecords& s : mine->simpleRoundRecords) {
        auto it = byRound.find(s.round);
        if (it == byRound.end()) {
            out.push_back(eng::cat("no user round record of round ", s.round));
            continue;
        }
        const RoundRecords& r = *it->second;
        if (r.opponentTeam != s.opponentTeam || r.myTeamGoals != s.myTeamGoals || r.opponentGoals != s.opponentGoals ||
            r.isHome != s.isHome || r.myTeam != vo.myTeam)
            out.push_back(eng::cat("the user's record of round ", s.round, " differs from his club's"));
    }
    return out;
}

std::vector<std::string> WorldChecker::checkSeasonChange(const LeagueStatusVO& before, const LeagueStatusVO& after) {
    std::vector<std::string> out;
    // Where each club should be: its old league, or the one above or below when it stood in a zone.
    std::unordered_map<int, std::string> expected;
    for (const auto& [key, teams] : before.teamsStatus) {
        LeagueVOPtr league = LeagueConfProxy::instance().getLeagueVOByIndex(key);
        std::vector<TeamStatusVO> table = teams;
        StatisticsUtil::sortTeams(table, before.myTeam);
        for (const TeamStatusVO& t : teams) {
            std::string to = key;
            if (league && StatisticsUtil::isInUpgrade(World::loaded(), t.id, key, table))
                to = league->upLeagueIndex;
            else if (league && StatisticsUtil::isInDegrade(World::loaded(), t.id, key, table))
                to = league->downLeagueIndex;
            expected[t.id] = to;
        }
    }
    std::unordered_map<int, int> seen;
    for (const auto& [key, teams] : after.teamsStatus) {
        LeagueVOPtr league = LeagueConfProxy::instance().getLeagueVOByIndex(key);
        if (league && static_cast<int>(teams.size()) != league->teamNum)
            out.push_back(eng::cat(key, " holds ", teams.size(), " clubs, not ", league->teamNum));
        for (const TeamStatusVO& t : teams) {
            ++seen[t.id];
            auto it = expected.find(t.id);
            if (it == expected.end())
                out.push_back(eng::cat("club ", t.id, " in ", key, " was in no league"));
            else if (it->second != key)
                out.push_back(eng::cat("club ", t.id, " is in ", key, " but belongs in ", it->second));
            TeamVOPtr conf = TeamsConfigProxy::instance().getTeamVOByID(t.id, &after);
            if (t.playedRound || t.win || t.draw || t.lose || t.goals || t.beGoals || !t.simpleRoundRecords.empty() ||
                (conf && (t.aiPlayerGoals != std::vector<int>(conf->attackPlayers.size(), 0) ||
                          t.aiPlayerAssits != std::vector<int>(conf->middlePlayers.size(), 0))))
                out.push_back(eng::cat("club ", t.id, " in ", key, " was not reset"));
        }
    }
    for (const auto& [id, league] : expected)
        if (seen[id] != 1) out.push_back(eng::cat("club ", id, " is in ", seen[id], " leagues"));
    return out;
}
