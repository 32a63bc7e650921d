// What the screens, mails and history ask of a cup: round results, placings and the champion over whole
// cups of every format, the scorer tables and the user's places, whether the cups are over, round names
// and a team's cup schedule; and that the cup rules read the cups of the World they are handed.

#include "CupFixture.h"
#include "career/MakeHistroyVOUtil.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "debug/WorldChecker.h"
#include "matchday/ui/MatchNames.h"
#include "simulation/CupEncounterUtil.h"
#include "simulation/StatisticsUtil.h"

#include <gtest/gtest.h>
#include <set>

using namespace cupfixture;

namespace {

// Matches by team id alone; the other fields of a KnokoutTeam play no part, and an empty list
// holds nobody.
bool listed(const std::vector<KnokoutTeam>& list, int team) {
    return std::any_of(list.begin(), list.end(), [team](const KnokoutTeam& k) { return k.team == team; });
}

}  // namespace

// Each format gets a fresh world and a cup played to its end. The scores are simulated, so the
// expectations rest on what must hold whoever wins: the number of matches, the knock-out lists a
// team is in, and answers that agree with one another.
TEST(CupQueries, WholeCupsOfEveryFormatEndWithTheirPlacingsAndTheirResults) {
    for (char f : {'A', 'B', 'C', 'D'}) {
        SCOPED_TRACE(testing::Message() << "format " << f);
        const CupLayout layout = format(f);
        // The user's club 40 plays in no cup.
        CupWorld w(clubs(1, 40, "1_1"), league("1_1", 40, 78), cup(layout), 40);
        // Entrants are clubs 1 to 16 or 1 to 32, so club 40 stands for a non-entrant in every
        // format.
        CupStatusVO& c = w.enter(1, ids(1, layout.maxTeams));
        const CupVO& conf = *c.info(World::loaded());
        const int t = conf.totalRounds();

        const std::vector<MatchResult> first = CupSimulator::getMatchResults(World::loaded(), 1, &c);
        EXPECT_TRUE(first.empty()) << "a round not yet played";
        // The loop ends because closing a round moves c.round on. The champion stays 0 even while
        // the final is the round still to play.
        while (!c.isCupEnd(World::loaded())) {
            EXPECT_EQ(CupSimulator::getCupChampion(World::loaded(), &c), 0) << "round " << c.round;
            playRound(c);
        }
        EXPECT_EQ(c.round, t + 1);
        EXPECT_EQ(WorldChecker::checkCups(w.vo()), std::vector<std::string>{});
        EXPECT_EQ(WorldChecker::checkCupsPlayed(w.vo()), std::vector<std::string>{});

        const std::vector<MatchResult> round1 = CupSimulator::getMatchResults(World::loaded(), 1, &c);
        ASSERT_EQ(round1.size(), static_cast<size_t>(layout.maxTeams / 2));
        // Round 1 has maxTeams / 2 matches and so maxTeams sides; the set drops duplicates and
        // reaches that size only if no team plays twice.
        std::set<int> sides;
        for (const MatchResult& m : round1) {
            sides.insert(m.team1);
            sides.insert(m.team2);
            EXPECT_EQ(m.group, CupSimulator::getTeamGroup(World::loaded(), m.team1, &c));
            EXPECT_EQ(m.group, CupSimulator::getTeamGroup(World::loaded(), m.team2, &c));
        }
        EXPECT_EQ(sides.size(), static_cast<size_t>(layout.maxTeams)) << "each entrant once";

        // The final is a single match in B too, although its earlier knock-out rounds have two
        // legs, so one result is expected in all four formats.
        const std::vector<MatchResult> final = CupSimulator::getMatchResults(World::loaded(), t, &c);
        ASSERT_EQ(final.size(), 1u);
        EXPECT_TRUE(listed(c.knokoutTeams1, final[0].team1) && listed(c.knokoutTeams1, final[0].team2));
        // Asks for the same match by round and pair, with home and away as the first answer gave
        // them; both ways must report one score.
        const std::optional<MatchResult> played = CupSimulator::getKnokoutResult(t, final[0].team1, final[0].team2, &c);
        ASSERT_TRUE(played);
        EXPECT_EQ(played->team1Goals, final[0].team1Goals);
        EXPECT_EQ(played->team2Goals, final[0].team2Goals);
        if (conf.have3rdMatch) {
            // The third-place match takes the round just before the final, 7 in A and 6 in C, and
            // its sides come from knokoutTeams2.
            const std::vector<MatchResult> third = CupSimulator::getMatchResults(World::loaded(), t - 1, &c);
            ASSERT_EQ(third.size(), 1u);
            EXPECT_TRUE(listed(c.knokoutTeams2, third[0].team1) && listed(c.knokoutTeams2, third[0].team2));
        }

        const int champion = CupSimulator::getCupChampion(World::loaded(), &c);
        // Both finalists are still in knokoutTeams1 after the final, so being listed does not yet
        // make a champion; the order of 1 does.
        EXPECT_TRUE(listed(c.knokoutTeams1, champion));
        EXPECT_EQ(CupSimulator::getOrder(World::loaded(), champion, &c), 1);
        EXPECT_EQ(CupSimulator::getOrder(World::loaded(), 40, &c), 0) << "not in the cup";
        for (const TeamStatusVO& e : c.teamsStatus) {
            const int order = CupSimulator::getOrder(World::loaded(), e.id, &c);
            // Exits are read from the lists: in knokoutTeams4 but not in knokoutTeams1 means
            // beaten in the semi-finals. Without a third-place match both losers share order 4.
            if (listed(c.knokoutTeams4, e.id) && !listed(c.knokoutTeams1, e.id)) {
                if (conf.have3rdMatch) {
                    EXPECT_TRUE(order == 3 || order == 4) << "semi-final loser " << e.id;
                } else {
                    EXPECT_EQ(order, 4) << "semi-final loser " << e.id;
                }
            } else if (layout.maxTeams == 32 && listed(c.knokoutTeams16, e.id) && !listed(c.knokoutTeams8, e.id)) {
                EXPECT_EQ(order, 16) << "out in the last 16: " << e.id;
            } else if (!listed(c.knokoutTeams8, e.id) && (layout.maxTeams == 16 || !listed(c.knokoutTeams16, e.id))) {
                // In a 16-team cup the group rounds themselves play from knokoutTeams16, so being
                // listed there shows no progress and knokoutTeams8 alone decides. In a 32-team cup
                // the team must be missing from both. The placing is then the size of the cup.
                EXPECT_EQ(order, layout.maxTeams) << "out in the group stage: " << e.id;
            }
        }
    }
}

// The user's goals come from the cup's round records, the other clubs' from counters on their
// entrants. Both are set by hand and no round is played, so the exact tables are known.
TEST(CupQueries, TheScorerTablesListNamedScorersAndTheUserWhenHeScored) {
    CupWorld w(clubs(1, 16, "1_1"), league("1_1", 16, 30), cup(format('D')) + cup(format('C', 2)), 5);
    w.vo().myPlayerName = "Ayo";
    w.enter(1, ids(1, 16));
    // C++17 runs enter before it evaluates the argument of erase, so cupStatus[1] is already the
    // new cup; offset 4 is the fifth id counted from 1, club 5.
    w.enter(2, ids(1, 16)).teamsStatus.erase(w.vo().cupStatus[1].teamsStatus.begin() + 4);  // club 5 is not in it
    // Looked up after both calls of enter, since the second may have moved cup 1 and left an
    // earlier reference dangling.
    CupStatusVO& c = *CupSimulator::getCupStatusVO(1, w.vo());
    // Club 2 (attackers A, B) has a counter past its names; club 3 has none above 0.
    CupSimulator::entrantOf(2, c)->aiPlayerGoals = {2, 0, 7};
    CupSimulator::entrantOf(4, c)->aiPlayerGoals = {0, 3};
    CupSimulator::entrantOf(4, c)->aiPlayerAssits = {1, 0, 0};
    // There are two ways of having no place: -1 for a club in the cup whose player has no goal, 0
    // for a club that is not in the cup, be it club 5 in cup 2 or the unknown 99.
    EXPECT_EQ(CupSimulator::scorerOrder(World::loaded(), *CookieForLeague::currentLeagueData(), 1, 5), -1)
        << "the user has not scored";
    EXPECT_FALSE(CupSimulator::isTopScorer(World::loaded(), *CookieForLeague::currentLeagueData(), 1));
    EXPECT_EQ(CupSimulator::scorerOrder(World::loaded(), *CookieForLeague::currentLeagueData(), 2, 5), 0)
        << "his club is not in cup 2";
    EXPECT_EQ(CupSimulator::scorerOrder(World::loaded(), *CookieForLeague::currentLeagueData(), 1, 99), 0);
    RoundRecords mine;
    mine.playerGoals = 3;
    mine.assist = 1;
    c.records.push_back(mine);
    // Three rows remain: the user with 3, club 4's B with 3 and club 2's A with 2. Counters at 0
    // give no row, nor does club 2's 7, which has no name to go with it.
    const std::vector<PlayerScoreVO> table =
        CupSimulator::getTopScores(World::loaded(), *CookieForLeague::currentLeagueData(), 1, true);
    ASSERT_EQ(table.size(), 3u);
    EXPECT_TRUE(table[0].isPlayer) << "level with club 4's B, the user's club comes first";
    EXPECT_EQ(table[0].name, "Ayo");
    EXPECT_EQ(table[0].goals, 3);
    EXPECT_EQ(table[1].team, 4);
    EXPECT_EQ(table[1].name, "B");
    EXPECT_EQ(table[2].team, 2);
    EXPECT_EQ(table[2].name, "A");
    EXPECT_EQ(CupSimulator::scorerOrder(World::loaded(), *CookieForLeague::currentLeagueData(), 1, 5), 1);
    EXPECT_TRUE(CupSimulator::isTopScorer(World::loaded(), *CookieForLeague::currentLeagueData(), 1));
    EXPECT_EQ(CupSimulator::assistOrder(World::loaded(), *CookieForLeague::currentLeagueData(), 1, 5), 1);
    // The user and club 4 have one assist each.
    EXPECT_EQ(CupSimulator::getTopAssisters(World::loaded(), *CookieForLeague::currentLeagueData(), 1, true).size(),
              2u);

    EXPECT_EQ(CupSimulator::getCupsOfTeam(*CookieForLeague::currentLeagueData(), 5).size(), 1u);
    // Compared by address: the queries hand out the stored cup and entrant themselves, and nullptr
    // for a cup the user's club is not in.
    EXPECT_EQ(CupSimulator::myCupStatus(*CookieForLeague::currentLeagueData(), 1), &c);
    EXPECT_EQ(CupSimulator::myCupStatus(*CookieForLeague::currentLeagueData(), 2), nullptr);
    EXPECT_EQ(CupSimulator::myTeamStatus(*CookieForLeague::currentLeagueData(), 1), CupSimulator::entrantOf(5, c));
    // No round has been closed, so club 5 is still in the groups and its order is 16, the placing
    // of a team that gets no further in a cup of 16.
    const HistroyVO h = MakeHistroyVOUtil::make(World::loaded(), w.vo());
    ASSERT_EQ(h.cupRecords.size(), 1u) << "the cups his side entered";
    EXPECT_EQ(h.cupRecords[0].cupID, 1);
    EXPECT_EQ(h.cupRecords[0].team, 5);
    EXPECT_EQ(h.cupRecords[0].playerGoals, 3);
    EXPECT_EQ(h.cupRecords[0].goalOrder, 1);
    EXPECT_EQ(h.cupRecords[0].playedRounds, 1);
    EXPECT_EQ(h.cupRecords[0].order, 16);
}

TEST(CupQueries, ACupPastItsLastLeagueRoundNoLongerHoldsTheSeasonOpen) {
    CupLayout d = format('D');
    // Cup round k falls in league round 2k + 1, so the sixth and last is played in league round
    // 13.
    d.rounds = "3|5|7|9|11|13";
    CupWorld w(clubs(1, 16, "1_1"), league("1_1", 16, 30), cup(d), 1);
    CupStatusVO& c = w.enter(1, ids(1, 16));
    c.round = 6;
    // The user's club 1 is made a finalist, so the cup is open for the season and for the user
    // alike.
    c.knokoutTeams1 = {{1, 0, false}, {2, 0, false}};
    w.vo().round = 13;
    EXPECT_FALSE(CupSimulator::isAllCupEnd(World::loaded(), *CookieForLeague::currentLeagueData()))
        << "its final is still due";
    EXPECT_FALSE(CupSimulator::isAllMyCupEnd(World::loaded(), *CookieForLeague::currentLeagueData()));
    // The cup still stands at round 6 with its final unplayed; the league round alone ends it
    // here.
    w.vo().round = 14;
    EXPECT_TRUE(CupSimulator::isAllCupEnd(World::loaded(), *CookieForLeague::currentLeagueData()))
        << "its last league round has passed";
    // Round 7 is past the six of format D, which ends the cup however early the league round is.
    c.round = 7;
    w.vo().round = 1;
    EXPECT_TRUE(CupSimulator::isAllCupEnd(World::loaded(), *CookieForLeague::currentLeagueData())) << "over";
}

TEST(CupQueries, RoundNamesFollowTheStageAndTheLeg) {
    CupWorld w(clubs(1, 16, "1_1"), league("1_1", 16, 30),
               cup(format('A', 1)) + cup(format('B', 2)) + cup(format('C', 3)) + cup(format('D', 4)), 1);
    for (int id = 1; id <= 4; ++id) {
        // Names depend on the configuration and the round number, so cups with an id and no
        // entrants are enough.
        w.vo().cupStatus.emplace_back();
        w.vo().cupStatus.back().cupID = id;
    }
    struct Case {
        int cupID, round;
        bool ignoreRound;
        const char* key;
    };
    // In the two-leg cup 2, rounds 7 and 8 are one tie: the key takes _1 or _2 for the leg, and
    // ignoreRound drops it. The final, round 13, is one match and has no suffix. The key
    // cup_half_final belongs to the third-place round, 7 in cup 1 and 6 in cup 3; the semi-finals
    // use round4_2.
    const Case cases[] = {
        {1, 4, false, "round16_8"},      {1, 5, false, "round8_4"},    {1, 6, false, "round4_2"},
        {1, 7, false, "cup_half_final"}, {1, 8, false, "cup_final"},   {2, 7, false, "round16_8_1"},
        {2, 8, false, "round16_8_2"},    {2, 8, true, "round16_8"},    {2, 10, false, "round8_4_2"},
        {2, 11, true, "round4_2"},       {2, 12, false, "round4_2_2"}, {2, 13, false, "cup_final"},
        {3, 4, false, "round8_4"},       {3, 5, false, "round4_2"},    {3, 6, false, "cup_half_final"},
        {3, 7, false, "cup_final"},      {4, 6, false, "cup_final"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(CupSimulator::getRoundName(World::loaded(), CupSimulator::getCupStatusVO(k.cupID, w.vo()), k.round,
                                             k.ignoreRound),
                  LM::getText(k.key))
            << k.cupID << " round " << k.round;
    EXPECT_EQ(CupSimulator::getRoundName(World::loaded(), CupSimulator::getCupStatusVO(2, w.vo()), 2, false),
              LM::getText("groupStage") + " " + LM::getText("round_", {"2"}));
    EncounterVO e;
    e.cupID = 3;
    EXPECT_EQ(MatchNames::fixtureName(e, 6), "Cup 3 " + LM::getText("cup_half_final"));
    // Order 0, the answer of getOrder for a team outside the cup, shares its text with 32.
    const std::pair<int, const char*> orders[] = {{1, "champion"}, {2, "runnerup"}, {3, "third"},  {4, "the4"},
                                                  {8, "the8"},     {16, "the16"},   {32, "the32"}, {0, "the32"}};
    for (auto [order, key] : orders) EXPECT_EQ(CupSimulator::getOrderName(order), LM::getText(key)) << order;
}

TEST(CupQueries, ATeamsCupScheduleListsItsPlayedAndComingRounds) {
    CupLayout d = format('D');
    d.rounds = "3|5|7|9|11|13";
    CupWorld w(clubs(1, 16, "1_1"), league("1_1", 16, 30), cup(d), 1);
    CupStatusVO& c = w.enter(1, ids(1, 16));
    playRound(c);
    const std::vector<ScheduleVO> rows =
        StatisticsUtil::getCupTeamSchedule(World::loaded(), *CookieForLeague::currentLeagueData(), 5, 1);
    // Club 5 is t1 of group A (1, 5, 9, 13): 5-9 played, 5-1 and 13-5 to come; the quarter-finals are not
    // drawn yet.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].isDone);
    EXPECT_EQ(rows[0].cupRound, 1);
    // cupRound counts within the cup, while round is the league round from the configured list:
    // cup round 1 is league round 3.
    EXPECT_EQ(rows[0].round, 3);
    EXPECT_EQ(std::make_pair(rows[0].team1, rows[0].team2), std::make_pair(5, 9));
    // The record is kept from club 5's side. Club 5 is team1 in this match, so its own goals are
    // team1Goals.
    const auto& played = CupSimulator::entrantOf(5, c)->simpleRoundRecords[0];
    EXPECT_EQ(rows[0].team1Goals, played.myTeamGoals);
    EXPECT_EQ(rows[0].team2Goals, played.opponentGoals);
    EXPECT_FALSE(rows[1].isDone);
    EXPECT_EQ(rows[1].round, 5);
    EXPECT_EQ(std::make_pair(rows[1].team1, rows[1].team2), std::make_pair(5, 1));
    EXPECT_EQ(rows[2].round, 7);
    EXPECT_EQ(std::make_pair(rows[2].team1, rows[2].team2), std::make_pair(13, 5));
    for (const ScheduleVO& r : rows) {
        EXPECT_FALSE(r.isLeague());
        EXPECT_EQ(r.cupID, 1);
    }
    // Neither a cup the season does not have nor a club that did not enter is an error; both give
    // an empty schedule.
    EXPECT_TRUE(
        StatisticsUtil::getCupTeamSchedule(World::loaded(), *CookieForLeague::currentLeagueData(), 5, 2).empty());
    EXPECT_TRUE(
        StatisticsUtil::getCupTeamSchedule(World::loaded(), *CookieForLeague::currentLeagueData(), 99, 1).empty());
}

TEST(CupQueries, TheCupRulesReadTheCupsOfTheWorldTheyAreHanded) {
    // The loaded configuration plays cup 1 without a third-place match (D); the handed world plays it
    // with one (C), with the loaded teams and leagues. Both agree until the semi-finals are closed.
    CupWorld w(clubs(1, 16, "1_1"), league("1_1", 16, 30), cup(format('D')), 1);
    // A separate configuration: the loaded one keeps its format D, which the comparisons below
    // depend on.
    const std::unique_ptr<CupConfProxy> third = CupConfProxy::fromText("<Cups>" + cup(format('C')) + "</Cups>");
    const World loaded = World::loaded();
    const World handed{loaded.teams, loaded.nations, loaded.leagues, *third, loaded.shoes, loaded.boosts};
    // The groups are dealt with the loaded configuration. C and D both have four groups of four,
    // so the deal suits the handed world as well.
    CupStatusVO& c = w.enter(1, ids(1, 16));
    // Plays a round by the handed world, which playRound cannot do as it uses World::loaded(). A
    // failed ASSERT_TRUE leaves the lambda, not the test.
    auto play = [&] {
        CupSimulator::handleRestTeamsResults(handed, c.round, c.cupID, w.vo());
        ASSERT_TRUE(CupSimulator::handleEndOfRound(handed, c, w.vo()).played);
    };
    // Three group rounds, the quarter-finals and the semi-finals.
    for (int r = 1; r <= 5; ++r) play();
    ASSERT_EQ(c.knokoutTeams2.size(), 2u) << "the semi-finals' losers meet for third place";
    ASSERT_EQ(c.knokoutTeams1.size(), 2u);
    const int finalist = c.knokoutTeams1[0].team;

    // Round 6: the handed world's third-place match, the loaded world's final.
    auto sides = [](const std::vector<EncounterVO>& list) {
        // A set makes the comparison independent of which side is at home.
        std::set<int> out;
        for (const EncounterVO& e : list) out.insert({e.team1, e.team2});
        return out;
    };
    EXPECT_EQ(sides(CupEncounterUtil::getEncounterList(handed, 6, c)),
              (std::set<int>{c.knokoutTeams2[0].team, c.knokoutTeams2[1].team}));
    EXPECT_EQ(sides(CupEncounterUtil::getEncounterList(loaded, 6, c)),
              (std::set<int>{c.knokoutTeams1[0].team, c.knokoutTeams1[1].team}));
    EXPECT_EQ(CupSimulator::getRoundName(handed, &c, 6, false), LM::getText("cup_half_final"));
    EXPECT_EQ(CupSimulator::getRoundName(loaded, &c, 6, false), LM::getText("cup_final"));
    EXPECT_FALSE(CupEncounterUtil::getEncounterVO(handed, finalist, 6, c)) << "a finalist sits out third place";
    EXPECT_FALSE(CupSimulator::isCupEndForTeam(handed, w.vo(), finalist, 1)) << "his final comes next";

    // Round 7 exists only in the handed world.
    play();
    // The cup now stands at round 7: the last round of C, but one past the six of D. The same
    // record is therefore open in one world and over in the other.
    EXPECT_FALSE(c.isCupEnd(handed));
    EXPECT_TRUE(c.isCupEnd(loaded));
    // The default round lists run from 1 to the number of rounds, so 7 is in the handed world's
    // list and not in the loaded one's.
    EXPECT_TRUE(CupSimulator::isRoundDue(handed, c, 7));
    EXPECT_FALSE(CupSimulator::isRoundDue(loaded, c, 7));
    EXPECT_TRUE(CupEncounterUtil::getNextEncounter(handed, finalist, c));
    EXPECT_FALSE(CupEncounterUtil::getNextEncounter(loaded, finalist, c));
    EXPECT_FALSE(CupSimulator::isAllCupEnd(handed, w.vo()));
    EXPECT_TRUE(CupSimulator::isAllCupEnd(loaded, w.vo()));
    play();
    EXPECT_TRUE(c.isCupEnd(handed));
    EXPECT_NE(CupSimulator::getCupChampion(handed, &c), 0);
}
