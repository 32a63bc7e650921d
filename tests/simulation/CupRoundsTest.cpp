// Playing and closing cup rounds: the group order, knockout ties over one and two legs, the final, the
// semi-finals' two pairs, the user's result and the rounds without him.

#include "CareerFixture.h"
#include "CupFixture.h"
#include "core/career/CookieForLeague.h"
#include "debug/WorldChecker.h"
#include "matchday/ui/RoundFollowUps.h"
#include "simulation/CupEncounterUtil.h"
#include "simulation/SimulateNoMeCupsBeforeRoundCommand.h"

#include <gtest/gtest.h>

using namespace cupfixture;

namespace {

// Only the fields the group order compares are filled in. No points are set, so the order has to
// come from win and draw: two wins make 6 points, a win and a draw make 4.
TeamStatusVO groupRecord(int id, int win, int draw, int goals, int beGoals) {
    TeamStatusVO t;
    t.id = id;
    t.win = win;
    t.draw = draw;
    t.goals = goals;
    t.beGoals = beGoals;
    return t;
}

// Reduces a table to its ids so that a whole order can be checked with one comparison.
std::vector<int> order(const std::vector<TeamStatusVO>& table) {
    std::vector<int> out;
    for (const TeamStatusVO& t : table) out.push_back(t.id);
    return out;
}

// Keeps the list's order but drops the other two values of each entry, so the checks below say who
// went through and in which place, not how the entry is marked.
std::vector<int> teamsOf(const std::vector<KnokoutTeam>& list) {
    std::vector<int> out;
    for (const KnokoutTeam& k : list) out.push_back(k.team);
    return out;
}

}  // namespace

// Each case is level on one criterion more than the one before it, so a failure names the step of
// the comparison that broke. Ids 10000 and 10001 also differ in number, but the deciding reason is
// the career's national team.
TEST(CupRounds, TheGroupOrderIsPointsThenGoalDifferenceThenGoalsThenTheUsersNationalTeam) {
    struct Case {
        const char* name;
        TeamStatusVO a, b;
        int first;
    };
    // In the first case 6 points beat 4 although the differences are -1 and +8. In the second +3
    // beats +1 although that side scored fewer, 3 against 5. In the third both stand at +2, and 6
    // goals beat 4.
    const Case cases[] = {
        {"more points win whatever the goals", groupRecord(10001, 2, 0, 3, 4), groupRecord(10002, 1, 1, 9, 1), 10001},
        {"level on points: goal difference", groupRecord(10001, 1, 1, 5, 4), groupRecord(10002, 1, 1, 3, 0), 10002},
        {"level on difference too: goals", groupRecord(10001, 1, 1, 6, 4), groupRecord(10002, 1, 1, 4, 2), 10001},
        {"level on all three: the user's national team", groupRecord(10001, 1, 1, 4, 2), groupRecord(10000, 1, 1, 4, 2),
         10000},
        {"level on all three, his first already", groupRecord(10000, 1, 1, 4, 2), groupRecord(10001, 1, 1, 4, 2),
         10000},
    };
    // The order needs no world: only the career's national team.
    LeagueStatusVO career;
    career.myNationalTeam = 10000;
    for (const Case& k : cases) {
        // The second and fourth cases need the two records swapped, while the others must leave
        // them as they stand. The last pair has the user's national team in both starting places,
        // so its rule is checked in both directions.
        std::vector<TeamStatusVO> table{k.a, k.b};
        CupSimulator::sortTeamsInGroupStage(table, career);
        EXPECT_EQ(table[0].id, k.first) << k.name;
    }
}

// Plays group 0 in full, adds a knockout match for one of its clubs and then reads the table both
// unsorted and sorted. Clubs 1 and 5 finish with 4 points each, from a win over 9, a draw and a
// loss to 13, so goal difference has to separate them.
TEST(CupRounds, AGroupTableCountsTheGroupMatchesOnly) {
    CupWorld w(clubs(1, 16, "1_1"), league("1_1", 16, 30), cup(format('D')), 1);
    CupStatusVO& c = w.enter(1, ids(1, 16));
    // Group A: clubs 1, 5, 9, 13. Club 13 wins all three; 1 and 5 draw each other; 9 loses all.
    const int results[3][2][2] = {{{0, 2}, {1, 0}}, {{1, 1}, {3, 0}}, {{0, 1}, {3, 0}}};
    // The fixtures are asked for round by round and the scores are matched to them by index, so
    // the results table depends on the order in which getEncounterVOInGroup lists a group's two
    // matches. The round is moved on by hand because play takes none.
    for (int r = 1; r <= 3; ++r) {
        const auto fixtures = CupEncounterUtil::getEncounterVOInGroup(World::loaded(), r, c, 0);
        for (size_t i = 0; i < 2; ++i)
            play(c, fixtures[i].team1, fixtures[i].team2, results[r - 1][i][0], results[r - 1][i][1]);
        ++c.round;
    }
    // A knockout match of club 9 (as if it had gone through) does not count.
    play(c, 9, 2, 5, 0);
    // The loop leaves the cup on round 4, so the 5-0 above falls outside the three group rounds.
    // Were it counted, club 9 would show four matches and five goals here.
    const std::optional<TeamStatusVO> nine = CupSimulator::getGroupStageTeamStatusVO(World::loaded(), 9, &c);
    ASSERT_TRUE(nine);
    EXPECT_EQ(nine->playedRound, 3);
    EXPECT_EQ(nine->lose, 3);
    EXPECT_EQ(nine->goals, 0);
    // The flag chooses between entry order and table order; the same four clubs come back either
    // way.
    EXPECT_EQ(order(CupSimulator::getGroupStageTeams(World::loaded(), 0, &c, false, w.vo())),
              (std::vector<int>{1, 5, 9, 13}));
    EXPECT_EQ(order(CupSimulator::getGroupStageTeams(World::loaded(), 0, &c, true, w.vo())),
              (std::vector<int>{13, 1, 5, 9}));
    // Only ids 1 to 16 entered, so an unknown club yields an empty optional and not a record of
    // zeros.
    EXPECT_FALSE(CupSimulator::getGroupStageTeamStatusVO(World::loaded(), 99, &c));
}

// A 1-1 goes to the visitor even without force, whichever id is lower: 3 wins away to 5, and 5
// wins away to 3. A 0-0 gives the visitor no away goal, so it stays undecided until force hands it
// to the lower id, 3, home or away. A 2-1 needs neither rule.
TEST(CupRounds, AOneLegTieLevelAfterExtraTimeGoesToTheVisitorOrTheLowerId) {
    struct Case {
        int home, away, homeGoals, awayGoals;
        int decided, forced;  ///< the winner without and with a forced decision (0: undecided)
    };
    const Case cases[] = {
        {5, 3, 1, 1, 3, 3}, {3, 5, 1, 1, 5, 5}, {5, 3, 0, 0, 0, 3}, {3, 5, 0, 0, 0, 3}, {5, 3, 2, 1, 5, 5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.home << " " << k.homeGoals << "-" << k.awayGoals << " " << k.away);
        CupWorld w(clubs(1, 16, "1_1"), league("1_1", 16, 30), cup(format('D')), 1);
        CupStatusVO& c = w.enter(1, ids(1, 16));
        // Round 4 is the first after the three group rounds of this format, and it is the round
        // asked for in the lambda below.
        c.round = 4;
        play(c, k.home, k.away, k.homeGoals, k.awayGoals);
        // The result is relative to the order in which the teams are passed: -1 is the first team,
        // 1 the second and 0 undecided. It is turned into a club id so that it can be compared
        // with the case.
        auto winner = [&](bool force) {
            const int r = CupSimulator::getKnockoutResultOf2Teams(World::loaded(), k.home, k.away, 4, &c, force);
            return r == -1 ? k.home : r == 1 ? k.away : 0;
        };
        EXPECT_EQ(winner(false), k.decided);
        EXPECT_EQ(winner(true), k.forced);
    }
}

// The legs are rounds 7 and 8 of format B, and A is at home in the second. In the first case the
// aggregate is 2-2, but A scored two away goals to B's one, so A goes through. In the second both
// aggregate and away goals are level, and the lower id, 2, wins. In the last B is ahead 4-0 on
// aggregate.
TEST(CupRounds, ATwoLeggedTieGoesByAggregateThenAwayGoalsThenTheLowerId) {
    struct Case {
        int first1, first2;    ///< first leg: B (home) - A
        int second1, second2;  ///< second leg: A (home) - B
        int winner;
    };
    // A is given the higher id on purpose: if the lower id were applied too early, the first case
    // would go to B.
    const int a = 4, b = 2;
    const Case cases[] = {{1, 2, 0, 1, a}, {1, 1, 1, 1, b}, {0, 0, 0, 0, b}, {3, 0, 0, 1, b}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.first1 << "-" << k.first2 << ", " << k.second1 << "-" << k.second2);
        CupWorld w(clubs(1, 32, "1_1"), league("1_1", 32, 62), cup(format('B')), 1);
        CupStatusVO& c = w.enter(1, ids(1, 32));
        c.round = 7;
        play(c, b, a, k.first1, k.first2);
        ++c.round;
        // Asked for round 8 with A named first, while only the first leg has been played with B at
        // home. The goals must therefore come back turned round, A's first.
        const MatchResult agg = CupSimulator::getAggMatchResult(World::loaded(), a, b, 8, &c);
        EXPECT_EQ(agg.team1Goals, k.first2) << "before the second leg: the first leg's score";
        EXPECT_EQ(agg.team2Goals, k.first1);
        EncounterVO second;
        second.team1 = a;
        second.team2 = b;
        second.cupID = 1;
        // Judged from a result that is passed in and not yet recorded, as during a match. It has
        // to come before the play call below, which writes the same second leg into the cup.
        const int live =
            CupSimulator::getResultOf2Teams(World::loaded(), second, result(a, b, k.second1, k.second2), c);
        play(c, a, b, k.second1, k.second2);
        const int tie = CupSimulator::getKnockoutResultOf2Teams(World::loaded(), a, b, 8, &c, true);
        EXPECT_EQ(tie == -1 ? a : b, k.winner);
        // A live 0 means the tie is still open, which the forced decision never reports, so the
        // two can be compared only when the live match has a winner.
        if (live != 0) {
            EXPECT_EQ(live, tie) << "the live match judges the tie as the round does";
        }
    }
}

// Round 13 of the two-legged format has no first leg to add. A 1-1 therefore goes to the visitor,
// 7, at once. A 0-0 is still open in the live match, and closing the round gives the cup to the
// lower id, 3.
TEST(CupRounds, TheTwoLeggedFinalIsOneMatchWhoseVisitorHasTheAwayGoals) {
    struct Case {
        int goals;
        int live;  ///< getResultOf2Teams for a draw with these goals each
        int champion;
    };
    for (Case k : {Case{1, 1, 7}, Case{0, 0, 3}}) {
        SCOPED_TRACE(testing::Message() << k.goals << "-" << k.goals);
        CupWorld w(clubs(1, 32, "1_1"), league("1_1", 32, 62), cup(format('B')), 1);
        CupStatusVO& c = w.enter(1, ids(1, 32));
        c.round = 13;
        // The finalists are put in by hand, since no earlier round is played here.
        c.knokoutTeams1 = {{3, 0, false}, {7, 0, false}};
        EncounterVO final;
        final.team1 = 3;
        final.team2 = 7;
        final.cupID = 1;
        // Catches what the live judgement logs, to show that the final is not treated as a second
        // leg lacking its first.
        eng::Log::Capture log;
        EXPECT_EQ(CupSimulator::getResultOf2Teams(World::loaded(), final, result(3, 7, k.goals, k.goals), c), k.live);
        EXPECT_FALSE(log.contains("this is not the second round of homeaway cup"));
        EXPECT_EQ(CupSimulator::getCupChampion(World::loaded(), &c), 0) << "not before the final is over";
        play(c, 3, 7, k.goals, k.goals);
        CupSimulator::handleEndOfRound(World::loaded(), c, w.vo());
        EXPECT_EQ(CupSimulator::getCupChampion(World::loaded(), &c), k.champion);
    }
}

// Format C has a third-place match and D has none, so the same two results must fill the losers'
// list in the one and leave it empty in the other.
TEST(CupRounds, TheSemiFinalsFillTheFinalAndWithAThirdPlaceMatchItsPair) {
    for (char f : {'C', 'D'}) {
        SCOPED_TRACE(testing::Message() << "format " << f);
        CupWorld w(clubs(1, 16, "1_1"), league("1_1", 16, 30), cup(format(f)), 1);
        CupStatusVO& c = w.enter(1, ids(1, 16));
        c.round = 5;
        // The second value ties the entries together: 6 meets 9 and 2 meets 4. The pairs are
        // interleaved so that taking neighbours as opponents would give the wrong ties.
        c.knokoutTeams4 = {{6, 0, false}, {2, 1, false}, {9, 0, false}, {4, 1, false}};
        play(c, 6, 9, 2, 0);
        // The visitor wins this one, so the finalists are 6 and 4 and the losers 9 and 2.
        play(c, 2, 4, 0, 1);
        CupSimulator::handleEndOfRound(World::loaded(), c, w.vo());
        EXPECT_EQ(teamsOf(c.knokoutTeams1), (std::vector<int>{6, 4}));
        // Each tie puts its winner and its loser in, ties in the order their first entry stands.
        const std::vector<int> third = f == 'C' ? std::vector<int>{9, 2} : std::vector<int>{};
        EXPECT_EQ(teamsOf(c.knokoutTeams2), third);
        EXPECT_EQ(c.round, 6);
    }
}

// Follows one tie through both legs and then sets the cup past its last round, where closing a
// round and handing in a result must both change nothing.
TEST(CupRounds, AFirstLegMovesNobodyAndAFinishedCupStaysFinished) {
    CupWorld w(clubs(1, 32, "1_1"), league("1_1", 32, 62), cup(format('B')), 1);
    CupStatusVO& c = w.enter(1, ids(1, 32));
    c.round = 7;
    c.knokoutTeams16 = {{1, 0, false}, {2, 0, false}};
    play(c, 1, 2, 3, 0);
    const RoundOutcome firstLeg = CupSimulator::handleEndOfRound(World::loaded(), c, w.vo());
    EXPECT_TRUE(firstLeg.played);
    EXPECT_EQ(firstLeg.occasion, RoundOutcome::Occasion::CUP_ROUND);
    // The outcome carries the round as it was before the advance, while the cup itself already
    // stands on 8.
    EXPECT_EQ(firstLeg.round, 7) << "the round it closed";
    EXPECT_EQ(firstLeg.cupID, c.cupID);
    EXPECT_TRUE(c.knokoutTeams8.empty());
    EXPECT_EQ(c.round, 8);
    // Club 1 is now the visitor and draws 0-0, which leaves it 3-0 ahead on aggregate. Only now
    // does anyone move into the next list.
    play(c, 2, 1, 0, 0);
    CupSimulator::handleEndOfRound(World::loaded(), c, w.vo());
    EXPECT_EQ(teamsOf(c.knokoutTeams8), std::vector<int>{1});

    // One past round 13, the final of this format.
    c.round = 14;
    eng::Log::Capture log;
    EXPECT_FALSE(CupSimulator::handleEndOfRound(World::loaded(), c, w.vo()).played) << "nothing follows a finished cup";
    EXPECT_TRUE(log.hasWarning("cup have been end"));
    EXPECT_EQ(c.round, 14);
    const MatchResult late = result(1, 2, 1, 0);
    CupSimulator::handleMyResult(World::loaded(), &late, c, *CookieForLeague::currentLeagueData());
    EXPECT_TRUE(log.hasWarning("cup is end 14"));
    // The two matches are the legs played above; a third would mean that the late result had been
    // recorded.
    EXPECT_EQ(CupSimulator::entrantOf(1, c)->playedRound, 2) << "nothing is written";
}

// Formats A, C and D allow draws in their three group rounds and in no knockout round. Format B
// allows them up to round 12, both legs of a tie included, since the aggregate can still settle
// it, and forbids them only in round 13, the final.
TEST(CupRounds, QuickSimulatedMatchesEndLevelOnlyWhereATieCanStillBeDecided) {
    struct Case {
        char format;
        std::vector<int> level;  ///< per round from 1: 1 when a draw may come out
    };
    const Case cases[] = {
        {'A', {1, 1, 1, 0, 0, 0, 0, 0}},
        {'B', {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
        {'C', {1, 1, 1, 0, 0, 0, 0}},
        {'D', {1, 1, 1, 0, 0, 0}},
    };
    for (const Case& k : cases) {
        CupWorld w(clubs(1, 16, "1_1"), league("1_1", 16, 30), cup(format(k.format)), 1);
        // No club is entered: the cup id and the round are all the answer needs.
        CupStatusVO c;
        c.cupID = 1;
        for (int r = 1; r <= static_cast<int>(k.level.size()); ++r) {
            c.round = r;
            EXPECT_EQ(CupSimulator::canDrawInRound(World::loaded(), c), k.level[static_cast<size_t>(r - 1)] == 1)
                << k.format << " round " << r;
        }
    }
}

// Splits a round as the game does: the other fixtures are simulated first, then the user's own
// result is handed in. The record checks run after both, when every entrant has played once.
TEST(CupRounds, TheUsersResultIsHisAndTheOtherFixturesAreQuickSimulated) {
    CupWorld w(clubs(1, 16, "1_1"), league("1_1", 16, 30), cup(format('D')), 5);
    CupStatusVO& c = w.enter(1, ids(1, 16));
    CupSimulator::handleRestTeamsResults(World::loaded(), 1, 1, *CookieForLeague::currentLeagueData());
    int played = 0;
    for (const TeamStatusVO& t : c.teamsStatus) played += t.playedRound;
    // Each match counts for both its sides, so 7 fixtures make 14.
    EXPECT_EQ(played, 14) << "seven of the eight fixtures: not the user's";
    const auto mine = CupEncounterUtil::getEncounterVO(World::loaded(), 5, 1, c);
    ASSERT_TRUE(mine);
    EXPECT_EQ(CupSimulator::entrantOf(5, c)->playedRound, 0);
    // The visitors win 2-1 whichever side the draw gave the user, so the points expected below are
    // 0 if he is at home and 3 if he is away.
    MatchResult r = result(mine->team1, mine->team2, 1, 2);
    r.playerGoals = 1;
    r.playerAssist = 1;
    r.team2GoalPlayers = {0, 9};  // an index past the side's attackers is not counted
    CupSimulator::handleMyResult(World::loaded(), &r, c, *CookieForLeague::currentLeagueData());
    ASSERT_EQ(c.records.size(), 1u);
    const RoundRecords& rec = c.records[0];
    EXPECT_EQ(rec.myTeam, 5);
    EXPECT_EQ(rec.isHome, mine->team1 == 5);
    EXPECT_EQ(rec.opponentTeam, mine->team1 == 5 ? mine->team2 : mine->team1);
    EXPECT_EQ(rec.points, rec.isHome ? 0 : 3);
    EXPECT_EQ(rec.round, 1);
    EXPECT_EQ(c.playerGoals(), 1);
    EXPECT_EQ(c.playerAssists(), 1);
    // Index 0 adds one goal to the first of the two counters, and index 9 is dropped without
    // making the list longer.
    EXPECT_EQ(CupSimulator::entrantOf(mine->team2, c)->aiPlayerGoals, (std::vector<int>{1, 0}));
    EXPECT_EQ(WorldChecker::checkCups(w.vo()), std::vector<std::string>{});
    EXPECT_EQ(WorldChecker::checkCupUserRecords(w.vo()), std::vector<std::string>{});

    // A result naming a team that is not an entrant writes the entrant's side only.
    c.round = 2;
    eng::Log::Capture log;
    play(c, 1, 99, 1, 0);
    EXPECT_TRUE(log.hasWarning("result of team 99, which is no entrant"));
    // One match from round 1 and this one from round 2.
    EXPECT_EQ(CupSimulator::entrantOf(1, c)->playedRound, 2);
}

// A due round is played only in cups the user's club is not in. His own cups must wait on round 1
// for his match, while the others are closed and move on to 2.
TEST(CupRounds, TheHubPlaysTheDueCupRoundsWithoutTheUserAndSavesOnce) {
    careerfixture::Career career(7);
    ASSERT_TRUE(career.ok);
    career.settle();
    SimulateNoMeCupsBeforeRoundCommand command;
    EXPECT_FALSE(command.excute(World::loaded(), career.vo(), true, runRoundFollowUps))
        << "no cup plays on league round 1";
    // With no round due the command also starts no save, so a false return goes with an idle
    // saver.
    EXPECT_FALSE(BackgroundSaver::busy());
    career.vo().round = 3;
    EXPECT_TRUE(command.excute(World::loaded(), career.vo(), true, runRoundFollowUps));
    EXPECT_TRUE(BackgroundSaver::busy());
    for (const CupStatusVO& c : career.vo().cupStatus) {
        const bool his = CupSimulator::isTeamJoinedCup(7, &c);
        EXPECT_EQ(c.round, his ? 1 : 2) << "cup " << c.cupID;
        if (!his) {
            // Every entrant plays once in a round, so there are half as many results as entrants.
            EXPECT_EQ(CupSimulator::getMatchResults(World::loaded(), 1, &c).size(), c.teamsStatus.size() / 2)
                << "cup " << c.cupID;
        }
    }
    career.settle();
}
