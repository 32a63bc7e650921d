// The chance schedule of a live match: how many chances each side gets from the two strengths, the
// order (shots break up the user's pass and dribble runs, the opponent's chances spread out and never
// last) and the minutes, over many seeds.

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include "core/career/CookieForLeague.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/ShoesConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/data/World.h"
#include "services/GMTTimer.h"
#include "simulation/AssignEvents.h"
#include "simulation/MatchEventManager.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

// Builds one team entry for the config. Beyond the texts made from the id, ability is the one
// value that differs between the teams, so differences in the chance counts can be traced to
// strength.
std::string chanceTeam(int id, float ability) {
    return eng::cat("<Team><id>", id, "</id><nick>T", id, "</nick><name>T", id, "</name><ability>", ability,
                    "</ability><abilityOrder>1</abilityOrder><kit>3</kit><leagueIndex>1_1</leagueIndex>",
                    "<needPlayerLevel>0</needPlayerLevel><star>4</star><playersAttack>A|B</playersAttack>",
                    "<playersMiddle>C</playersMiddle></Team>");
}

struct Schedule : ::testing::Test {
    std::shared_ptr<LeagueStatusVO> career = std::make_shared<LeagueStatusVO>();
    // Teams 1 and 2 are equal at 60, and the others give the ratios the cases need, such as 30/60
    // = 0.5 and 90/60 = 1.5. Season 2 is the default so that first-season rules apply just where a
    // test sets season 1.
    void SetUp() override {
        TeamsConfigProxy::loadFromText("<Teams>" + chanceTeam(1, 60) + chanceTeam(2, 60) + chanceTeam(3, 30) +
                                       chanceTeam(4, 90) + chanceTeam(5, 40) + chanceTeam(6, 50) + chanceTeam(7, 20) +
                                       "</Teams>");
        career->season = 2;
        career->round = 10;
        CookieForLeague::setCurrentLeagueData(career);
    }
    // The career and both configs are reached through static calls and would outlive the fixture
    // object, so each is put back here. The shoe config is reset after each test, although a
    // single test loads it.
    void TearDown() override {
        CookieForLeague::clearCurrentLeagueData();
        TeamsConfigProxy::reset();
        ShoesConfProxy::reset();
    }
    /** The counts over many seeds: every (myChance, oppChance) pair seen. */
    std::set<std::pair<int, int>> countsSeen(int me, int opp) {
        // The set drops repeats, and callers compare it with the expected pairs for equality. A
        // pair that should not occur fails a case, and so does an expected pair that none of the
        // 200 seeds produced.
        std::set<std::pair<int, int>> seen;
        for (int seed = 1; seed <= 200; ++seed) {
            // Reseeding before each call makes a seed's result independent of the seeds run before
            // it.
            eng::Random::seed(seed);
            int my = 0, op = 0;
            AssignEvents::setTeamChances(World::loaded(), career.get(), me, opp, me, opp, my, op);
            seen.insert({my, op});
        }
        return seen;
    }
};

using Pairs = std::set<std::pair<int, int>>;

// The candidate-place tests depend on the side, the kind and the position of an event, so these
// two helpers leave the minute at 0 throughout.
KickEvent mine(bool shot) {
    return {0, true, shot};
}
KickEvent theirs() {
    return {0, false, false};
}

}  // namespace

TEST_F(Schedule, ChanceCountsFromTheTwoStrengths) {
    struct Case {
        const char* name;
        int season, round, me, opp;
        Pairs expected;
    };
    // In the expected pairs the user's count is twice b: b 2 gives 4, b 3 gives 6 and b 4 gives 8.
    // The opponent's count equals b except against the much weaker side, where it stays at 2.
    const Case cases[] = {
        {"equal sides outside the first season", 2, 10, 1, 2, {{6, 3}}},
        {"a much weaker opponent (ratio 0.5): 3 or 4, the opponent 2 either way", 2, 10, 1, 3, {{6, 2}, {8, 2}}},
        {"a much stronger opponent (ratio 1.5): the opponent gets b", 2, 10, 1, 4, {{4, 2}, {6, 3}}},
        // 40 v 50 is 1.25 on its own; raised by 18 each it is 1.17: always three.
        {"the first season raises both sides", 2, 10, 5, 6, {{4, 2}, {6, 3}}},
        {"the first season raises both sides", 1, 10, 5, 6, {{6, 3}}},
        // 20 v 60: 1.59 even after the raise, so b may be 2, but not in rounds 1 to 3 of season 1.
        {"rounds 1 to 3 of season 1 keep three", 1, 3, 7, 2, {{6, 3}}},
        {"from round 4 the stronger opponent may cut it", 1, 4, 7, 2, {{4, 2}, {6, 3}}},
    };
    for (const Case& c : cases) {
        // countsSeen hands this same career object to setTeamChances, so season and round must be
        // written before the call. Each case sets both, which keeps the cases independent of their
        // order.
        career->season = c.season;
        career->round = c.round;
        EXPECT_EQ(countsSeen(c.me, c.opp), c.expected) << c.name << " (season " << c.season << ")";
    }
}

TEST_F(Schedule, CandidatePlacesOfShotsAndOpponentChances) {
    const std::vector<KickEvent> passes3 = {mine(false), mine(false), mine(false)};
    // The results are insertion places, not indexes of existing events. Place 2 follows two passes
    // and place 3, the end of the list, follows three; place 1 follows a single pass and is left
    // out.
    EXPECT_EQ(AssignEvents::getMustShootIndex(passes3), (std::vector<int>{2, 3}));
    // Only after runs of two or more, whatever the shots already there.
    EXPECT_EQ(AssignEvents::getMustShootIndex({mine(false), mine(false), mine(true), mine(true), mine(false)}),
              (std::vector<int>{2}));
    // The shot in the middle resets the run, so neither pass reaches a run of two. This function
    // reports "no place" as an empty list, unlike getNoContinus3Dex, which returns a list holding
    // 0.
    EXPECT_TRUE(AssignEvents::getMustShootIndex({mine(false), mine(true), mine(false)}).empty());
    // Never a third shot in a row; 0 when nothing fits.
    EXPECT_EQ(AssignEvents::getNoContinus3Dex({mine(true), mine(true), mine(false)}), (std::vector<int>{3}));
    // Places 0, 1 and 2 would each make three shots in a row here. The 0 is therefore a fallback
    // and not a place that fits, and a caller can't tell it from a real place 0 by the value
    // alone.
    EXPECT_EQ(AssignEvents::getNoContinus3Dex({mine(true), mine(true)}), (std::vector<int>{0}));
    // The first opponent chance goes after the middle (n 6: above 3), never at the very end.
    const std::vector<KickEvent> six(6, mine(true));
    // The second argument is the number of opponent chances already placed. With 0 the place must
    // be above 6 / 2 = 3 and below 6, which leaves 4 and 5; with 1 the lower bound is gone, but 6,
    // the very end, stays excluded.
    EXPECT_EQ(AssignEvents::getNoContinus3DexForOppo(six, 0), (std::vector<int>{4, 5}));
    EXPECT_EQ(AssignEvents::getNoContinus3DexForOppo(six, 1), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    const std::vector<KickEvent> twoTheirs = {mine(true), theirs(), theirs(), mine(true)};
    // Places 1, 2 and 3 touch the two opponent chances and would make a run of three, and place 4
    // is the end. That leaves 0.
    EXPECT_EQ(AssignEvents::getNoContinus3DexForOppo(twoTheirs, 2), (std::vector<int>{0}));
    // Index 6 is one past the last of six events and -1 is before the first. Both queries answer
    // false for such an index, so neighbours can be asked about at the edges of the list.
    EXPECT_FALSE(AssignEvents::isShootChance(six, 6));
    EXPECT_FALSE(AssignEvents::isOppotChance(six, -1));
}

TEST_F(Schedule, SequencesOverManySeeds) {
    for (int seed = 1; seed <= 400; ++seed) {
        eng::Random::seed(seed);
        // The remainders by 3 and by 4 run through all twelve pairings of 6 to 8 user chances with
        // 1 to 4 opponent chances every twelve seeds.
        const int my = 6 + seed % 3, opp = 1 + seed % 4;
        std::vector<KickEvent> list = AssignEvents::getEvents(my, opp);
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << my << " v " << opp);
        ASSERT_EQ(static_cast<int>(list.size()), my + opp);
        EXPECT_TRUE(list.back().isMyTeamEvent) << "the last chance is the user's";
        int mineCount = 0, shots = 0, run = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            mineCount += list[i].isMyTeamEvent;
            shots += list[i].isMyTeamEvent && list[i].isShootChance;
            // The run counts opponent chances in succession and falls back to 0 at each user
            // chance.
            run = list[i].isMyTeamEvent ? 0 : run + 1;
            // With at least twice as many user chances there is always room between them.
            EXPECT_LT(run, 3) << "three opponent chances in a row at " << i;
            if (i > 0) {
                EXPECT_LT(list[i - 1].time, list[i].time) << "minutes follow the order";
            }
            const int t = list[i].time;
            // Minutes run on one clock through the match here, with 45 left out between the
            // halves. The manager's list restarts the second half instead, so 46 to 95 here
            // corresponds to 1 to 50 there.
            EXPECT_TRUE((t >= 3 && t <= 44) || (t >= 46 && t <= 95)) << "minute " << t;
        }
        EXPECT_EQ(mineCount, my);
        // The division rounds up: 6 chances give 3 shots, 7 give 4 and 8 give 4.
        EXPECT_EQ(shots, (my + 1) / 2) << "half the user's chances are shots, the odd one too";
        EXPECT_GE(list.front().time, 3);
    }
    // A lone opponent chance always lands in the later half of the user's sequence.
    for (int seed = 1; seed <= 100; ++seed) {
        eng::Random::seed(seed);
        std::vector<KickEvent> list = AssignEvents::getEvents(6, 1);
        auto it = std::find_if(list.begin(), list.end(), [](const KickEvent& k) { return !k.isMyTeamEvent; });
        EXPECT_GT(it - list.begin(), 3) << "seed " << seed;
    }
}

TEST_F(Schedule, EventListHalvesEndsAndExtraTimeMinutes) {
    MatchEventManager em;
    for (int seed = 1; seed <= 200; ++seed) {
        eng::Random::seed(seed);
        // The user's club 1 is the away side in this call. That separates playerTrigger, which
        // follows the attacking team, from the home side.
        em.initEvents(World::loaded(), career.get(), 1, 2, 2, 1);
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const auto& list = em.eventList();
        ASSERT_EQ(list.size(), 6u + 3u + 4u);
        int lastSecondHalf = 0;
        // Adding 4 to the index, rather than subtracting it from the unsigned size, can't wrap
        // around. The loop covers the nine chances and leaves out the four markers at the tail.
        for (size_t i = 0; i + 4 < list.size(); ++i) {
            const MatchEventVO& e = *list[i];
            EXPECT_TRUE(e.isChance());
            EXPECT_EQ(e.homeTeam, 2);
            EXPECT_EQ(e.myTeam, 1);
            EXPECT_EQ(e.playerTrigger, e.attackTeam == 1);
            if (e.isFirstHalf)
                EXPECT_TRUE(e.time >= 3 && e.time <= 44) << e.time;
            else
                EXPECT_TRUE(e.time >= 1 && e.time <= 50) << e.time;
            if (!e.isFirstHalf) lastSecondHalf = std::max(lastSecondHalf, e.time);
        }
        const MatchEventVO& start1 = *list[list.size() - 4];
        const MatchEventVO& end1 = *list[list.size() - 3];
        const MatchEventVO& start2 = *list[list.size() - 2];
        const MatchEventVO& end2 = *list.back();
        EXPECT_TRUE(start1.isStartEvent && start1.isFirstHalf && start1.time == 1);
        EXPECT_TRUE(end1.isEndEvent && end1.isFirstHalf && end1.time == 45);
        EXPECT_TRUE(start2.isStartEvent && !start2.isFirstHalf && start2.time == 1);
        EXPECT_TRUE(end2.isEndEvent && !end2.isFirstHalf);
        // Two minutes after the latest event of the list, the first half's end (45) included.
        EXPECT_EQ(end2.time, std::max(47, lastSecondHalf + 2));

        std::vector<int> et = em.getETEventTimes();
        ASSERT_EQ(et.size(), 4u);
        EXPECT_EQ(std::set<int>(et.begin(), et.end()).size(), 4u);
        for (int t : et) EXPECT_TRUE(t >= 4 && t <= 26) << t;
    }
}

TEST_F(Schedule, FirstRoundChancesArePassesAndTheAttackBoostAddsALastShot) {
    career->season = 1;
    career->round = 1;
    MatchEventManager em;
    eng::Random::seed(3);
    em.initEvents(World::loaded(), career.get(), 1, 2, 1, 2);
    for (const MatchEventPtr& e : em.eventList())
        if (e->playerTrigger && e->action == KickType::DRIBBLE) ADD_FAILURE() << "no dribble in the very first round";

    career->season = 2;
    ShoesConfProxy::loadFromText(
        "<Items><item><id>9</id><coin>1</coin><gems>0</gems><rounds>9</rounds>"
        "<totalSeconds>0</totalSeconds><enabled>1</enabled><attackBoost>1</attackBoost>"
        "</item></Items>");
    // The item is configured, added to the career and then put in use, all before initEvents
    // builds the list. Its attackBoost of 1 raises the user's chances from 6 to 7, while
    // orgPlayerTriggerNum keeps the count without the boost.
    career->addItem(9, GMTTimer::nowLocalSeconds());
    career->addUsingItem(World::loaded(), 9, GMTTimer::nowLocalSeconds());
    for (int seed = 1; seed <= 50; ++seed) {
        eng::Random::seed(seed);
        em.initEvents(World::loaded(), career.get(), 1, 2, 1, 2);
        EXPECT_EQ(em.orgPlayerTriggerNum, 6);
        EXPECT_EQ(em.totalPlayerTriggerNum, 7);
        EXPECT_EQ(em.getPlayerChanceNum(), 7);
        // The list holds 7 + 3 + 4 = 14 events, so size - 5 is index 9, the last chance, just
        // ahead of the markers at 10 to 13.
        const MatchEventVO& last = *em.eventList()[em.eventList().size() - 5];  // before the four markers
        EXPECT_TRUE(last.playerTrigger);
        EXPECT_FALSE(last.isPass() || last.isDribble()) << "the extra chance is a shot, at the end";
    }
}

TEST_F(Schedule, GoalAttemptMovesTheEventOfItsMinuteOn) {
    MatchEventManager em;
    eng::Random::seed(1);
    em.initEvents(World::loaded(), career.get(), 1, 2, 1, 2);
    // The pointer shares the event with the list, so the shift made by the insertion shows through
    // it. The minute is copied into E first because end->time itself changes.
    MatchEventPtr end = em.eventList().back();
    const int E = end->time;
    MatchEventPtr gt = em.addGoalAttempEvent(E, false);
    EXPECT_EQ(end->time, E + 1);
    EXPECT_EQ(em.getMatchEventByTime(E, false, false), gt);
    EXPECT_TRUE(gt->isGoalAttempt && gt->playerTrigger && gt->action == KickType::NORMAL);
    EXPECT_EQ(gt->attackTeam, 1);
    EXPECT_EQ(gt->myTeam, 1) << "the bought chance carries the user's team";
    // Extra-time events are their own period.
    MatchEventPtr et = em.addETEvent(false, E);
    EXPECT_EQ(et->attackTeam, 2);
    // The chance in normal time and this one share minute E in the same manager, and the last
    // argument of the lookup tells them apart. With E at 50, fullTime would give 140.
    EXPECT_EQ(em.getMatchEventByTime(E, false, true), et);
    EXPECT_EQ(et->fullTime(), E + 90);
}
