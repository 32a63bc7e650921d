// Playing and closing a cup round, and the rules that decide its ties.

#include "engine/core/Log.h"

#include "simulation/CupEncounterUtil.h"
#include "simulation/CupSimulator.h"
#include "simulation/QuickSimulateMatchUtil.h"
#include "simulation/UpdateCupStatusCommand.h"

#include <algorithm>
#include <functional>

namespace {

/** A side's tie score from its records against the other in the given rounds: goals (shoot-out goals
 *  included) x 100 + the goals it scored away. */
int tieScore(const CupStatusVO& cup, int team, int other, const std::function<bool(int)>& inTie) {
    // An entrant the cup doesn't list scores 0, the same as one without a goal in the tie.
    const TeamStatusVO* s = CupSimulator::entrantOf(team, cup);
    if (!s) return 0;
    int goals = 0, away = 0;
    for (const SimpleRoundRecords& r : s->simpleRoundRecords) {
        if (r.opponentTeam != other || !inTie(r.round)) continue;
        goals += r.myTeamGoals + r.myPenGoals;
        if (!r.isHome) away += r.myTeamGoals;
    }
    // Away goals only break a tie on goals, as long as they stay below 100. After 2-1 at home and
    // 0-1 away a side has 200 and its opponent, with one goal away, 201, so the opponent is ahead.
    return goals * 100 + away;
}

/** -1 when score1 is higher, 1 when lower; level: the lower id with forceWin, else 0. */
int decide(int score1, int score2, int team1, int team2, bool forceWin) {
    // The sign is seen from team1: -1 means team1 is ahead. With forceWin two different ids never
    // give 0, so a tie that is level even on away goals still has exactly one winner.
    if (score1 != score2) return score1 > score2 ? -1 : 1;
    if (!forceWin) return 0;
    return team1 < team2 ? -1 : 1;
}

/** The other entry of the entry's tie in a knockout list, or null (a walkover). */
const KnokoutTeam* partnerOf(const KnokoutTeam& entry, const std::vector<KnokoutTeam>& list) {
    // The entry is told from its opponent by address, not by team id, so it must be an element of
    // this very list; an entry from a copy would find itself as its own partner.
    for (const KnokoutTeam& k : list)
        if (&k != &entry && k.group == entry.group) return &k;
    return nullptr;
}

/** The entry wins its tie after round r (an entry without an opponent goes through). */
bool winsTie(const World& world, const KnokoutTeam& entry, const std::vector<KnokoutTeam>& list, int r,
             const CupStatusVO& cup) {
    // Reads the scores from the entrants' records, so the matches of round r must have been
    // written to the cup before.
    const KnokoutTeam* other = partnerOf(entry, list);
    return !other || CupSimulator::getKnockoutResultOf2Teams(world, entry.team, other->team, r, &cup, true) == -1;
}

// The semi-final loop visits both entries of a tie and names the same winner and loser each time;
// the check on the team id keeps each of them in the list once.
void addOnce(std::vector<KnokoutTeam>& list, int team, int tie) {
    if (std::any_of(list.begin(), list.end(), [team](const KnokoutTeam& k) { return k.team == team; })) return;
    KnokoutTeam k;
    k.team = team;
    k.group = tie;
    list.push_back(k);
}

// A cup without a configuration counts as over, which is why handleEndOfRound may use conf without
// a test of its own once this has answered false.
bool isOver(const World& world, const CupStatusVO& cup) {
    CupVOPtr conf = cup.info(world);
    return !conf || conf->getTeamNumInRound(cup.round) <= 1;
}

}  // namespace

// Judges the cup's current round. The final and the third-place match need a winner on the day:
// with 7 rounds and a third-place match these are rounds 7 and 6. Other knockout matches may end
// level only in a home-and-away cup, where the tie is settled over both legs.
bool CupSimulator::canDrawInRound(const World& world, const CupStatusVO& cup) {
    CupVOPtr conf = cup.info(world);
    if (!conf) return true;
    const int r = cup.round, t = conf->totalRounds();
    if (r == t || (conf->have3rdMatch && r == t - 1)) return false;
    return r <= conf->totalRoundsInGroupStage() || conf->homeAwayRound;
}

void CupSimulator::handleMyResult(const World& world, const MatchResult* myMatchResult, CupStatusVO& cup,
                                  LeagueStatusVO& vo) {
    if (!myMatchResult) return;
    if (isOver(world, cup)) {
        eng::Log::warn(eng::cat("cup is end ", cup.round));
        return;
    }
    // Must run before handleEndOfRound: the result is filed under cup.round, and closing the round
    // reads the records to find who goes through.
    UpdateCupStatusCommand().excute(*myMatchResult, cup);
    cup.records.push_back(myMatchResult->roundRecordOf(getMyTeamByCup(world, cup, vo), cup.round));
}

void CupSimulator::handleRestTeamsResults(const World& world, int cupRound, int cupID, LeagueStatusVO& vo) {
    CupStatusVO* cup = getCupStatusVO(cupID, vo);
    if (!cup) {
        eng::Log::warn(eng::cat("no cup ", cupID, " in the season to play round ", cupRound, " of"));
        return;
    }
    const int side = getMyTeamByCup(world, *cup, vo);
    // The draw rule follows cup.round while the fixtures follow cupRound, so callers pass the
    // round the cup stands at.
    const bool canDraw = canDrawInRound(world, *cup);
    for (const EncounterVO& e : CupEncounterUtil::getEncounterList(world, cupRound, *cup)) {
        // The user's fixture is left out whether or not a result of his was handed in; his match
        // enters the cup through handleMyResult alone.
        if (e.team1 == side || e.team2 == side) continue;
        UpdateCupStatusCommand().excute(QuickSimulateMatchUtil::getResult(world, e.team1, e.team2, canDraw, true),
                                        *cup);
    }
}

RoundOutcome CupSimulator::handleEndOfRound(const World& world, CupStatusVO& cup, const LeagueStatusVO& career) {
    RoundOutcome outcome;
    outcome.occasion = RoundOutcome::Occasion::CUP_ROUND;
    // Taken before the round counter moves, so the outcome names the round that was closed and not
    // the next one.
    outcome.round = cup.round;
    outcome.cupID = cup.cupID;
    CupVOPtr conf = cup.info(world);
    if (isOver(world, cup)) {
        eng::Log::warn("cup have been end");
        return outcome;
    }
    const int r = cup.round, g = conf->totalRoundsInGroupStage(), t = conf->totalRounds();
    // The third-place match takes a round of its own before the final: of 7 rounds the semi-final
    // is round 5 with it and round 6 without.
    const int semiFinal = conf->have3rdMatch ? t - 2 : t - 1;
    if (r == g) {
        // The bracket: group i's first meets the second of group i + H (i - H in the second half).
        std::vector<KnokoutTeam>* next = roundList(r + 1, cup, *conf);
        // With 8 groups half is 4: the first of group 0 and the second of group 4 get tie 0, the
        // first of group 4 and the second of group 0 get tie 4. Two sides of one group thus start
        // in different ties.
        const int groups = conf->groupNumInGroupStage(), half = groups / 2;
        for (int group = 0; next && group < groups; ++group) {
            const std::vector<TeamStatusVO> table = getGroupStageTeams(world, group, &cup, true, career);
            // A group with one team sends only its first; the side that would have met the missing
            // second then has no partner and goes through as a walkover.
            if (!table.empty()) next->push_back({table[0].id, group, false});
            if (table.size() > 1) next->push_back({table[1].id, group < half ? group + half : group - half, false});
        }
    } else if (r == semiFinal) {
        const std::vector<KnokoutTeam> semis = *roundList(r, cup, *conf);
        for (const KnokoutTeam& entry : semis) {
            const KnokoutTeam* other = partnerOf(entry, semis);
            const bool wins = winsTie(world, entry, semis, r, cup);
            // An entry without an opponent always wins, so other is read here only when it exists.
            // Such a walkover also yields no loser for the third-place pair.
            addOnce(cup.knokoutTeams1, wins ? entry.team : other->team, 0);
            if (conf->have3rdMatch && other) addOnce(cup.knokoutTeams2, wins ? other->team : entry.team, 0);
        }
    } else if (r > g && (!conf->homeAwayRound || !isFirstRoundInKnouts(world, r, &cup)) &&
               !(conf->have3rdMatch && r == t - 1)) {
        // A deciding round: its winners go on, tie t to tie t / 2 (nothing is stored after the final).
        const std::vector<KnokoutTeam> current = *roundList(r, cup, *conf);
        // Exactly one entry of each pair passes winsTie, so no team is added twice. Winners of
        // ties 0 and 1 meet in tie 0 of the next round, those of ties 2 and 3 in tie 1.
        if (std::vector<KnokoutTeam>* next = roundList(r + 1, cup, *conf))
            for (const KnokoutTeam& entry : current)
                if (winsTie(world, entry, current, r, cup)) next->push_back({entry.team, entry.group / 2, false});
    }
    // Also reached by rounds that send nobody on, such as early group rounds and first legs. It
    // comes last because the steps above read the lists and records of the round being closed.
    ++cup.round;
    outcome.played = true;
    return outcome;
}

// Answers -1 when team1 is ahead and 1 when team2 is. Without a cup or its configuration it
// answers 0 even with forceWin.
int CupSimulator::getKnockoutResultOf2Teams(const World& world, int team1, int team2, int round, const CupStatusVO* cup,
                                            bool forceWin) {
    CupVOPtr conf = cup ? cup->info(world) : nullptr;
    if (!conf) return 0;
    const int g = conf->totalRoundsInGroupStage();
    // Takes in the round before as the possible first leg, but never a group round: with 6 group
    // rounds, round 7 counts alone and round 8 counts with 7. In a single-leg cup the earlier
    // round adds nothing, as its opponent was another team.
    auto inTie = [&](int r) { return r == round || (round - 1 > g && r == round - 1); };
    return decide(tieScore(*cup, team1, team2, inTie), tieScore(*cup, team2, team1, inTie), team1, team2, forceWin);
}

int CupSimulator::getGroupStageResultOf2Teams(const World& world, int team1, int team2, const CupStatusVO* cup,
                                              bool forceWin) {
    CupVOPtr conf = cup ? cup->info(world) : nullptr;
    if (!conf) return 0;
    const int g = conf->totalRoundsInGroupStage();
    // Counts every group meeting of the two and leaves out a later knockout tie between them.
    auto inGroup = [g](int r) { return r <= g; };
    return decide(tieScore(*cup, team1, team2, inGroup), tieScore(*cup, team2, team1, inGroup), team1, team2, forceWin);
}

// Judges a result that is not yet in the cup's records: it adds the given goals to the stored
// first leg. Called after the result was recorded, it would take this match for the first leg.
int CupSimulator::getResultOf2Teams(const World& world, const EncounterVO& evo, const MatchResult& result,
                                    const CupStatusVO& cup) {
    CupVOPtr conf = cup.info(world);
    if (!conf) return 0;
    const int goals1 = result.team1Goals + result.team1PenGoals, goals2 = result.team2Goals + result.team2PenGoals;
    if (!conf->homeAwayRound) return decide(goals1, goals2, evo.team1, evo.team2, false);
    const TeamStatusVO* s = entrantOf(evo.team1, cup);
    const SimpleRoundRecords* first = s && !s->simpleRoundRecords.empty() ? &s->simpleRoundRecords.back() : nullptr;
    // The last record counts as the first leg only if it was against the same opponent and after
    // the group stage.
    if (first && first->opponentTeam == evo.team2 && first->round > conf->totalRoundsInGroupStage()) {
        // The second leg: team1 was away in the first.
        const int score1 = (goals1 + first->myTeamGoals + first->myPenGoals) * 100 + first->myTeamGoals;
        // Example: team1 lost the first leg 1-2 away and now wins 1-0 at home. That gives (1 + 1)
        // x 100 + 1 = 201 against (0 + 2) x 100 + 0 = 200, so team1 goes through on its away goal.
        const int score2 = (goals2 + first->opponentGoals + first->opponentPenGoals) * 100 + result.team2Goals;
        return decide(score1, score2, evo.team1, evo.team2, false);
    }
    if (cup.round < conf->totalRounds()) eng::Log::error("this is not the second round of homeaway cup");
    return decide(goals1 * 100, goals2 * 100 + result.team2Goals, evo.team1, evo.team2, false);
}

// Sums the same rounds as getKnockoutResultOf2Teams. Shoot-out goals are added to the goals
// themselves: a 1-1 with 4-3 on penalties comes out as 5-4. Without a configuration only the team
// ids are filled in.
MatchResult CupSimulator::getAggMatchResult(const World& world, int team1, int team2, int round,
                                            const CupStatusVO* cup) {
    MatchResult m;
    m.team1 = team1;
    m.team2 = team2;
    CupVOPtr conf = cup ? cup->info(world) : nullptr;
    if (!conf) return m;
    const int g = conf->totalRoundsInGroupStage();
    auto goalsOf = [&](int team, int other) {
        const TeamStatusVO* s = entrantOf(team, *cup);
        int n = 0;
        if (s)
            for (const SimpleRoundRecords& r : s->simpleRoundRecords)
                if (r.opponentTeam == other && (r.round == round || (round - 1 > g && r.round == round - 1)))
                    n += r.myTeamGoals + r.myPenGoals;
        return n;
    };
    m.team1Goals = goalsOf(team1, team2);
    m.team2Goals = goalsOf(team2, team1);
    return m;
}
