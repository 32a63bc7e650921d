// The cups' set-up, sides, groups, legs and calendar.

#include "simulation/CupSimulator.h"

#include "engine/core/Log.h"

#include "core/career/LeagueStatusVO.h"
#include "core/data/CupConfProxy.h"
#include "simulation/CupEncounterUtil.h"
#include "simulation/InitTeamsForCup.h"

#include <algorithm>

namespace {

/** The nation of a career that has none. */
constexpr int DEFAULT_NATION = 10000;

// Handed out by reference when a round has no list, so it must outlive every call.
const std::vector<KnokoutTeam> kNoTeams;

/** The list of a round's teams, by how many play in it; null once the cup is over. Cup is a CupStatusVO,
 *  const or not. */
template <class Cup>
auto* listOfRound(int round, Cup& cup, const CupVO& conf) {
    using List = decltype(&cup.knokoutTeams32);
    // Two teams can mean the third-place match or the final. In a cup of 13 rounds with a
    // third-place match, round 12 reads knokoutTeams2 and round 13 knokoutTeams1.
    switch (conf.getTeamNumInRound(round)) {
        case 32:
            return &cup.knokoutTeams32;
        case 16:
            return &cup.knokoutTeams16;
        case 8:
            return &cup.knokoutTeams8;
        case 4:
            return &cup.knokoutTeams4;
        case 2:
            return conf.have3rdMatch && round == conf.totalRounds() - 1 ? &cup.knokoutTeams2 : &cup.knokoutTeams1;
        default:
            return static_cast<List>(nullptr);
    }
}

}  // namespace

// Replaces the career's cups with those held in its current year, each at round 1. Whatever the
// old list held is dropped, so pointers to its cups become invalid.
void CupSimulator::initCup(const World& world, LeagueStatusVO& career) {
    if (career.myNation == 0) career.myNation = DEFAULT_NATION;
    career.cupStatus.clear();
    const int year = career.year();
    for (const CupVOPtr& conf : world.cups.cupList()) {
        if (!conf->isHeldIn(year)) continue;
        // Without league rounds the cup has no calendar and could never come due.
        if (conf->roundsArr.empty()) {
            eng::Log::warn(eng::cat("cup ", conf->id, " lists no league rounds; it is not held"));
            continue;
        }
        CupStatusVO cup;
        cup.cupID = conf->id;
        cup.round = 1;
        career.cupStatus.push_back(std::move(cup));
    }
    // Entrants and draws come after the whole list exists, cups in list order (the order of the draws).
    for (CupStatusVO& cup : career.cupStatus) {
        // The list no longer grows here, so the reference to the cup stays valid while it is
        // filled. The configuration is not checked for null because each id was taken from this
        // catalogue in the loop above. Entrants are set before they are drawn into groups.
        CupVOPtr conf = world.cups.getCupVO(cup.cupID);
        if (conf->isNationalMatch) {
            InitTeamsForCup::setTeamsForNational(world, career, cup.cupID, true);
            InitTeamsForCup::setTeamGroupForGroupStage(world, cup, career, true);
        } else {
            InitTeamsForCup::setTeamsForLeague(world, career, cup.cupID);
            InitTeamsForCup::setTeamGroupForGroupStage(world, cup, career, false);
        }
    }
}

// Points into the career's list and is valid only until that list changes; null when the season
// lacks the cup.
CupStatusVO* CupSimulator::getCupStatusVO(int cupID, LeagueStatusVO& vo) {
    for (CupStatusVO& c : vo.cupStatus)
        if (c.cupID == cupID) return &c;
    return nullptr;
}

const CupStatusVO* CupSimulator::getCupStatusVO(int cupID, const LeagueStatusVO& vo) {
    for (const CupStatusVO& c : vo.cupStatus)
        if (c.cupID == cupID) return &c;
    return nullptr;
}

// A cup without configuration is treated as a club cup. For a national cup the result can be 0,
// when the user has no national team.
int CupSimulator::getMyTeamByCup(const World& world, const CupStatusVO& cup, const LeagueStatusVO& vo) {
    CupVOPtr conf = world.cups.getCupVO(cup.cupID);
    return conf && conf->isNationalMatch ? vo.myNationalTeam : vo.myTeam;
}

TeamStatusVO* CupSimulator::entrantOf(int team, CupStatusVO& cup) {
    for (TeamStatusVO& s : cup.teamsStatus)
        if (s.id == team) return &s;
    return nullptr;
}

const TeamStatusVO* CupSimulator::entrantOf(int team, const CupStatusVO& cup) {
    for (const TeamStatusVO& s : cup.teamsStatus)
        if (s.id == team) return &s;
    return nullptr;
}

// The opening draw lies in the list that matches the field's size: 32 teams use the first, any
// other size the second.
std::vector<KnokoutTeam>& CupSimulator::drawList(CupStatusVO& cup, const CupVO& conf) {
    return conf.maxTeams == 32 ? cup.knokoutTeams32 : cup.knokoutTeams16;
}

const std::vector<KnokoutTeam>& CupSimulator::drawList(const CupStatusVO& cup, const CupVO& conf) {
    return conf.maxTeams == 32 ? cup.knokoutTeams32 : cup.knokoutTeams16;
}

// Reads the opening draw and not the current round's list, so a team keeps its group after the
// group stage. -1 means no cup, no configuration or a team outside the draw.
int CupSimulator::getTeamGroup(const World& world, int team, const CupStatusVO* cup) {
    CupVOPtr conf = cup ? cup->info(world) : nullptr;
    if (!conf) return -1;
    for (const KnokoutTeam& k : drawList(*cup, *conf))
        if (k.team == team) return k.group;
    return -1;
}

std::string CupSimulator::getTeamGroupName(const World& world, int team, const CupStatusVO* cup) {
    const int g = getTeamGroup(world, team, cup);
    // The range check also turns the -1 of a team without a group into an empty name.
    return g >= 0 && g < static_cast<int>(teamGroupNames.size()) ? teamGroupNames[static_cast<size_t>(g)]
                                                                 : std::string();
}

// The order comes from the entrants, not from the draw. The group pairings pick members by
// position, so reordering teamsStatus would change who meets whom and who is at home. The pointers
// lead into the cup and last only as long as its entrant list is unchanged.
std::vector<const TeamStatusVO*> CupSimulator::getTeamsOfGroup(const World& world, int group, const CupStatusVO* cup) {
    std::vector<const TeamStatusVO*> out;
    CupVOPtr conf = cup ? cup->info(world) : nullptr;
    if (!conf) return out;
    const std::vector<KnokoutTeam>& draw = drawList(*cup, *conf);
    for (const TeamStatusVO& s : cup->teamsStatus)
        if (std::any_of(draw.begin(), draw.end(),
                        [&](const KnokoutTeam& k) { return k.team == s.id && k.group == group; }))
            out.push_back(&s);
    return out;
}

std::vector<KnokoutTeam>* CupSimulator::roundList(int round, CupStatusVO& cup, const CupVO& conf) {
    return listOfRound(round, cup, conf);
}

// The reference leads into the cup itself, so a caller that changes the round lists must copy it
// first.
const std::vector<KnokoutTeam>& CupSimulator::getTeamsInRound(const World& world, int round, const CupStatusVO* cup) {
    CupVOPtr conf = cup ? cup->info(world) : nullptr;
    const std::vector<KnokoutTeam>* list = conf ? listOfRound(round, *cup, *conf) : nullptr;
    return list ? *list : kNoTeams;
}

// In a two-legged cup odd rounds are first legs: after six group rounds, 7 is a first leg and 8
// its return. The last round is a single match and counts as a first leg, as does every knockout
// round of a cup without return matches.
bool CupSimulator::isFirstRoundInKnouts(const World& world, int round, const CupStatusVO* cup) {
    CupVOPtr conf = cup ? cup->info(world) : nullptr;
    if (!conf || round <= conf->totalRoundsInGroupStage()) return false;
    if (conf->homeAwayRound && round < conf->totalRounds()) return round % 2 == 1;
    return true;
}

// Repeats the group-stage test because the first-leg check is false for group rounds too; negating
// it alone would make them second legs.
bool CupSimulator::isSecondRoundInKnouts(const World& world, int round, const CupStatusVO* cup) {
    CupVOPtr conf = cup ? cup->info(world) : nullptr;
    return conf && round > conf->totalRoundsInGroupStage() && !isFirstRoundInKnouts(world, round, cup);
}

// Position k holds the league round of cup round k + 1, so rounds 4, 9, 15 map 9 to 2. If a league
// round is listed twice, the later cup round wins.
std::map<int, int> CupSimulator::getLeagueToCupRounds(const CupVO& cupVO) {
    std::map<int, int> out;
    for (size_t k = 0; k < cupVO.roundsArr.size(); ++k) out[cupVO.roundsArr[k]] = static_cast<int>(k) + 1;
    return out;
}

// Scans to the end without stopping, so a repeated league round gives the same answer as the map
// above. 0 means no cup round falls on it.
int CupSimulator::getCupRoundByLeagueRound(int leagueRound, const CupVO& cup) {
    int found = 0;
    for (size_t k = 0; k < cup.roundsArr.size(); ++k)
        if (cup.roundsArr[k] == leagueRound) found = static_cast<int>(k) + 1;
    return found;
}

// The reverse lookup: with league rounds 4, 9, 15, cup round 2 gives 9. Cup rounds outside the
// list give 0.
int CupSimulator::getLeagueRoundByCupRound(int cupRound, const CupVO& cup) {
    if (cupRound < 1 || cupRound > static_cast<int>(cup.roundsArr.size())) return 0;
    return cup.roundsArr[static_cast<size_t>(cupRound - 1)];
}

bool CupSimulator::isRoundDue(const World& world, const CupStatusVO& cup, int leagueRound) {
    CupVOPtr conf = cup.info(world);
    if (!conf) return false;
    const int r = getCupRoundByLeagueRound(leagueRound, *conf);
    // Only the cup's current round can be due; a date of an earlier or later cup round does not
    // count. The test against 0 keeps a league round without a cup date from matching.
    return r != 0 && r == cup.round;
}

// Takes the first cup in list order with a match for the user's side, which need not be the one
// with the earliest date.
int CupSimulator::getMyNextCupsLeagueRound(const World& world, const LeagueStatusVO& career) {
    for (const CupStatusVO& cup : career.cupStatus) {
        CupVOPtr conf = cup.info(world);
        if (!conf) continue;
        const int side = getMyTeamByCup(world, cup, career);
        // The round after covers a finalist who sits out the third-place match. A side of 0 finds
        // no fixture, so a national cup is passed over without a national team.
        for (int r : {cup.round, cup.round + 1})
            if (CupEncounterUtil::getEncounterVO(world, side, r, cup)) return getLeagueRoundByCupRound(r, *conf);
    }
    return 0;
}
