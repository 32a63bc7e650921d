/*
 * Derives a season's figures from its stored round records. The small getters pass a field or a
 * test to the templates sumOf and longestRun, and the ratios are built from those sums, so each
 * call walks the records again and nothing is cached. The honours first ask isLeagueDone, which
 * compares the number of records with the rounds of the season's league. Only isBestPlayerOfYear
 * also looks at a live career, and only when that career is still playing this season.
 */
#include "career/HistoryParser.h"

#include "core/career/LeagueStatusVO.h"
#include "core/data/LeagueConfProxy.h"
#include "simulation/CupSimulator.h"

#include <algorithm>
#include <limits>

namespace {

template <class F>
int sumOf(const std::vector<RoundRecords>& records, F field) {
    // The field function may return a number or a 0/1 flag, so the same loop adds up goals and
    // counts matches such as hat-tricks.
    int n = 0;
    for (const RoundRecords& r : records) n += field(r);
    return n;
}

/** a / (a + b) in single precision; 0 when both are 0. */
float share(int a, int b) {
    // The second number is the failures, not the total: 6 goals and 2 misses give 0.75.
    return a + b == 0 ? 0.0f : static_cast<float>(a) / static_cast<float>(a + b);
}

/** The longest run of records that pass the test, the last run included. */
template <class F>
int longestRun(const std::vector<RoundRecords>& records, F test) {
    int run = 0, best = 0;
    for (const RoundRecords& r : records) {
        run = test(r) ? run + 1 : 0;
        // The best is updated at each record, not when a run breaks, so a run still open at the
        // season's end counts. Win, win, loss, win gives 2.
        best = std::max(best, run);
    }
    return best;
}

}  // namespace

int HistoryParser::playerGoals() const {
    return sumOf(vo.roundRecords, [](const RoundRecords& r) { return r.playerGoals; });
}
int HistoryParser::playerMiss() const {
    return sumOf(vo.roundRecords, [](const RoundRecords& r) { return r.playerMiss; });
}
int HistoryParser::playerAssist() const {
    return sumOf(vo.roundRecords, [](const RoundRecords& r) { return r.assist; });
}
int HistoryParser::playerFreeKickGoals() const {
    return sumOf(vo.roundRecords, [](const RoundRecords& r) { return r.freeKickGoal; });
}
int HistoryParser::playerFreeKickMiss() const {
    return sumOf(vo.roundRecords, [](const RoundRecords& r) { return r.freeKickMiss; });
}
int HistoryParser::sucessPasses() const {
    return sumOf(vo.roundRecords, [](const RoundRecords& r) { return r.passSucess; });
}
int HistoryParser::failPasses() const {
    return sumOf(vo.roundRecords, [](const RoundRecords& r) { return r.passFail; });
}
int HistoryParser::sucessDribbles() const {
    return sumOf(vo.roundRecords, [](const RoundRecords& r) { return r.dribbleSuccess; });
}
int HistoryParser::failDribbles() const {
    return sumOf(vo.roundRecords, [](const RoundRecords& r) { return r.dribbleFail; });
}
int HistoryParser::starManNum() const {
    return sumOf(vo.roundRecords, [](const RoundRecords& r) { return r.isStarMan ? 1 : 0; });
}
int HistoryParser::myTeamGoals() const {
    return sumOf(vo.roundRecords, [](const RoundRecords& r) { return r.myTeamGoals; });
}
int HistoryParser::myTeamLoseGoals() const {
    return sumOf(vo.roundRecords, [](const RoundRecords& r) { return r.opponentGoals; });
}
int HistoryParser::hatTrickNum() const {
    return sumOf(vo.roundRecords, [](const RoundRecords& r) { return r.playerGoals >= 3 ? 1 : 0; });
}

float HistoryParser::playerAccurate() const {
    return share(playerGoals(), playerMiss());
}
float HistoryParser::passSucessRatio() const {
    return share(sucessPasses(), failPasses());
}
float HistoryParser::dribbleSucessRatio() const {
    return share(sucessDribbles(), failDribbles());
}
float HistoryParser::playerFreeAccuracy() const {
    const int goals = playerFreeKickGoals(), taken = goals + playerFreeKickMiss();
    // Unlike share, this keeps "none taken" apart from "none scored": 0 of 4 gives 0, 0 of 0 gives
    // NaN. Comparisons such as >= are false for NaN, so test for it before showing or converting
    // the value.
    return taken == 0 ? std::numeric_limits<float>::quiet_NaN() : static_cast<float>(goals) / static_cast<float>(taken);
}
float HistoryParser::avergyGoals() const {
    // An empty season is caught first because 0 / 0 would give NaN. Nine goals in 12 matches give
    // 0.75.
    return vo.roundRecords.empty() ? 0.0f
                                   : static_cast<float>(playerGoals()) / static_cast<float>(vo.roundRecords.size());
}
float HistoryParser::avergyAssists() const {
    return vo.roundRecords.empty() ? 0.0f
                                   : static_cast<float>(playerAssist()) / static_cast<float>(vo.roundRecords.size());
}

int HistoryParser::mostGolas() const {
    int most = 0;
    for (const RoundRecords& r : vo.roundRecords) most = std::max(most, r.playerGoals);
    return most;
}

const RoundRecords* HistoryParser::biggestWin() const {
    const RoundRecords* best = nullptr;
    for (const RoundRecords& r : vo.roundRecords) {
        const int margin = r.myTeamGoals - r.opponentGoals;
        // Draws and defeats fail the first test, and the strict comparison keeps the earlier of
        // equal margins: 2-0 stays ahead of a later 3-1, but 4-1 replaces it. The pointer refers
        // into this parser's own season and is valid only while the parser lives.
        if (margin > 0 && (!best || margin > best->myTeamGoals - best->opponentGoals)) best = &r;
    }
    return best;
}

const RoundRecords* HistoryParser::biggestLose() const {
    const RoundRecords* worst = nullptr;
    for (const RoundRecords& r : vo.roundRecords) {
        const int margin = r.opponentGoals - r.myTeamGoals;
        // The mirror of biggestWin with the margin turned round, and the same limit on the
        // pointer's lifetime.
        if (margin > 0 && (!worst || margin > worst->opponentGoals - worst->myTeamGoals)) worst = &r;
    }
    return worst;
}

int HistoryParser::consecutiveWin() const {
    return longestRun(vo.roundRecords, [](const RoundRecords& r) { return r.points == 3; });
}
int HistoryParser::consecutiveDrawOrWin() const {
    // Only a defeat breaks this run: win, draw, win, loss gives 3 here but 1 in consecutiveWin.
    return longestRun(vo.roundRecords, [](const RoundRecords& r) { return r.points > 0; });
}
int HistoryParser::consecutiveGoal() const {
    return longestRun(vo.roundRecords, [](const RoundRecords& r) { return r.playerGoals > 0; });
}
int HistoryParser::consecutiveAssist() const {
    return longestRun(vo.roundRecords, [](const RoundRecords& r) { return r.assist > 0; });
}

int HistoryParser::totalRounds() const {
    LeagueVOPtr league = world_.leagues.getLeagueVOByIndex(vo.leagueIndex);
    return league ? league->totalRounds : 0;
}

bool HistoryParser::isLeagueDone() const {
    const int rounds = totalRounds();
    // Without the test for rounds above 0, an empty season in an unknown league would count as
    // done, since 0 >= 0.
    return rounds > 0 && static_cast<int>(vo.roundRecords.size()) >= rounds;
}

bool HistoryParser::isChampion() const {
    return isLeagueDone() && vo.teamOrder < 2;
}

bool HistoryParser::isTopScorer() const {
    return isLeagueDone() && vo.scorerOrder == 1;
}

bool HistoryParser::isFreeKicker() const {
    const int goals = playerFreeKickGoals(), taken = goals + playerFreeKickMiss();
    // The test for 5 goals comes before the division, so the number taken cannot be 0 there. Five
    // of 16 is 0.3125 and passes; 5 of 17 is about 0.294 and fails.
    return isLeagueDone() && goals >= 5 && static_cast<float>(goals) / static_cast<float>(taken) >= 0.3f;
}

bool HistoryParser::haveKeyGoal() const {
    // Does not ask for a finished league, so it can become true in the middle of a season.
    return std::any_of(vo.roundRecords.begin(), vo.roundRecords.end(),
                       [](const RoundRecords& r) { return r.keyGoals > 0; });
}

bool HistoryParser::isPerfectForward() const {
    // The goals are compared as a season total: over 38 rounds a hat-trick can make up for two
    // matches with only an assist. A match with neither still rules the honour out.
    return isLeagueDone() && playerGoals() >= totalRounds() &&
           std::all_of(vo.roundRecords.begin(), vo.roundRecords.end(),
                       [](const RoundRecords& r) { return r.playerGoals > 0 || r.assist > 0; });
}

bool HistoryParser::isBestPlayerOfYear(const LeagueStatusVO* career) const {
    if (!isLeagueDone() || vo.teamOrder != 1) return false;
    LeagueVOPtr league = world_.leagues.getLeagueVOByIndex(vo.leagueIndex);
    if (!league || league->difficulty != 3) return false;
    // Needed because all_of is true for an empty list, which would honour a season without a cup.
    if (vo.cupRecords.empty()) return false;
    if (!std::all_of(vo.cupRecords.begin(), vo.cupRecords.end(), [](const CupHistoryVO& c) { return c.order == 1; }))
        return false;
    // For a stored season the first half is already true, so the career is not consulted. The
    // pointer is read only after isRunningSeason has ruled out null.
    return !isRunningSeason(career) || CupSimulator::isAllMyCupEnd(world_, *career);
}

bool HistoryParser::isRunningSeason(const LeagueStatusVO* career) const {
    // Both numbers must match, as the season number alone could also fit another career.
    return career && career->careerID == vo.careerID && career->season == vo.season;
}
