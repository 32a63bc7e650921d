/*
 * Chooses the entrants of a cup that already stands in the career and then deals them to groups.
 * One of the two setTeams methods rebuilds the cup's entrant list, from league tables for clubs or
 * from a ranking of national teams. setTeamGroupForGroupStage then turns that list into the draw
 * list, so it has to run afterwards. The two steps also share replacedNationalTeam, through which
 * the user's team can inherit a fixed group. Wrong counts and missing places are logged, and the
 * cup is kept as far as it was filled.
 */
#include "simulation/InitTeamsForCup.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include "core/career/LeagueStatusVO.h"
#include "core/data/CupConfProxy.h"
#include "core/data/NationConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "simulation/CupSimulator.h"
#include "simulation/StatisticsUtil.h"
#include "simulation/WorldSimulator.h"

#include <algorithm>
#include <optional>

namespace {

/** A new entrant record of the cup: zero counters, one counter per attacker and midfielder. */
TeamStatusVO entrant(const World& world, int team, int cupID, const LeagueStatusVO& career) {
    TeamStatusVO s;
    s.id = team;
    s.cupID = cupID;
    WorldSimulator::resetTeamStatusVO(world, s, &career);
    return s;
}

// An unknown team has strength 0, so it ranks as the weakest and is never a seed.
float abilityOf(const World& world, int team) {
    TeamVOPtr t = world.teams.getTeamVOByID(team, nullptr);
    return t ? t->ability : 0.0f;
}

/** The zone of a team's nation, none when the nation is not configured. */
std::optional<int> zoneOfNation(const World& world, int nation) {
    NationVOPtr n = world.nations.getNationByID(nation);
    return n ? std::optional<int>(n->zone) : std::nullopt;
}

std::optional<int> zoneOfTeam(const World& world, int team) {
    TeamVOPtr t = world.teams.getTeamVOByID(team, nullptr);
    return t ? zoneOfNation(world, t->nationID) : std::nullopt;
}

/** The cup of that id in the career with its playable configuration, or a warning. */
CupStatusVO* cupToFill(const World& world, LeagueStatusVO& career, int cupID, CupVOPtr& conf) {
    CupStatusVO* cup = CupSimulator::getCupStatusVO(cupID, career);
    // Whenever a cup is returned, conf is set too, so callers test only the cup. A cup without a
    // configuration also gives null, with no warning from here.
    conf = cup ? cup->info(world) : nullptr;
    if (!cup) eng::Log::warn(eng::cat("no cup ", cupID, " in the season to enter teams into"));
    return conf ? cup : nullptr;
}

void checkCount(const CupStatusVO& cup, const CupVO& conf) {
    if (static_cast<int>(cup.teamsStatus.size()) != conf.maxTeams) eng::Log::error("cup error");
}

/** Replaces the weakest entrant of the user's zone (of all entrants when none is of it) with his
 *  national team, which takes its place in the entry order. */
void forceMyNationalTeamIn(const World& world, CupStatusVO& cup, const CupVO& conf, const LeagueStatusVO& vo) {
    const int mine = vo.myNationalTeam;
    const std::optional<int> myZone = zoneOfNation(world, vo.myNation);
    // Zone 0 is open to every nation; otherwise the cup must be of the user's own zone. With no
    // national team (0) nothing changes.
    if (mine == 0 || !(conf.zone == 0 || (myZone && conf.zone == *myZone))) return;
    // A team that qualified by itself pushes nobody out, and replacedNationalTeam stays as it was.
    if (CupSimulator::entrantOf(mine, cup)) return;
    std::vector<size_t> pool;
    // The test of myZone matters: two missing zones compare equal, so without it a user of an
    // unknown nation would match entrants of unknown nations.
    for (size_t i = 0; i < cup.teamsStatus.size(); ++i)
        if (myZone && zoneOfTeam(world, cup.teamsStatus[i].id) == myZone) pool.push_back(i);
    if (pool.empty())
        for (size_t i = 0; i < cup.teamsStatus.size(); ++i) pool.push_back(i);
    if (pool.empty()) {
        cup.teamsStatus.push_back(entrant(world, mine, cup.cupID, vo));
        return;
    }
    // Sorts positions and not the records, so the entry order is untouched. The weakest ends up
    // last, and among equals the later entrant: strengths 80, 70, 70 give up the third.
    std::stable_sort(pool.begin(), pool.end(), [&](size_t a, size_t b) {
        return abilityOf(world, cup.teamsStatus[a].id) > abilityOf(world, cup.teamsStatus[b].id);
    });
    TeamStatusVO& out = cup.teamsStatus[pool.back()];
    // The id has to be saved before the next line, which overwrites the record that out refers to.
    cup.replacedNationalTeam = out.id;
    out = entrant(world, mine, cup.cupID, vo);
}

/** Deals teams to the groups in turn, continuing the counter. */
void deal(std::vector<KnokoutTeam>& list, const std::vector<int>& teams, int groups, int& counter) {
    for (int t : teams) {
        KnokoutTeam k;
        k.team = t;
        k.group = counter;
        list.push_back(k);
        if (++counter >= groups) counter = 0;
    }
}

}  // namespace

CupStatusVO* InitTeamsForCup::setTeamsForLeague(const World& world, LeagueStatusVO& career, int cupDex) {
    CupVOPtr conf;
    CupStatusVO* cup = cupToFill(world, career, cupDex, conf);
    if (!cup) return cup;
    cup->teamsStatus.clear();
    const bool firstSeason = career.year() == career.startYear;
    std::vector<int> removable;
    for (const CupTeamInfoVO& rule : conf->teams) {
        // A career's first season has no finished table to go by, so places are then counted by
        // strength.
        const std::vector<TeamStatusVO> table =
            firstSeason ? StatisticsUtil::getSortedTeamsByAbility(world, career, rule.leagueDex)
                        : StatisticsUtil::getSortedTeams(career, rule.leagueDex);
        for (int place = rule.minOrder; place <= rule.maxOrder; ++place) {
            if (place < 1 || place > static_cast<int>(table.size())) {
                eng::Log::warn(eng::cat("cup ", cupDex, ": ", rule.leagueDex, " has no place ", place));
                continue;
            }
            const int club = table[static_cast<size_t>(place - 1)].id;
            cup->teamsStatus.push_back(entrant(world, club, cupDex, career));
            // Only clubs from a rule for a single place can be drawn out again; those from a range
            // of places and the user's club are sure of their entry.
            if (rule.minOrder == rule.maxOrder && club != career.myTeam) removable.push_back(club);
        }
    }
    // Fixed before the draw: 34 entrants for 32 places mean two draws. With too few entrants it is
    // negative and the loop doesn't run.
    const int surplus = static_cast<int>(cup->teamsStatus.size()) - conf->maxTeams;
    for (int i = 0; i < surplus; ++i) {
        if (removable.empty()) {
            eng::Log::warn(
                eng::cat("cup ", cupDex, ": no single-place entrant is left to draw out of a surplus of ", surplus));
            break;
        }
        const int k = eng::Random::range(0, static_cast<int>(removable.size()));
        const int club = removable[static_cast<size_t>(k)];
        // A drawn club leaves the pool so that it can't be drawn a second time.
        removable.erase(removable.begin() + k);
        std::erase_if(cup->teamsStatus, [club](const TeamStatusVO& s) { return s.id == club; });
    }
    checkCount(*cup, *conf);
    return cup;
}

CupStatusVO* InitTeamsForCup::setTeamsForNational(const World& world, LeagueStatusVO& career, int cupID,
                                                  bool forceMyTeamIn) {
    CupVOPtr conf;
    CupStatusVO* cup = cupToFill(world, career, cupID, conf);
    if (!cup) return cup;
    cup->teamsStatus.clear();
    // Cleared on each filling, or the draw could give a team the fixed group of a team replaced in
    // an earlier one.
    cup->replacedNationalTeam = 0;
    const std::vector<TeamVOPtr>& nationals = world.teams.nationalTeamList();
    if (is2018WC(world, *cup, career)) {
        // The fixed field ignores zone and strength: every national team with a group number
        // enters.
        for (const TeamVOPtr& t : nationals)
            if (t->group2018 != 0) cup->teamsStatus.push_back(entrant(world, t->id, cupID, career));
        if (static_cast<int>(cup->teamsStatus.size()) != 32) eng::Log::error("error");
    } else {
        // The score is stored with its random bonus because the sort needs the same value at every
        // comparison. A team of 85 with a bonus of 4 ranks above one of 88 with none.
        struct Candidate {
            int team;
            float score;  ///< ability plus the bonus
        };
        std::vector<Candidate> ranking;
        for (const TeamVOPtr& t : nationals)
            if (conf->zone == 0 || zoneOfNation(world, t->nationID) == conf->zone)
                ranking.push_back({t->id, t->ability + static_cast<float>(eng::Random::range(0, RANKING_BONUS_RANGE))});
        std::stable_sort(ranking.begin(), ranking.end(),
                         [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
        for (size_t i = 0; i < ranking.size() && static_cast<int>(i) < conf->maxTeams; ++i)
            cup->teamsStatus.push_back(entrant(world, ranking[i].team, cupID, career));
    }
    // Comes after the list is complete, since it swaps out an existing entrant; the number of
    // teams stays the same unless the list was empty.
    if (forceMyTeamIn) forceMyNationalTeamIn(world, *cup, *conf, career);
    checkCount(*cup, *conf);
    return cup;
}

void InitTeamsForCup::setTeamGroupForGroupStage(const World& world, CupStatusVO& cup, const LeagueStatusVO& career,
                                                bool avoidSeed) {
    CupVOPtr conf = cup.info(world);
    if (!conf) return;
    std::vector<KnokoutTeam>& list = CupSimulator::drawList(cup, *conf);
    list.clear();
    // At least one group, so without a group stage everyone is dealt into group 0.
    const int groups = std::max(1, conf->groupNumInGroupStage());
    int counter = 0;
    if (is2018WC(world, cup, career)) {
        const TeamsConfigProxy& teams = world.teams;
        auto fixedGroup = [&](int team) {
            TeamVOPtr t = teams.getTeamVOByID(team, &career);
            // Group numbers count from 1 in the team data and from 0 in the draw: 3 becomes 2, and
            // 0, no group, becomes -1.
            return t ? t->group2018 - 1 : -1;
        };
        for (const TeamStatusVO& s : cup.teamsStatus) {
            KnokoutTeam k;
            k.team = s.id;
            k.group = fixedGroup(s.id);
            // The user's team may have no fixed group of its own; it then plays in that of the
            // team it replaced.
            if (k.group < 0) k.group = fixedGroup(cup.replacedNationalTeam);
            if (k.group < 0) {
                eng::Log::warn(eng::cat("team ", s.id, " has no group in the fixed draw; it plays in group A"));
                k.group = 0;
            }
            list.push_back(k);
        }
        return;
    }
    std::vector<int> seeds, rest;
    // Without avoidSeed nobody counts as a seed and all are dealt in entry order.
    for (const TeamStatusVO& s : cup.teamsStatus) (avoidSeed && isSeedTeam(world, s.id) ? seeds : rest).push_back(s.id);
    // Both calls share the counter, which keeps the group sizes within one of each other: 5 seeds
    // in 4 groups go to 0, 1, 2, 3, 0, and the rest start at group 1.
    deal(list, seeds, groups, counter);
    deal(list, rest, groups, counter);
}

bool InitTeamsForCup::isSeedTeam(const World& world, int teamID) {
    return abilityOf(world, teamID) >= SEED_ABILITY;
}

bool InitTeamsForCup::is2018WC(const World& world, const CupStatusVO& cup, const LeagueStatusVO& career) {
    CupVOPtr conf = world.cups.getCupVO(cup.cupID);
    return conf && career.year() == FIXED_WORLD_CUP_YEAR && conf->isWC();
}
