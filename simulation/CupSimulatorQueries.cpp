// What the screens, mails, history and the round skipper ask of the season's cups.

#include "core/LM.h"
#include "core/data/TeamsConfigProxy.h"
#include "simulation/CupEncounterUtil.h"
#include "simulation/CupSimulator.h"
#include "simulation/StatisticsUtil.h"

#include <algorithm>

namespace {

// Answers questions about the season's cups by reading the career's cup records: who takes part,
// who is still in, what the results were, who leads the scorers and how far a team got. Most
// queries first look up the cup and its configuration and give an empty answer when either is
// absent. Scorer and assist tables share one row builder, and the top and place queries sort its
// result. Champion and placing both rest on the knockout lists and the tie rule with a forced
// winner. Nothing here changes the career, though some lookups hand out pointers into it.
bool listed(const std::vector<KnokoutTeam>& list, int team) {
    return std::any_of(list.begin(), list.end(), [team](const KnokoutTeam& k) { return k.team == team; });
}

/** The table rows of a cup: every entrant's named players with a count above 0, then the user's row. */
template <class Row>
std::vector<Row> cupTableRows(const World& world, const LeagueStatusVO& career, int cupID,
                              std::vector<int> TeamStatusVO::*counts, std::vector<std::string> TeamVO::*names,
                              int (CupStatusVO::*mine)() const, int Row::*field) {
    // The member pointers choose between goals and assists, so both tables follow the same row
    // rules. The rows come out unsorted, entrant by entrant.
    std::vector<Row> out;
    const CupStatusVO* cup = CupSimulator::getCupStatusVO(cupID, career);
    if (!cup || !cup->info(world)) return out;
    for (const TeamStatusVO& s : cup->teamsStatus) {
        TeamVOPtr team = world.teams.getTeamVOByID(s.id, &career);
        // An entrant whose team is not found adds no rows, but the other entrants still count.
        if (!team) continue;
        const std::vector<int>& n = s.*counts;
        const std::vector<std::string>& who = (*team).*names;
        // Counts and names are paired by index, up to the shorter list. Counts {2, 0, 1} with two
        // names give a single row: the first player with 2. The second has no goals and the third
        // no name.
        for (size_t i = 0; i < n.size() && i < who.size(); ++i) {
            if (n[i] <= 0) continue;
            Row row;
            row.name = who[i];
            row.team = s.id;
            row.*field = n[i];
            out.push_back(std::move(row));
        }
    }
    // The side depends on the cup, national team or club, so the user's row carries the team he
    // plays for in this competition.
    const int side = CupSimulator::getMyTeamByCup(world, *cup, career);
    const int own = (cup->*mine)();
    if (CupSimulator::entrantOf(side, *cup) && own > 0) {
        Row row;
        row.name = career.myPlayerName;
        row.team = side;
        row.*field = own;
        row.isPlayer = true;
        out.push_back(std::move(row));
    }
    return out;
}

}  // namespace

bool CupSimulator::isTeamJoinedCup(int team, const CupStatusVO* cup) {
    return cup && entrantOf(team, *cup);
}

std::vector<const CupStatusVO*> CupSimulator::getAllJoinedCups(const LeagueStatusVO& career, int team) {
    std::vector<const CupStatusVO*> out;
    // The pointers refer to elements of the career's own list, so they hold only until that list
    // is rebuilt or resized.
    for (const CupStatusVO& c : career.cupStatus)
        if (entrantOf(team, c)) out.push_back(&c);
    return out;
}

std::vector<const CupStatusVO*> CupSimulator::getCupsOfTeam(const LeagueStatusVO& career, int team) {
    return getAllJoinedCups(career, team);
}

CupStatusVO* CupSimulator::getCupOfTeam(LeagueStatusVO& career, int cupID, int team) {
    CupStatusVO* cup = getCupStatusVO(cupID, career);
    return cup && entrantOf(team, *cup) ? cup : nullptr;
}

CupStatusVO* CupSimulator::myCupStatus(LeagueStatusVO& career, int cupID) {
    CupStatusVO* cup = getCupStatusVO(cupID, career);
    if (!cup) return nullptr;
    // A national team of 0 means none, and is tested first so that 0 is never looked up as an
    // entrant.
    return entrantOf(career.myTeam, *cup) || (career.myNationalTeam != 0 && entrantOf(career.myNationalTeam, *cup))
               ? cup
               : nullptr;
}

const TeamStatusVO* CupSimulator::myTeamStatus(const LeagueStatusVO& career, int cupID) {
    const CupStatusVO* cup = getCupStatusVO(cupID, career);
    if (!cup) return nullptr;
    // A single pass in entry order: if both the club and the national team are entrants, the one
    // entered first is returned.
    for (const TeamStatusVO& s : cup->teamsStatus)
        if (s.id == career.myTeam || (career.myNationalTeam != 0 && s.id == career.myNationalTeam)) return &s;
    return nullptr;
}

TeamStatusVO* CupSimulator::myTeamStatus(LeagueStatusVO& career, int cupID) {
    // Casting const away is sound because the career came in as non-const. Sharing the const
    // search keeps both overloads returning the same record.
    return const_cast<TeamStatusVO*>(myTeamStatus(static_cast<const LeagueStatusVO&>(career), cupID));
}

bool CupSimulator::isAllCupEnd(const World& world, const LeagueStatusVO& career) {
    for (const CupStatusVO& cup : career.cupStatus) {
        CupVOPtr conf = cup.info(world);
        // The last league round itself still counts as open: with a last round of 30, the cup is
        // open at career round 30 and closed at 31. A cup without a configuration never keeps the
        // season open.
        if (conf && !cup.isCupEnd(world) && career.round <= conf->maxLeagueRound()) return false;
    }
    return true;
}

bool CupSimulator::isAllMyCupEnd(const World& world, const LeagueStatusVO& career) {
    // The user's side is worked out anew for each cup, as it may be his club in one and his
    // national team in the next.
    for (const CupStatusVO& cup : career.cupStatus)
        if (!cup.isCupEnd(world) && CupEncounterUtil::getNextEncounter(world, getMyTeamByCup(world, cup, career), cup))
            return false;
    return true;
}

bool CupSimulator::isCupEndForTeam(const World& world, const LeagueStatusVO& career, int team, int cupID) {
    const CupStatusVO* cup = getCupStatusVO(cupID, career);
    return !cup || cup->isCupEnd(world) || !CupEncounterUtil::getNextEncounter(world, team, *cup);
}

bool CupSimulator::isTeamOutInCup(const World& world, int team, const CupStatusVO* cup) {
    return !cup || !CupEncounterUtil::getNextEncounter(world, team, *cup);
}

std::vector<MatchResult> CupSimulator::getMatchResults(const World& world, int round, const CupStatusVO* cup) {
    std::vector<MatchResult> out;
    CupVOPtr conf = cup ? cup->info(world) : nullptr;
    if (!conf || round < 1) return out;
    // Every team plays every round until it is out, except that the finalists sit out the third-place
    // match: so a round's record is a team's round-th, the final's the (T - 1)-th.
    const int t = conf->totalRounds();
    // In a cup of 8 rounds with a third-place match, a finalist skips round 7, so his final is his
    // 7th record and k is 7. The third-place pair also look at their 7th record in round 7.
    const size_t k = static_cast<size_t>(conf->have3rdMatch && round == t ? t - 1 : round);
    for (const KnokoutTeam& entry : getTeamsInRound(world, round, cup)) {
        const TeamStatusVO* s = entrantOf(entry.team, *cup);
        // Too few records means the team has not played this round yet, so it adds nothing. This
        // also keeps the index below in range.
        if (!s || s->simpleRoundRecords.size() < k) continue;
        const SimpleRoundRecords& r = s->simpleRoundRecords[k - 1];
        // Both sides hold a record of the same match. Taking the home one alone lists each match
        // once, with the home side as team1.
        if (!r.isHome) continue;
        MatchResult m;
        m.team1 = r.myTeam;
        m.team2 = r.opponentTeam;
        m.team1Goals = r.myTeamGoals;
        m.team2Goals = r.opponentGoals;
        m.group = entry.group;
        out.push_back(std::move(m));
    }
    return out;
}

std::optional<MatchResult> CupSimulator::getKnokoutResult(int round, int team1, int team2, const CupStatusVO* cup) {
    const TeamStatusVO* s = cup ? entrantOf(team1, *cup) : nullptr;
    if (!s) return std::nullopt;
    // The search goes by the stored round number, not by position, so a round the team sat out
    // does not shift the result.
    for (const SimpleRoundRecords& r : s->simpleRoundRecords)
        if (r.round == round && r.opponentTeam == team2) {
            MatchResult m;
            // team1 is the side asked about, whether it played at home or away, so swapping the
            // arguments swaps the goals too.
            m.team1 = team1;
            m.team2 = team2;
            m.team1Goals = r.myTeamGoals;
            m.team2Goals = r.opponentGoals;
            return m;
        }
    return std::nullopt;
}

std::vector<PlayerScoreVO> CupSimulator::getTopScores(const World& world, const LeagueStatusVO& career, int cupID,
                                                      bool sort) {
    auto out = cupTableRows<PlayerScoreVO>(world, career, cupID, &TeamStatusVO::aiPlayerGoals, &TeamVO::attackPlayers,
                                           &CupStatusVO::playerGoals, &PlayerScoreVO::goals);
    if (sort) StatisticsUtil::sortPlayerByGoals(career, out);
    return out;
}

std::vector<PlayerAssitVO> CupSimulator::getTopAssisters(const World& world, const LeagueStatusVO& career, int cupID,
                                                         bool sort) {
    auto out = cupTableRows<PlayerAssitVO>(world, career, cupID, &TeamStatusVO::aiPlayerAssits, &TeamVO::middlePlayers,
                                           &CupStatusVO::playerAssists, &PlayerAssitVO::assits);
    if (sort) StatisticsUtil::sortPlayerByAssits(career, out);
    return out;
}

bool CupSimulator::isTopScorer(const World& world, const LeagueStatusVO& career, int cupID) {
    const std::vector<PlayerScoreVO> rows = getTopScores(world, career, cupID, true);
    // The rows must be sorted for this, since the unsorted table puts the user last.
    return !rows.empty() && rows.front().isPlayer;
}

bool CupSimulator::isTopAssister(const World& world, const LeagueStatusVO& career, int cupID) {
    const std::vector<PlayerAssitVO> rows = getTopAssisters(world, career, cupID, true);
    return !rows.empty() && rows.front().isPlayer;
}

int CupSimulator::scorerOrder(const World& world, const LeagueStatusVO& career, int cupID, int team) {
    // The team only decides whether there is a place to report. The place itself is the user's in
    // the table of the whole cup, not among that team's players.
    if (!isTeamJoinedCup(team, getCupStatusVO(cupID, career))) return 0;
    return StatisticsUtil::placeOfPlayer(getTopScores(world, career, cupID, true));
}

int CupSimulator::assistOrder(const World& world, const LeagueStatusVO& career, int cupID, int team) {
    if (!isTeamJoinedCup(team, getCupStatusVO(cupID, career))) return 0;
    return StatisticsUtil::placeOfPlayer(getTopAssisters(world, career, cupID, true));
}

int CupSimulator::getCupChampion(const World& world, const CupStatusVO* cup) {
    CupVOPtr conf = cup ? cup->info(world) : nullptr;
    // The size check protects the two index reads below.
    if (!conf || !cup->isCupEnd(world) || cup->knokoutTeams1.size() < 2) return 0;
    const int a = cup->knokoutTeams1[0].team, b = cup->knokoutTeams1[1].team;
    // With a forced winner a level final goes to the lower id, so anything other than -1 means the
    // second team won.
    return getKnockoutResultOf2Teams(world, a, b, conf->totalRounds(), cup, true) == -1 ? a : b;
}

int CupSimulator::getOrder(const World& world, int myTeam, const CupStatusVO* cup) {
    CupVOPtr conf = cup ? cup->info(world) : nullptr;
    if (!conf || !entrantOf(myTeam, *cup)) return 0;
    const int t = conf->totalRounds();
    // The winner of a pair decided in round r: the team when it wins against the other, the lower id
    // while the match is not played.
    auto winsPair = [&](const std::vector<KnokoutTeam>& pair, int r) {
        // The opponent is the first entry that is not the team itself. A list without one leaves
        // the team as winner.
        for (const KnokoutTeam& k : pair)
            if (k.team != myTeam) return getKnockoutResultOf2Teams(world, myTeam, k.team, r, cup, true) == -1;
        return true;
    };
    // The lists are tried from the latest stage back, because a team stays in the lists of earlier
    // stages: a finalist is also among the last four and would otherwise be placed 4.
    if (listed(cup->knokoutTeams1, myTeam)) return winsPair(cup->knokoutTeams1, t) ? 1 : 2;
    if (listed(cup->knokoutTeams2, myTeam)) return winsPair(cup->knokoutTeams2, t - 1) ? 3 : 4;
    if (listed(cup->knokoutTeams4, myTeam)) return 4;
    if (listed(cup->knokoutTeams8, myTeam)) return 8;
    if (listed(cup->knokoutTeams16, myTeam)) return 16;
    // Reached by an entrant in none of the knockout lists above, such as one that went out in the
    // groups of a 32-team cup.
    return 32;
}

std::string CupSimulator::getOrderName(int order) {
    switch (order) {
        case 1:
            return LM::getText("champion");
        case 2:
            return LM::getText("runnerup");
        case 3:
            return LM::getText("third");
        case 4:
            return LM::getText("the4");
        case 8:
            return LM::getText("the8");
        case 16:
            return LM::getText("the16");
        default:
            return LM::getText("the32");
    }
}

std::string CupSimulator::getRoundName(const World& world, const CupStatusVO* cup, int round, bool ignoreRound) {
    CupVOPtr conf = cup ? cup->info(world) : nullptr;
    if (!conf) return {};
    const int g = conf->totalRoundsInGroupStage();
    // Group rounds are handled first, so every case below can assume a knockout round.
    if (round <= g) return LM::getText("groupStage") + " " + LM::getText("round_", {std::to_string(round)});
    // Smaller cups start their knockout stage with the last eight, counted from the end of the
    // groups. With 3 group rounds, rounds 4 and 5 are the first two stages. Round 6 is then the
    // third-place match if the cup has one, otherwise the final.
    if (conf->maxTeams != 32) {
        if (round == g + 1) return LM::getText("round8_4");
        if (round == g + 2) return LM::getText("round4_2");
        if (conf->have3rdMatch && round == g + 3) return LM::getText("cup_half_final");
        return LM::getText("cup_final");
    }
    // The fixed round numbers here rely on 3 group rounds, with the knockout stage opening in
    // round 4.
    if (!conf->homeAwayRound) {
        if (round == 4) return LM::getText("round16_8");
        if (round == 5) return LM::getText("round8_4");
        if (round == 6) return LM::getText("round4_2");
        if (round == 7) return LM::getText("cup_half_final");
        return LM::getText("cup_final");
    }
    // Two-legged cups of 32 count on 6 group rounds, then two rounds per stage: 7 and 8, 9 and 10,
    // 11 and 12. Both legs share one name here, and round 13 is the single final.
    if (ignoreRound) {
        if (round <= 8) return LM::getText("round16_8");
        if (round <= 10) return LM::getText("round8_4");
        if (round <= 12) return LM::getText("round4_2");
        return LM::getText("cup_final");
    }
    // Odd rounds are first legs and even rounds second legs, matching the rule that tells the legs
    // apart.
    switch (round) {
        case 7:
            return LM::getText("round16_8_1");
        case 8:
            return LM::getText("round16_8_2");
        case 9:
            return LM::getText("round8_4_1");
        case 10:
            return LM::getText("round8_4_2");
        case 11:
            return LM::getText("round4_2_1");
        case 12:
            return LM::getText("round4_2_2");
        default:
            return LM::getText("cup_final");
    }
}
