// A season's history entry and what is read from it: sums, ratios, records, runs and honours, the
// cups of the season, and the slot's list kept in the stored preferences.

#include "engine/core/Prefs.h"

#include "CareerRulesFixture.h"
#include "career/HistoryParser.h"
#include "career/MakeHistroyVOUtil.h"
#include "core/career/CookieForLeague.h"
#include "core/data/LeagueConfProxy.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace careerrules;

namespace {

// Builds season entries by hand and reads them through HistoryParser, then goes the other way and
// makes an entry from a career with MakeHistroyVOUtil and stores it through CookieForHistory. The
// static helpers need no career: they fill round records and wrap them in a season of the small
// league. The career in c matters where cups still being played, or the entry of the running
// season, are read from it.
struct HistoryRecords : ::testing::Test {
    Career c;
    // Refers into c, so c has to be declared before it.
    LeagueStatusVO& vo = c.vo;

    /** A season of the small league with these records. */
    static HistroyVO season(std::vector<RoundRecords> records) {
        HistroyVO h;
        h.leagueIndex = LEAGUE;
        h.roundRecords = std::move(records);
        return h;
    }
    // The points follow from the goals: 3 for a win, 1 for a draw, 0 for a defeat.
    static RoundRecords score(int mine, int theirs) {
        RoundRecords r;
        r.myTeamGoals = mine;
        r.opponentGoals = theirs;
        r.points = mine > theirs ? 3 : mine == theirs ? 1 : 0;
        return r;
    }
    /** A full season (14 matches) whose free kicks were goals and misses as given. */
    static HistroyVO freeKicks(int goals, int misses) {
        // Goals and misses sit in different matches, so the ratio comes out right only when summed
        // over the season. The other matches stay blank but make the season a full one.
        std::vector<RoundRecords> records(LEAGUE_ROUNDS);
        records[0].freeKickGoal = goals;
        records[1].freeKickMiss = misses;
        return season(records);
    }
    /** The champion's full season with one won cup. */
    HistroyVO championSeason() {
        HistroyVO h = season(std::vector<RoundRecords>(LEAGUE_ROUNDS));
        h.teamOrder = 1;
        CupHistoryVO won;
        won.order = 1;
        h.cupRecords = {won};
        return h;
    }
};

}  // namespace

TEST_F(HistoryRecords, AnEmptySeasonReadsZeroNothingAndNoHonour) {
    const HistoryParser p(World::loaded(), season({}));
    // One sum stands for all the counters, as an empty season must leave each of them at zero.
    EXPECT_EQ(p.playerGoals() + p.playerMiss() + p.playerAssist() + p.playerFreeKickGoals() + p.sucessPasses() +
                  p.failPasses() + p.sucessDribbles() + p.failDribbles() + p.starManNum() + p.myTeamGoals() +
                  p.myTeamLoseGoals() + p.hatTrickNum() + p.mostGolas(),
              0);
    EXPECT_EQ(p.playerAccurate(), 0.0f);
    EXPECT_EQ(p.passSucessRatio(), 0.0f);
    EXPECT_EQ(p.dribbleSucessRatio(), 0.0f);
    EXPECT_EQ(p.avergyGoals(), 0.0f);
    EXPECT_EQ(p.avergyAssists(), 0.0f);
    // Free kick accuracy is the exception among the ratios: without an attempt it is not a number
    // rather than zero. NaN never equals itself, hence the isnan check.
    EXPECT_TRUE(std::isnan(p.playerFreeAccuracy()));
    EXPECT_EQ(p.biggestWin(), nullptr);
    EXPECT_EQ(p.biggestLose(), nullptr);
    EXPECT_EQ(p.consecutiveWin() + p.consecutiveDrawOrWin() + p.consecutiveGoal() + p.consecutiveAssist(), 0);
    EXPECT_FALSE(p.isLeagueDone() || p.isChampion() || p.isTopScorer() || p.isFreeKicker() || p.haveKeyGoal() ||
                 p.isPerfectForward() || p.isBestPlayerOfYear(&vo));
    HistroyVO unknown = season(std::vector<RoundRecords>(3));
    unknown.leagueIndex = "9_9";
    EXPECT_FALSE(HistoryParser(World::loaded(), unknown).isLeagueDone()) << "a league the world lacks is never done";
}

TEST_F(HistoryRecords, SumsRatiosAndTheSeasonsBiggestMatches) {
    // The margins are +3, +1, +3, -2 and -2, so both the biggest win and the biggest defeat are
    // tied and the earlier match has to be chosen.
    std::vector<RoundRecords> r = {score(3, 0), score(1, 0), score(4, 1), score(0, 2), score(1, 3)};
    r[0].playerGoals = 3;
    r[0].playerMiss = 1;
    r[1].playerGoals = 1;
    r[2].assist = 2;
    r[1].passSucess = 7;
    r[2].passFail = 3;
    r[3].dribbleSuccess = 1;
    r[4].isStarMan = true;
    r[4].keyGoals = 1;
    const HistoryParser p(World::loaded(), season(r));
    // The addresses are compared, not the contents: the parser returns pointers into its own
    // records, not into r, which was copied.
    EXPECT_EQ(p.biggestWin(), &p.roundRecords()[0]) << "3:0 before the 4:1 of the same margin";
    EXPECT_EQ(p.biggestLose(), &p.roundRecords()[3]) << "0:2 before the 1:3";
    EXPECT_EQ(p.playerGoals(), 4);
    // Four goals and one miss give 4 / 5.
    EXPECT_FLOAT_EQ(p.playerAccurate(), 0.8f);
    EXPECT_FLOAT_EQ(p.passSucessRatio(), 0.7f);
    EXPECT_FLOAT_EQ(p.dribbleSucessRatio(), 1.0f);
    // Averages are per match: 4 goals and 2 assists over 5 matches give 0.8 and 0.4.
    EXPECT_FLOAT_EQ(p.avergyGoals(), 0.8f);
    EXPECT_FLOAT_EQ(p.avergyAssists(), 0.4f);
    EXPECT_EQ(p.myTeamGoals(), 9);
    EXPECT_EQ(p.myTeamLoseGoals(), 6);
    EXPECT_EQ(p.hatTrickNum(), 1);
    EXPECT_EQ(p.mostGolas(), 3);
    EXPECT_EQ(p.starManNum(), 1);
    EXPECT_TRUE(p.haveKeyGoal());
}

TEST_F(HistoryRecords, TheLongestRunsCountTheLastOneToo) {
    struct Case {
        std::vector<int> points;
        int wins, unbeaten;
    };
    // In the first case the run of three wins ends with the season, so no later match closes it.
    // In the second the unbeaten run 3, 1, 3 is three long while no two wins follow each other.
    for (const Case& k : {Case{{3, 3, 0, 3, 3, 3}, 3, 3}, Case{{3, 1, 3, 0, 1}, 1, 3}, Case{{0, 0}, 0, 0}}) {
        std::vector<RoundRecords> r;
        // Turns points back into a score: 3 becomes 1:0, 1 becomes 0:0 and 0 becomes 0:1.
        for (int p : k.points) r.push_back(score(p == 3 ? 1 : 0, p == 0 ? 1 : 0));
        const HistoryParser h(World::loaded(), season(r));
        EXPECT_EQ(h.consecutiveWin(), k.wins);
        EXPECT_EQ(h.consecutiveDrawOrWin(), k.unbeaten);
    }
    std::vector<RoundRecords> r(5);
    // Goals in matches 0, 2, 3 and 4 leave a longest run of three, again ending on the last match.
    for (size_t i : {0u, 2u, 3u, 4u}) r[i].playerGoals = 1;
    r[1].assist = r[2].assist = 1;
    const HistoryParser h(World::loaded(), season(r));
    EXPECT_EQ(h.consecutiveGoal(), 3);
    EXPECT_EQ(h.consecutiveAssist(), 2);
}

TEST_F(HistoryRecords, AFreeKickerScoresFiveOrMoreAtThreeInTenOverAFullSeason) {
    // 5 of 17 falls just under three in ten, and 5 of 16 below just over it.
    EXPECT_FALSE(HistoryParser(World::loaded(), freeKicks(5, 12)).isFreeKicker()) << "0.294";
    EXPECT_TRUE(HistoryParser(World::loaded(), freeKicks(5, 11)).isFreeKicker()) << "0.3125";
    EXPECT_FALSE(HistoryParser(World::loaded(), freeKicks(4, 0)).isFreeKicker()) << "four are not enough";
    // Five goals without a miss would pass on number and accuracy, so only the missing match
    // decides.
    HistroyVO part = freeKicks(5, 0);
    part.roundRecords.pop_back();
    EXPECT_FALSE(HistoryParser(World::loaded(), part).isFreeKicker()) << "a season not played through";
}

TEST_F(HistoryRecords, TheBestPlayerOfAStoredSeasonIsJudgedByItsOwnCupsTheRunningOneAlsoByTheCupsStillOn) {
    // A cup of the user's club still running in the career in memory: his group's last round to play.
    c.drawCup(SMALL_CUP);
    c.playCup(SMALL_CUP, 3);
    HistroyVO stored = championSeason();
    stored.season = 1;
    // Puts the stored entry in a past season, so the unfinished cup of the career must not count
    // against it.
    vo.season = 2;
    EXPECT_TRUE(HistoryParser(World::loaded(), stored).isBestPlayerOfYear(&vo)) << "last season's honour stays";
    HistroyVO running = championSeason();
    running.season = 2;
    EXPECT_FALSE(HistoryParser(World::loaded(), running).isBestPlayerOfYear(&vo)) << "this season's cup is not over";
    // Only the career changes here; the entry stays as it was, so the cup being over is what turns
    // the answer.
    c.playCup(SMALL_CUP, CupRun{});
    EXPECT_TRUE(HistoryParser(World::loaded(), running).isBestPlayerOfYear(&vo));

    struct Case {
        const char* name;
        std::function<void(HistroyVO&)> change;
    };
    // Each change spoils one condition of a season that otherwise earns the honour. The career's
    // cup is over by now and cannot be the cause of a refusal.
    const Case misses[] = {
        {"second", [](HistroyVO& h) { h.teamOrder = 2; }},
        {"a cup lost",
         [](HistroyVO& h) {
             // The won cup stays in the list, so winning one does not make up for losing another.
             h.cupRecords.push_back(CupHistoryVO{0, 2});
         }},
        {"no cup", [](HistroyVO& h) { h.cupRecords.clear(); }},
        {"a match short", [](HistroyVO& h) { h.roundRecords.pop_back(); }},
        {"a lower division", [](HistroyVO& h) { h.leagueIndex = "1_2"; }},
    };
    // The lower division must exist in the loaded leagues with the same number of rounds.
    // Otherwise its season would be refused as not done, like that of an unknown league, and the
    // division itself would go untested.
    LeagueConfProxy::loadFromText("<Leagues>" + worldfixture::league(LEAGUE, 8, LEAGUE_ROUNDS) +
                                  worldfixture::league("1_2", 8, LEAGUE_ROUNDS, 2, "", "", 0, 0, 2) + "</Leagues>");
    for (const Case& k : misses) {
        HistroyVO h = championSeason();
        k.change(h);
        EXPECT_FALSE(HistoryParser(World::loaded(), h).isBestPlayerOfYear(&vo)) << k.name;
    }
}

TEST_F(HistoryRecords, TheRunningSeasonsEntryHoldsEveryCupItsSidesPlay) {
    vo.myNationalTeam = MY_NATION_TEAM;
    vo.careerID = "career-7";
    vo.records = {rec(3, 2), rec(0)};
    // Finished like the others but played without his club, so it must not show up in the entry:
    // three cups are drawn and two recorded.
    c.drawCup(SMALL_CUP, false);  // without him
    c.drawCup(BIG_CUP);
    c.drawCup(NATIONS_CUP);
    c.playCup(SMALL_CUP, CupRun{});
    // His club wins the big cup in seven matches, his goal and assist in each; his country goes out in
    // its group, three matches without either.
    c.playCup(BIG_CUP, CupRun{0, 1, 1});
    c.playCup(NATIONS_CUP, CupRun{1});
    // The big cup's tables made plain: nobody else scored or assisted but club 2's first attacker, who
    // outscores him.
    CupStatusVO& big = vo.cupStatus[1];
    // Clears whatever the simulated matches credited to other players, so that his places in the
    // scorer and assist lists depend only on the numbers set here.
    for (TeamStatusVO& t : big.teamsStatus) {
        std::fill(t.aiPlayerGoals.begin(), t.aiPlayerGoals.end(), 0);
        std::fill(t.aiPlayerAssits.begin(), t.aiPlayerAssits.end(), 0);
    }
    // Eight goals against his seven put him second among the scorers, while with no other assists
    // left he stays first there.
    big.teamsStatus[1].aiPlayerGoals = {8, 0};  // club 2's first attacker outscores him

    const HistroyVO h = MakeHistroyVOUtil::make(World::loaded(), vo);
    EXPECT_EQ(h.careerID, "career-7");
    EXPECT_EQ(h.roundRecords, vo.records);
    ASSERT_EQ(h.cupRecords.size(), 2u);
    const CupHistoryVO& club = h.cupRecords[0];
    EXPECT_EQ(club.cupID, BIG_CUP);
    EXPECT_EQ(club.team, MY_TEAM);
    EXPECT_EQ(club.order, 1);
    EXPECT_EQ(club.playerGoals, 7);
    EXPECT_EQ(club.playerAssists, 7);
    EXPECT_EQ(club.playedRounds, 7) << "the finalists sit out the third-place match";
    EXPECT_EQ(club.goalOrder, 2);
    EXPECT_EQ(club.assistOrder, 1);
    const CupHistoryVO& nation = h.cupRecords[1];
    EXPECT_EQ(nation.cupID, NATIONS_CUP);
    EXPECT_EQ(nation.team, MY_NATION_TEAM);
    // Going out in the group still gives a final place, here 32, after three matches.
    EXPECT_EQ(nation.order, 32);
    EXPECT_EQ(nation.goalOrder, -1) << "no goal of his in it";
    EXPECT_EQ(nation.playedRounds, 3);
}

TEST_F(HistoryRecords, TheSlotsSeasonsRoundTripThroughTheSlotFileAndTheOlderStoreWithTheirCups) {
    vo.records = {rec(3, 2, 1, true), rec(1)};
    c.drawCup(BIG_CUP);
    c.playCup(BIG_CUP, 3, CupRun{0, 1});
    HistroyVO first = MakeHistroyVOUtil::make(World::loaded(), vo);
    first.season = 1;
    HistroyVO second = first;
    second.season = 2;
    // The second season has neither matches nor cups, so empty lists have to survive the round
    // trip as well.
    second.roundRecords.clear();
    second.cupRecords.clear();
    const std::vector<HistroyVO> both = {first, second};
    // Has to come before the slot file is created, because the file is read back next and must
    // already contain the seasons.
    CookieForHistory::setHistory(CookieForLeague::currentLeagueData().get(), 0,
                                 both);  // into the career in memory, which keeps them in its file
    ASSERT_TRUE(CookieForLeague::createLeagueData(vo, CookieForLeague::getNameBySlotIndex(0)));
    const auto inFile = CookieForLeague::recordOfSlot(0);
    ASSERT_TRUE(inFile);
    EXPECT_EQ(inFile->history, both);
    // The store of saves made before the history moved into the slot file.
    CookieForHistory::setHistory(1, both, first.careerID);
    // Looks at the raw preference text to see that the cups were written along with the seasons.
    EXPECT_NE(eng::Prefs::getString("HISTORY_PREFIX_1", "").find("<CupHistoryVO>"), std::string::npos);
    EXPECT_EQ(CookieForHistory::storedHistory(1, first.careerID), both);
    // The career in memory holds seasons for slot 0, yet asking for slot 2 must not return them.
    EXPECT_EQ(CookieForHistory::getHistory(CookieForLeague::currentLeagueData().get(), 2), std::vector<HistroyVO>{})
        << "a slot without seasons";
}
