// The auto-play harness's season-end rules, its retries, and the bounded run's failures: a planted
// fault and a screen nobody drives.

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Style.h"

#include "career/FinalAward.h"
#include "career/ui/ContractResultView.h"
#include "core/GameConfig.h"
#include "core/career/CookieForLeague.h"
#include "core/data/LeagueConfProxy.h"
#include "core/ui/CoreScenes.h"
#include "debug/AutoPlay.h"
#include "debug/AutoPlayRun.h"
#include "debug/SkipMatchComp.h"
#include "matchday/ui/RoundFollowUps.h"
#include "simulation/CareerFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace careerfixture;

namespace {

// TheIdsTheHarnessUsesExist in WorldDataTest.cpp checks that the shipped data has a club with this
// id.
constexpr int CLUB = 45;

/** Skips the season to its end with a skipper of its own. */
void skipSeason(Career& c) {
    // A failed ASSERT returns from this helper alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    SkipMatchComp* s = eng::Object::create("seasonSkipper")->addComponent<SkipMatchComp>();
    // League seasons and cups must both be over before the loop ends. The limit of 300 keeps a
    // season that makes no progress from looping forever.
    for (int i = 0; i < 300 && !(c.vo().isAllSeasonEnd(World::loaded()) &&
                                 CupSimulator::isAllCupEnd(World::loaded(), *CookieForLeague::currentLeagueData()));
         ++i) {
        // The callback writes to this local by reference, so the wait below has to see it run
        // before the iteration ends and the variable goes away.
        bool back = false;
        ASSERT_TRUE(s->simNextMatch([&] { back = true; }));
        ASSERT_TRUE(c.stepUntil([&] { return back; }));
        c.settle();
    }
    // The skipper is removed and a step taken before returning, so it is not left beside the
    // harness that the tests create next.
    eng::Object::destroy(&s->object());
    c.step();
}

/** A harness that is never started (its first frame would create a career of its own); stopped, so a
 *  step goes no further than itself (the transfer does not run on into the season change). */
AutoPlay* idleHarness(bool stopped = true) {
    // The component is disabled before any frame is stepped. The tests then call its methods
    // directly.
    AutoPlay* a = eng::Object::create("AutoPlay")->addComponent<AutoPlay>();
    a->setEnabled(false);
    a->_destroyed = stopped;
    return a;
}

// Puts the global debug and auto-play switches back to off in its destructor, which also runs when
// an ASSERT leaves the test early. Declared before the Career, it is destroyed after it.
struct Switches {
    ~Switches() {
        GameConfig::IS_DEBUG = false;
        GameConfig::setAUTO_PLAY(false);
    }
};

}  // namespace

TEST(AutoPlayHarness, SeasonEndOffersGoToTheLeaguesInTurnAndTheStayRuleDecides) {
    Switches keep;
    Career c(CLUB);
    ASSERT_TRUE(c.ok);
    c.settle();
    ASSERT_NO_FATAL_FAILURE(skipSeason(c));
    const auto& leagues = LeagueConfProxy::instance().getLeagueIndexList();
    // The loop below reads the first three entries of this list.
    ASSERT_GE(leagues.size(), 3u);
    AutoPlay* a = idleHarness();
    // The three passes run on the same finished season. The counter stands for the number of
    // transfers, and what moves on between them is the harness's leagueOrder.
    for (int season = 0; season < 3; ++season) {
        SCOPED_TRACE(testing::Message() << "transfer " << season);
        // A contract or offers left from the previous pass would influence this one, so both are
        // cleared.
        c.vo().nextContract.reset();
        c.vo().pendingContracts.clear();
        int asked = -1, picked = -1;
        // The first draw picks the club, and its range is recorded to compare with the league's
        // size. It takes the last index, n - 1, and later draws in the same transfer get 0.
        a->drawIndex = [&](int n) {
            if (asked < 0) {
                asked = n;
                picked = n - 1;
                return picked;
            }
            return 0;
        };
        const bool stay = season == 1;
        // The second pass draws exactly STAY_CHANCE, which must still count as staying. The others
        // draw 0.66, just above it.
        a->drawValue = [stay] { return stay ? AutoPlay::STAY_CHANCE : 0.66f; };
        a->transter();
        const std::vector<TeamStatusVO>* teams = c.vo().teamsStatus.find(leagues[static_cast<size_t>(season)]);
        ASSERT_NE(teams, nullptr);
        EXPECT_EQ(asked, static_cast<int>(teams->size())) << "the club is drawn from list[" << season << "]";
        const int drawn = (*teams)[static_cast<size_t>(picked)].id;
        bool offered = false;
        for (const auto& p : c.vo().pendingContracts) offered |= p.team == drawn;
        EXPECT_TRUE(offered) << "the drawn club " << drawn << " made an offer";
        ASSERT_TRUE(c.vo().nextContract);
        // Whether the player's own club made an offer depends on the career, so it is read from
        // the offers. Without one, even the staying draw has to end at the last offer in the list.
        bool ownOffer = false;
        for (const auto& p : c.vo().pendingContracts) ownOffer |= p.team == c.vo().myTeam;
        if (stay && ownOffer)
            EXPECT_EQ(c.vo().nextContract->team, c.vo().myTeam) << "0.65 stays";
        else
            EXPECT_EQ(c.vo().nextContract->team, c.vo().pendingContracts.back().team) << "0.66 (or no own offer) moves";
        EXPECT_GT(c.vo().myNationalTeam, 9999) << "a drawn national team";
        // The position wraps at the end of the list: with three leagues, the third transfer would
        // bring it back to 0.
        EXPECT_EQ(a->leagueOrder, (season + 1) % static_cast<int>(leagues.size()));
    }
}

TEST(AutoPlayHarness, WithoutTheClubsOfferTheDrawnClubStands) {
    Switches keep;
    Career c(CLUB);
    ASSERT_TRUE(c.ok);
    c.settle();
    ASSERT_NO_FATAL_FAILURE(skipSeason(c));
    AutoPlay* a = idleHarness();
    // A draw of 0 lies below the stay limit, so a move can only come from the club's offer being
    // absent.
    a->drawValue = [] { return 0.0f; };  // would stay, if the club had offered
    a->drawIndex = [](int) { return 0; };
    // The offers exist already, none of them the club's: the command adds nothing more.
    const std::vector<TeamStatusVO>* teams =
        c.vo().teamsStatus.find(LeagueConfProxy::instance().getLeagueIndexList()[0]);
    ASSERT_NE(teams, nullptr);
    PendingContractVO other;
    // Index 0 is what drawIndex returns, so the prepared offer comes from index 1, or from index 2
    // when index 1 is the player's own club.
    other.team = (*teams)[1].id == c.vo().myTeam ? (*teams)[2].id : (*teams)[1].id;
    c.vo().pendingContracts = {other};
    a->transter();
    ASSERT_TRUE(c.vo().nextContract);
    EXPECT_NE(c.vo().nextContract->team, c.vo().myTeam);
    EXPECT_EQ(c.vo().nextContract->team, c.vo().pendingContracts.back().team);
}

TEST(AutoPlayHarness, ASignedContractSkipsTheTransfer) {
    Switches keep;
    Career c(CLUB);
    ASSERT_TRUE(c.ok);
    c.settle();
    ASSERT_NO_FATAL_FAILURE(skipSeason(c));
    // The first season is finished and changed so that the harness closes season 2, which the
    // expected log line and the final season 3 rely on.
    changeSeason(c);  // season 2
    ASSERT_NO_FATAL_FAILURE(skipSeason(c));
    // The contract is generated for the player's own club in its present league. Having
    // nextContract filled is the condition under test.
    PendingContractVO next;
    next.team = c.vo().myTeam;
    next.contract = ContractGenerator(World::loaded(), &c.vo())
                        .generate(next.team, WorldSimulator::getTeamLeagueIndex(World::loaded(), next.team, c.vo()));
    c.vo().nextContract = next;
    // This harness is not marked as stopped, because onRoundEnd has to carry on into the season
    // change.
    AutoPlay* a = idleHarness(false);
    eng::Log::Capture cap;
    a->onRoundEnd();
    // A transfer moves leagueOrder on by one, so 0 shows that none ran.
    EXPECT_EQ(a->leagueOrder, 0) << "no transfer";
    EXPECT_FALSE(cap.contains("joined club"));
    EXPECT_TRUE(cap.contains(AutoPlay::LOG_PREFIX + "<color=green>season end 2</color>"));
    EXPECT_EQ(c.vo().season, 3);
}

TEST(AutoPlayHarness, TheSeasonsFinalAwardIsTakenThroughTheReviewsRuleOnce) {
    Switches keep;
    Career c(CLUB);
    ASSERT_TRUE(c.ok);
    c.settle();
    ASSERT_NO_FATAL_FAILURE(skipSeason(c));
    ASSERT_TRUE(c.vo().myContract);
    // The contract is copied and judged before the award is taken, so the expected amount rests on
    // the state that the harness will find.
    const ContractVO k = *c.vo().myContract;
    ASSERT_GT(k.finalAward, 0);
    const auto checks = FinalAward::judge(World::loaded(), c.vo(), k);
    // A miss is a check that is shown and not met. One that is not shown costs nothing, even when
    // unmet.
    const int misses = static_cast<int>(
        std::count_if(checks.begin(), checks.end(), [](const FinalAward::Check& x) { return x.shown && !x.met; }));
    const int coinsBefore = c.vo().coin;
    AutoPlay* a = idleHarness();
    std::vector<std::string> problems;
    a->onProblem = [&](const std::string& p) { problems.push_back(p); };
    eng::Log::Capture cap;
    // The counter already holds the saves of the skipped season, so the difference is compared.
    const int savesBefore = CookieForLeague::saveRequests;
    a->getFinalAward();
    EXPECT_EQ(CookieForLeague::saveRequests, savesBefore + 1) << "paid, then saved";
    EXPECT_EQ(c.vo().coin, coinsBefore + FinalAward::awardAfter(k.finalAward, misses));
    EXPECT_TRUE(c.vo().finalAwardGot);
    // The contract counts as finished only with no misses, while the award is worked out from the
    // number of misses.
    EXPECT_EQ(c.vo().finishContract, misses == 0);
    EXPECT_TRUE(cap.contains(AutoPlay::LOG_PREFIX + "final award: "));
    EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
    EXPECT_FALSE(ContractResultView::instance) << "the rule, not the screen";
    // The second call has to leave the coins at the same total and log that the award was taken
    // before.
    a->getFinalAward();
    EXPECT_EQ(c.vo().coin, coinsBefore + FinalAward::awardAfter(k.finalAward, misses)) << "once a season";
    EXPECT_TRUE(cap.contains(AutoPlay::LOG_PREFIX + "final award: taken before"));
    c.settle();
}

TEST(AutoPlayHarness, ARefusedSkipIsTriedAgainEverySecond) {
    Switches keep;
    Career c(CLUB);
    ASSERT_TRUE(c.ok);
    c.settle();
    eng::Object* o = eng::Object::create("AutoPlay");
    // The skipper is added and assigned by hand, since the harness is kept disabled.
    o->addComponent<SkipMatchComp>();
    AutoPlay* a = o->addComponent<AutoPlay>();
    a->setEnabled(false);
    a->_skiper = o->getComponent<SkipMatchComp>();
    // Holding the worker keeps the round started below from completing, so the skip request meets
    // a busy runner until release().
    RoundWorker::hold();
    ASSERT_TRUE(LeagueRoundRunner::run(World::loaded(), CookieForLeague::currentLeagueData(), c.myResult(),
                                       c.vo().round, runRoundFollowUps, nullptr, false));
    eng::Log::Capture cap;
    a->playNextRound();
    // Stopping at 3.5 s, midway between two tries, keeps a small timing difference from changing
    // the count of four.
    c.h.runFor(3.5f);
    int ignored = 0;
    // Whole log texts are compared and each match adds 1, so the number of refusals is counted,
    // not just their presence.
    for (const eng::LogEntry& e : cap.entries()) ignored += e.text == AutoPlay::LOG_PREFIX + "skiper ignored";
    EXPECT_EQ(ignored, 4) << "at 0, 1, 2 and 3 s";
    RoundWorker::release();
    const int round = c.vo().round;
    // One further round could be the held one completing. Waiting for more than round + 1 shows
    // that the harness has played on by itself.
    c.stepUntil([&] { return c.vo().round > round + 1; }, 3000);
    EXPECT_GT(c.vo().round, round + 1) << "the loop goes on once the runner is done";
    // The object goes before the career settles, otherwise its loop would keep starting rounds.
    eng::Object::destroy(o);
    c.settle();
}

namespace {

/** Writes a negative coin into the career once round 3 is reached (a fault the run must find). */
class PlantNegativeCoin : public eng::Component {
public:
    void update() override {
        const auto& c = CookieForLeague::currentLeagueData();
        // The career may not exist in the first frames, hence the null check. The test is >= 3
        // because the round may move past 3 between two updates, and done limits the fault to a
        // single write.
        if (c && c->round >= 3 && !done) {
            c->coin = -5;
            done = true;
        }
    }
    bool done = false;
};

}  // namespace

TEST(AutoPlayRunChecks, APlantedFaultEndsTheRunNamingIt) {
    eng::test::Harness h;
    game::registerGame();
    eng::Object* plant = eng::Object::create("plant");
    // The run loads scenes of its own, and the planted component has to survive them to reach
    // round 3.
    plant->dontDestroyOnLoad();
    plant->addComponent<PlantNegativeCoin>();
    AutoPlayRun::Options o;
    o.seed = 4;
    AutoPlayRun::Result r = AutoPlayRun(o).play(h.engine());
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.failure.find("coin -5 below 0"), std::string::npos) << r.failure;
    // rfind with position 0 can match only at the start, so this checks that the line begins with
    // the prefix.
    EXPECT_EQ(r.line().rfind("autoplay FAILED: ", 0), 0u);
    // The career is held statically and would outlive the test, so it is cleared for the next one.
    CookieForLeague::clearCurrentLeagueData();
}

TEST(AutoPlayRunChecks, AScreenWithoutARuleStallsTheRunNamingIt) {
    eng::test::Harness h;
    game::registerGame();
    // The scene offers just the persistent services and one named canvas, so the run finds nothing
    // that it knows how to operate.
    eng::SceneManager::registerScene("MysteryScene", [] {
        core::addPersistentServices();
        eng::ui::Style::canvas("MysteryView", 50);
    });
    AutoPlayRun::Options o;
    o.screens = true;
    o.startScene = "MysteryScene";
    AutoPlayRun::Result r = AutoPlayRun(o).play(h.engine());
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.failure.find("stalled"), std::string::npos) << r.failure;
    // The failure has to name the canvas as well, which tells a maintainer which screen lacks a
    // rule.
    EXPECT_NE(r.failure.find("MysteryView"), std::string::npos) << r.failure;
}

TEST(AutoPlayRunChecks, TheResultLine) {
    AutoPlayRun::Result r;
    r.ok = true;
    r.seasons = 1;
    r.rounds = 38;
    r.matches = 40;
    r.chances = 12;
    // The hash prints as 16 hexadecimal digits padded with zeros, so 0xabc gains 13 leading zeros.
    r.hash = 0xabcULL;
    EXPECT_EQ(r.line(), "autoplay ok: seasons 1 rounds 38 matches 40 chances 12 hash 0000000000000abc");
    // The counts stay set, yet a failed result prints only the failure text.
    r.ok = false;
    r.failure = "round 4: coin -1 below 0";
    EXPECT_EQ(r.line(), "autoplay FAILED: round 4: coin -1 below 0");
}
