// The cup checks of WorldChecker.

#include "engine/core/Log.h"

#include "core/career/LeagueStatusVO.h"
#include "core/data/CupConfProxy.h"
#include "core/data/NationConfProxy.h"
#include "debug/WorldChecker.h"
#include "simulation/CupSimulator.h"
#include "simulation/StatisticsUtil.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

std::string cupName(const CupStatusVO& cup) {
    return eng::cat("cup ", cup.cupID);
}

/** The matches a placing takes by the cup's round plan: the group stage, each knockout stage passed
 *  (two legs each in a two-legged cup), then the final or the third-place match. */
int matchesOfPlacing(const CupVO& conf, int order) {
    // A 32-team cup has three knockout stages before the final, other sizes two. With two legs,
    // the finalists of a 32-team cup play the group matches plus 3 * 2 + 1 = 7.
    const int legs = conf.homeAwayRound ? 2 : 1, stages = conf.maxTeams == 32 ? 3 : 2;
    // A placing equal to the cup's size marks a team that went out in the group stage.
    const int groupExit = conf.maxTeams;
    if (order == 1 || order == 2) return conf.totalRoundsInGroupStage() + stages * legs + 1;
    if (order == 3 || order == 4) return conf.totalRoundsInGroupStage() + stages * legs + (conf.have3rdMatch ? 1 : 0);
    int passed = 0;
    // Each halving is one knockout stage played, the lost one included. In a 32-team cup, placing
    // 32 gives 0, 16 gives 1 and 8 gives 2.
    for (int o = groupExit; o > order; o /= 2) ++passed;
    return conf.totalRoundsInGroupStage() + passed * legs;
}

/** How many entrants end on each placing. */
std::map<int, int> placingsOf(const CupVO& conf) {
    std::map<int, int> out{{1, 1}, {2, 1}};
    if (conf.have3rdMatch) {
        out[3] = 1;
        out[4] = 1;
    } else {
        // Without a third-place match both losing semi-finalists share placing 4, and placing 3
        // stays unused.
        out[4] = 2;
    }
    // Half of the teams still in at each stage go out there. For 32 teams that is 4, 8 and 16 on
    // placings 8, 16 and 32, which with the top four makes 32.
    for (int o = 8; o <= conf.maxTeams; o *= 2) out[o] = o / 2;
    return out;
}

// An unknown nation gives no value rather than 0, because checkCupDraw reads a cup's zone 0 as
// open to every nation.
std::optional<int> zoneOf(int nation) {
    NationVOPtr n = NationConfProxy::instance().getNationByID(nation);
    return n ? std::optional<int>(n->zone) : std::nullopt;
}

}  // namespace

// Checks that hold in any round of a cup: the draw against the configured groups, and each
// entrant's matches against those of its opponents.
std::vector<std::string> WorldChecker::checkCups(const LeagueStatusVO& vo) {
    std::vector<std::string> out;
    for (const CupStatusVO& cup : vo.cupStatus) {
        CupVOPtr conf = CupConfProxy::instance().getCupVO(cup.cupID);
        if (!conf) {
            out.push_back(cupName(cup) + " is not configured");
            continue;
        }
        const std::string name = cupName(cup);
        if (static_cast<int>(cup.teamsStatus.size()) != conf->maxTeams)
            out.push_back(eng::cat(name, " has ", cup.teamsStatus.size(), " entrants, not ", conf->maxTeams));
        std::map<int, int> drawn, groupSize;
        for (const KnokoutTeam& k : CupSimulator::drawList(cup, *conf)) {
            ++drawn[k.team];
            ++groupSize[k.group];
            if (k.group < 0 || k.group >= conf->groupNumInGroupStage())
                out.push_back(eng::cat(name, ": team ", k.team, " drawn into group ", k.group));
        }
        for (const auto& [group, n] : groupSize)
            if (n != conf->teamNumPerGroup()) out.push_back(eng::cat(name, ": group ", group, " holds ", n, " teams"));
        checkTeams(cup.teamsStatus, name, out);
        for (const TeamStatusVO& t : cup.teamsStatus) {
            const std::string who = eng::cat(name, " team ", t.id, ": ");
            // An entrant absent from the draw reads as 0 here, so this catches both the undrawn
            // and the twice drawn.
            if (drawn[t.id] != 1) out.push_back(eng::cat(who, "drawn ", drawn[t.id], " times"));
            if (t.cupID != cup.cupID) out.push_back(eng::cat(who, "its record names cup ", t.cupID));
            for (const SimpleRoundRecords& r : t.simpleRoundRecords) {
                // A match of the round the cup stands in is accepted; only later ones are
                // reported.
                if (r.round > cup.round)
                    out.push_back(eng::cat(who, "played round ", r.round, " before round ", cup.round));
                const TeamStatusVO* o = CupSimulator::entrantOf(r.opponentTeam, cup);
                // A 2-1 home win in round 3 needs a 1-2 away entry for round 3 at the opponent. An
                // opponent who is not an entrant counts as no mirror. One half of the shoot-out
                // score is compared here; the other half is compared when the loop reaches the
                // opponent's own entry.
                const bool mirrored =
                    o && std::any_of(o->simpleRoundRecords.begin(), o->simpleRoundRecords.end(),
                                     [&](const SimpleRoundRecords& m) {
                                         return m.round == r.round && m.opponentTeam == t.id && m.isHome != r.isHome &&
                                                m.myTeamGoals == r.opponentGoals && m.opponentGoals == r.myTeamGoals &&
                                                m.myPenGoals == r.opponentPenGoals;
                                     });
                if (!mirrored)
                    out.push_back(eng::cat(who, "round ", r.round, " against ", r.opponentTeam, " has no mirror"));
            }
        }
    }
    return out;
}

// Valid only after every cup has ended. It compares each team's number of matches with the path
// its placing implies, then the spread of placings over the whole cup.
std::vector<std::string> WorldChecker::checkCupsPlayed(const LeagueStatusVO& vo) {
    std::vector<std::string> out;
    for (const CupStatusVO& cup : vo.cupStatus) {
        CupVOPtr conf = CupConfProxy::instance().getCupVO(cup.cupID);
        // checkCups already reports an unconfigured cup, and checkSeasonEnd runs it first.
        if (!conf) continue;
        const std::string name = cupName(cup);
        // A finished cup stands one past its last round: 14 for a cup of 13 rounds.
        if (cup.round != conf->totalRounds() + 1)
            out.push_back(eng::cat(name, " stands in round ", cup.round, " of ", conf->totalRounds()));
        if (CupSimulator::getCupChampion(World::loaded(), &cup) == 0) out.push_back(name + " has no champion");
        std::map<int, int> placings;
        for (const TeamStatusVO& t : cup.teamsStatus) {
            const int order = CupSimulator::getOrder(World::loaded(), t.id, &cup);
            ++placings[order];
            const int expected = matchesOfPlacing(*conf, order);
            if (t.playedRound != expected)
                out.push_back(eng::cat(name, " team ", t.id, ": placed ", order, " after ", t.playedRound,
                                       " matches, not ", expected));
        }
        // Whole maps are compared, so a stray placing, a missing one or a wrong count each fail.
        if (placings != placingsOf(*conf)) out.push_back(name + "'s placings do not follow its round plan");
        if (CupSimulator::getOrder(World::loaded(), CupSimulator::getCupChampion(World::loaded(), &cup), &cup) != 1)
            out.push_back(name + "'s champion is not placed first");
    }
    return out;
}

// The user's own cup records must repeat the matches stored for the side he controls in that cup.
std::vector<std::string> WorldChecker::checkCupUserRecords(const LeagueStatusVO& vo) {
    std::vector<std::string> out;
    for (const CupStatusVO& cup : vo.cupStatus) {
        const int side = CupSimulator::getMyTeamByCup(World::loaded(), cup, vo);
        const TeamStatusVO* mine = CupSimulator::entrantOf(side, cup);
        const std::string name = cupName(cup);
        // If his side is not among the entrants, he may have no records there, and there is
        // nothing to pair up.
        if (!mine) {
            if (!cup.records.empty())
                out.push_back(eng::cat(name, ": the user has records but his side ", side, " is out"));
            continue;
        }
        if (mine->simpleRoundRecords.size() != cup.records.size())
            out.push_back(eng::cat(name, ": his side played ", mine->simpleRoundRecords.size(), " matches but he has ",
                                   cup.records.size(), " records"));
        // Entries are paired by position, so both lists must be in the same order. One record
        // missing from the middle shifts the rest and can produce several messages. Unequal
        // lengths are reported above, and only the common part is compared.
        for (size_t i = 0; i < mine->simpleRoundRecords.size() && i < cup.records.size(); ++i) {
            const SimpleRoundRecords& s = mine->simpleRoundRecords[i];
            const RoundRecords& r = cup.records[i];
            if (r.round != s.round || r.opponentTeam != s.opponentTeam || r.isHome != s.isHome ||
                r.myTeamGoals != s.myTeamGoals || r.opponentGoals != s.opponentGoals || r.myTeam != side)
                out.push_back(eng::cat(name, ": his record of round ", r.round,
                                       " differs from his side's match of round ", s.round));
        }
    }
    return out;
}

// Ties the cup's progress to the league calendar; cups without calendar rounds are passed over.
std::vector<std::string> WorldChecker::checkCupCalendar(const LeagueStatusVO& vo) {
    std::vector<std::string> out;
    for (const CupStatusVO& cup : vo.cupStatus) {
        CupVOPtr conf = CupConfProxy::instance().getCupVO(cup.cupID);
        if (!conf || conf->roundsArr.empty()) continue;
        // The comparison is strict because a cup round set for the current league round is still
        // to come. With cup rounds at 3, 7 and 11, league round 7 expects cup round 2 and league
        // round 8 expects 3.
        const int expected =
            1 + static_cast<int>(std::count_if(conf->roundsArr.begin(), conf->roundsArr.end(),
                                               [&](int leagueRound) { return leagueRound < vo.round; }));
        if (cup.round != expected)
            out.push_back(eng::cat(cupName(cup), " stands in round ", cup.round, " in league round ", vo.round,
                                   ", not ", expected));
    }
    return out;
}

// Takes last season's final tables from the earlier record and the new draw from the later one,
// then checks the entry rules both ways: who must be in, and who may be.
std::vector<std::string> WorldChecker::checkCupDraw(const LeagueStatusVO& before, const LeagueStatusVO& after) {
    std::vector<std::string> out;
    std::vector<int> held, drawn;
    for (const CupVOPtr& c : CupConfProxy::instance().cupList()) {
        if (c->isHeldIn(after.year()) && !c->roundsArr.empty()) held.push_back(c->id);
    }
    for (const CupStatusVO& cup : after.cupStatus) drawn.push_back(cup.cupID);
    // The lists are compared in order, so the new season's cups must also follow the configured
    // sequence.
    if (held != drawn) out.push_back(eng::cat("the season of ", after.year(), " holds other cups than configured"));
    for (const CupStatusVO& cup : after.cupStatus) {
        CupVOPtr conf = CupConfProxy::instance().getCupVO(cup.cupID);
        if (!conf) continue;
        const std::string name = cupName(cup);
        if (static_cast<int>(cup.teamsStatus.size()) != conf->maxTeams)
            out.push_back(eng::cat(name, " has ", cup.teamsStatus.size(), " entrants"));
        // National cups have no league places to check, so only the presence of the user's
        // national team is tested, and only if he has one and the cup covers his nation's zone.
        if (conf->isNationalMatch) {
            const std::optional<int> myZone = zoneOf(after.myNation);
            const bool his = conf->zone == 0 || (myZone && *myZone == conf->zone);
            if (after.myNationalTeam != 0 && his && !CupSimulator::entrantOf(after.myNationalTeam, cup))
                out.push_back(name + " lacks the user's national team");
            continue;
        }
        std::set<int> allowed;
        for (const CupTeamInfoVO& rule : conf->teams) {
            const std::vector<TeamStatusVO>* list = before.teamsStatus.find(rule.leagueDex);
            if (!list) continue;
            // Sorting reorders the table, so it works on a copy and leaves the earlier record as
            // it was.
            std::vector<TeamStatusVO> table = *list;
            StatisticsUtil::sortTeams(table, after.myTeam);
            // Places count from 1, and a rule reaching past the end of a short table stops at its
            // last club.
            for (int place = rule.minOrder; place <= rule.maxOrder && place <= static_cast<int>(table.size());
                 ++place) {
                const int club = table[static_cast<size_t>(place - 1)].id;
                allowed.insert(club);
                // Only a rule spanning several places makes its clubs compulsory. Places 1 to 4
                // must all be present, while a rule for place 5 alone merely permits that club.
                if (rule.minOrder != rule.maxOrder && !CupSimulator::entrantOf(club, cup))
                    out.push_back(eng::cat(name, " lacks club ", club, ", place ", place, " of ", rule.leagueDex));
            }
        }
        // The other direction: every club in the draw must come from some rule's places, which
        // needs the set gathered from all rules first.
        for (const TeamStatusVO& t : cup.teamsStatus)
            if (!allowed.count(t.id))
                out.push_back(eng::cat(name, " holds club ", t.id, ", which stood at no entry place"));
    }
    return out;
}
