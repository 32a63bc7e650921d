// The cup queries of CupSimulator: entrants, whether a cup is over for a side, the champion, placings
// and the cup's scorer and assist tables, all read from the season's cupStatus as it stands.

#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/data/CupConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "simulation/CupSimulator.h"
#include "simulation/StatisticsUtil.h"

#include <algorithm>

namespace {

/** The cup has ended: its round is past its last round. A cup the configuration lacks counts as ended. */
bool isOver(const CupStatusVO& cup) {
    CupVOPtr conf = CupConfProxy::instance().getCupVO(cup.cupID);
    // cup.round is the round still to be played: with 7 rounds in all, a cup at round 7 is open
    // and one at round 8 is over. The null test comes first because the comparison reads conf.
    return !conf || cup.round > conf->totalRounds();
}

// The result points into cup.teamsStatus, so it is good only while the cup lives and that list is
// unchanged.
const TeamStatusVO* entrantOf(int team, const CupStatusVO& cup) {
    for (const TeamStatusVO& t : cup.teamsStatus)
        if (t.id == team) return &t;
    return nullptr;
}

bool inList(int team, const std::vector<KnokoutTeam>& list) {
    return std::any_of(list.begin(), list.end(), [team](const KnokoutTeam& k) { return k.team == team; });
}

/** The winner of a one-match tie between a and b, read from their last meeting: more goals (shoot-out
 *  goals added), then on a level score with goals the visitor, then the lower id (also while the match
 *  has not been played). */
int winnerOf(int a, int b, const CupStatusVO& cup) {
    const int lower = std::min(a, b);
    const TeamStatusVO* ta = entrantOf(a, cup);
    if (!ta) return lower;
    const SimpleRoundRecords* last = nullptr;
    // No stop at the first hit: two teams may have met before, and the last record in the list is
    // the one that counts. This relies on records being appended in playing order.
    for (const SimpleRoundRecords& r : ta->simpleRoundRecords)
        if (r.opponentTeam == b) last = &r;
    if (!last) return lower;
    // A 1-1 match won 4-3 in the shoot-out compares as 5 against 4, so the shoot-out settles it
    // here.
    const int ga = last->myTeamGoals + last->myPenGoals, gb = last->opponentGoals + last->opponentPenGoals;
    if (ga != gb) return ga > gb ? a : b;
    // The totals are equal here. After a 1-1 with a at home, b is the visitor and wins; a 0-0 has
    // no away goals to go by and falls through to the lower id.
    if (last->myTeamGoals > 0) return last->isHome ? b : a;
    return lower;
}

}  // namespace

std::vector<const CupStatusVO*> CupSimulator::getCupsOfTeam(int team) {
    std::vector<const CupStatusVO*> out;
    const auto& vo = CookieForLeague::currentLeagueData();
    if (!vo || team == 0) return out;
    // The pointers lead into the career's own cupStatus, so they must not be kept across a change
    // of that list such as a new season's set-up.
    for (const CupStatusVO& c : vo->cupStatus)
        if (isTeamJoinedCup(team, c)) out.push_back(&c);
    return out;
}

bool CupSimulator::isTeamJoinedCup(int team, const CupStatusVO& cup) {
    return entrantOf(team, cup) != nullptr;
}

bool CupSimulator::isCupEndForTeam(int team, int cupID) {
    const CupStatusVO* cup = getCupStatusVO(cupID);
    // The order matters: the null test guards both dereferences after it.
    return !cup || isOver(*cup) || !isTeamJoinedCup(team, *cup);
}

bool CupSimulator::isAllMyCupEnd() {
    const auto& vo = CookieForLeague::currentLeagueData();
    if (!vo) return true;
    // The side is looked up for each cup, since it is the national team in one cup and the club in
    // another. One cup still open for its side settles the answer; a season without cups gives
    // true.
    for (const CupStatusVO& c : vo->cupStatus)
        if (!isCupEndForTeam(getMyTeamByCup(&c), c.cupID)) return false;
    return true;
}

int CupSimulator::getCupChampion(const CupStatusVO& cup) {
    // isOver has to come first, because winnerOf names a team even for a final that has not been
    // played.
    if (!isOver(cup) || cup.knokoutTeams1.size() < 2) return 0;
    return winnerOf(cup.knokoutTeams1[0].team, cup.knokoutTeams1[1].team, cup);
}

int CupSimulator::getOrder(int team, const CupStatusVO& cup) {
    if (!isTeamJoinedCup(team, cup)) return 0;
    // Also vouches for two entries in the list, which otherOf needs before it indexes them; call
    // otherOf only after pairOf returned true.
    auto pairOf = [team](const std::vector<KnokoutTeam>& list) {
        return list.size() >= 2 && (list[0].team == team || list[1].team == team);
    };
    auto otherOf = [team](const std::vector<KnokoutTeam>& list) {
        return list[0].team == team ? list[1].team : list[0].team;
    };
    // The lists are tried from the final outwards, so a team that stands in several gets its best
    // placing. A finalist is therefore never placed by the semi-final list.
    if (pairOf(cup.knokoutTeams1)) return winnerOf(team, otherOf(cup.knokoutTeams1), cup) == team ? 1 : 2;
    if (pairOf(cup.knokoutTeams2)) return winnerOf(team, otherOf(cup.knokoutTeams2), cup) == team ? 3 : 4;
    // Reached by a semi-finalist in neither pair, as in a cup without a third-place match: both
    // losing semi-finalists are then placed 4.
    if (inList(team, cup.knokoutTeams4)) return 4;
    if (inList(team, cup.knokoutTeams8)) return 8;
    if (inList(team, cup.knokoutTeams16)) return 16;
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
        // Any other number, 0 included, gets the text of place 32.
        default:
            return LM::getText("the32");
    }
}

std::vector<PlayerScoreVO> CupSimulator::getTopScores(int cupID, bool sort) {
    std::vector<PlayerScoreVO> rows;
    const CupStatusVO* cup = getCupStatusVO(cupID);
    const auto& vo = CookieForLeague::currentLeagueData();
    if (!cup || !vo) return rows;
    for (const TeamStatusVO& t : cup->teamsStatus) {
        TeamVOPtr team = TeamsConfigProxy::instance().getTeamVOByID(t.id);
        if (!team) continue;
        // Goals are matched to names by index, so the shorter list sets the limit: 4 counters and
        // 3 named attackers give 3 rows at most.
        const size_t n = std::min(t.aiPlayerGoals.size(), team->attackPlayers.size());
        for (size_t i = 0; i < n; ++i)
            if (t.aiPlayerGoals[i] > 0) rows.push_back({team->attackPlayers[i], t.id, t.aiPlayerGoals[i], false});
    }
    // The user is not among the configured names; his goals are kept on the cup and make a row of
    // their own, the one flagged true.
    const int side = getMyTeamByCup(cup);
    if (isTeamJoinedCup(side, *cup) && cup->playerGoals() > 0)
        rows.push_back({vo->myPlayerName, side, cup->playerGoals(), true});
    if (sort) StatisticsUtil::sortPlayerByGoals(rows);
    return rows;
}

std::vector<PlayerAssitVO> CupSimulator::getTopAssisters(int cupID, bool sort) {
    std::vector<PlayerAssitVO> rows;
    const CupStatusVO* cup = getCupStatusVO(cupID);
    const auto& vo = CookieForLeague::currentLeagueData();
    if (!cup || !vo) return rows;
    auto row = [](const std::string& name, int team, int assists, bool isPlayer) {
        PlayerAssitVO r;
        r.name = name;
        r.team = team;
        r.assits = assists;
        r.isPlayer = isPlayer;
        return r;
    };
    for (const TeamStatusVO& t : cup->teamsStatus) {
        TeamVOPtr team = TeamsConfigProxy::instance().getTeamVOByID(t.id);
        if (!team) continue;
        // The same pairing by index as in getTopScores, here with the midfielders.
        const size_t n = std::min(t.aiPlayerAssits.size(), team->middlePlayers.size());
        for (size_t i = 0; i < n; ++i)
            if (t.aiPlayerAssits[i] > 0) rows.push_back(row(team->middlePlayers[i], t.id, t.aiPlayerAssits[i], false));
    }
    const int side = getMyTeamByCup(cup);
    if (isTeamJoinedCup(side, *cup) && cup->playerAssists() > 0)
        rows.push_back(row(vo->myPlayerName, side, cup->playerAssists(), true));
    if (sort) StatisticsUtil::sortPlayerByAssits(rows);
    return rows;
}

int CupSimulator::scorerOrder(int cupID, int team) {
    const CupStatusVO* cup = getCupStatusVO(cupID);
    if (!cup || !isTeamJoinedCup(team, *cup)) return 0;
    // The table must be asked for sorted, as the place is a position in it. team only decides
    // whether there is an answer; the place is that of the user's row.
    return StatisticsUtil::placeOfPlayer(getTopScores(cupID, true));
}

int CupSimulator::assistOrder(int cupID, int team) {
    const CupStatusVO* cup = getCupStatusVO(cupID);
    if (!cup || !isTeamJoinedCup(team, *cup)) return 0;
    return StatisticsUtil::placeOfPlayer(getTopAssisters(cupID, true));
}
