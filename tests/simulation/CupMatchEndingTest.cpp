// The endings of a live cup match: the goal-attempt offer reads the whole tie (the legs played and
// this match's goals), extra time comes only in a round that needs a winner and an undecided tie.

#include "engine/core/Object.h"

#include "CupFixture.h"
#include "core/career/CookieForLeague.h"
#include "simulation/MatchSimulator.h"

#include <gtest/gtest.h>

using namespace cupfixture;

namespace {

/** A simulator for the user's club 1 against club 2 in cup 1, not yet running its clock. */
struct CupMatch {
    explicit CupMatch(int home, int away) {
        o = eng::Object::create("MatchSimulateView");
        o->addComponent<MatchEventManager>();
        sim = o->addComponent<MatchSimulator>();
        evo.team1 = home;
        evo.team2 = away;
        evo.cupID = 1;
        sim->startMatch(World::loaded(), CookieForLeague::currentLeagueData(), home, away, 1, evo);
        sim->stopAllRoutines();
    }
    ~CupMatch() { eng::Object::destroy(o); }
    void score(int mine, int theirs) {
        const bool home = evo.team1 == 1;
        sim->result->team1Goals = home ? mine : theirs;
        sim->result->team2Goals = home ? theirs : mine;
    }
    eng::Object* o = nullptr;
    MatchSimulator* sim = nullptr;
    EncounterVO evo;
};

}  // namespace

TEST(CupMatchEnding, AOneLegTieCountsTodaysScore) {
    CupWorld w(clubs(1, 16, "1_1"), league("1_1", 16, 30), cup(format('D')), 1);
    CupStatusVO& c = w.enter(1, ids(1, 16));
    struct Case {
        int round, mine, theirs;
        bool offer, extraTime;
    };
    // Round 4 is the first knockout round of sixteen in one leg: it needs a winner.
    const Case cases[] = {{4, 0, 2, false, false}, {4, 1, 2, true, false},  {4, 1, 1, true, true},
                          {4, 0, 0, true, true},   {4, 2, 1, false, false}, {1, 0, 1, true, false},
                          {1, 0, 2, false, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "round " << k.round << ", " << k.mine << "-" << k.theirs);
        c.round = k.round;
        CupMatch m(1, 2);
        m.score(k.mine, k.theirs);
        EXPECT_EQ(m.sim->needGT(), k.offer);
        EXPECT_EQ(m.sim->needEXMatch(m.evo), k.extraTime);
    }
}

TEST(CupMatchEnding, ASecondLegCountsTheFirstLeg) {
    CupWorld w(clubs(1, 32, "1_1"), league("1_1", 32, 62), cup(format('B')), 1);
    CupStatusVO& c = w.enter(1, ids(1, 32));
    c.round = 7;
    play(c, 2, 1, 1, 0);  // the first leg: the user's club lost 0-1 away
    c.round = 8;
    struct Case {
        int mine, theirs;
        bool offer;
    };
    const Case cases[] = {{0, 0, true}, {0, 1, false}, {1, 1, true}, {2, 0, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "today " << k.mine << "-" << k.theirs);
        CupMatch m(1, 2);
        m.score(k.mine, k.theirs);
        EXPECT_EQ(m.sim->needGT(), k.offer);
    }
}
