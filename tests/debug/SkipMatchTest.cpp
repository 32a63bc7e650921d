// Skipping the user's fixtures: the refusals, the made-up scores, the rounds without him, the cup rounds
// of others first, the season's end; the hub's debug panel and its buttons.

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/ui/Selectable.h"

#include "career/ui/RoundSkipOverlay.h"
#include "core/GameConfig.h"
#include "core/InitApplication.h"
#include "core/career/CookieForLeague.h"
#include "core/career/CupStatusVO.h"
#include "core/data/LeagueConfProxy.h"
#include "core/ui/StageLoading.h"
#include "debug/DebugLeague.h"
#include "debug/SkipMatchComp.h"
#include "debug/WorldChecker.h"
#include "matchday/ui/RoundFollowUps.h"
#include "simulation/CareerFixture.h"
#include "simulation/CupEncounterUtil.h"

#include <gtest/gtest.h>

using namespace careerfixture;

namespace {

/** A club of a league with fewer rounds than the world's longest (its season has rounds without it). */
constexpr int SHORT_LEAGUE_CLUB = 45;

// The component sits alone on a new object: a skip needs no hub or panel around it.
SkipMatchComp* skipper() {
    return eng::Object::create("skipper")->addComponent<SkipMatchComp>();
}

/** One skip to its callback; false when refused or when it never called back. */
bool skipOnce(Career& c, SkipMatchComp* s) {
    // An accepted skip may finish many frames later, so the helper steps the career until the
    // callback sets this flag. It then settles, so that the caller reads a finished record and can
    // skip again at once. A refusal returns before any step.
    bool back = false;
    if (!s->simNextMatch([&] { back = true; })) return false;
    const bool ok = c.stepUntil([&] { return back; });
    c.settle();
    return ok;
}

bool seasonOver(Career& c) {
    return c.vo().isAllSeasonEnd(World::loaded()) &&
           CupSimulator::isAllCupEnd(World::loaded(), *CookieForLeague::currentLeagueData());
}

// Counts the user's own cup matches over all cups. Added to his league records, it shows whether a
// fixture of his, of either kind, has been played.
int cupRecords(const LeagueStatusVO& vo) {
    int n = 0;
    for (const CupStatusVO& cup : vo.cupStatus) n += static_cast<int>(cup.records.size());
    return n;
}

}  // namespace

TEST(SkipMatch, RefusedWhileARoundIsProcessed) {
    Career c(7);
    ASSERT_TRUE(c.ok);
    c.settle();
    SkipMatchComp* s = skipper();
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"league runner",
         [&] {
             LeagueRoundRunner::run(World::loaded(), CookieForLeague::currentLeagueData(), c.myResult(), c.vo().round,
                                    runRoundFollowUps, nullptr, false);
         }},
        {"cup runner",
         [&] {
             const CupStatusVO& cup = c.vo().cupStatus.front();
             CupRoundRunner::run(World::loaded(), CookieForLeague::currentLeagueData(), std::nullopt, cup.cupID,
                                 cup.round, runRoundFollowUps, nullptr, false);
         }},
        {"loading overlay", [] { StageLoading::create("loading"); }},
        {"round skipper", [] { startRoundSkip(nullptr); }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        RoundWorker::hold();
        k.make();
        int calls = 0;
        EXPECT_FALSE(s->simNextMatch([&] { ++calls; }));
        EXPECT_TRUE(SkipMatchComp::busy());
        RoundWorker::release();
        if (StageLoading* l = StageLoading::instance.get()) eng::Object::destroy(&l->object());
        c.stepUntil([] { return Career::idle() && !StageLoading::instance; });
        c.step();
        EXPECT_EQ(calls, 0) << "a refused skip never calls back";
    }
    EXPECT_TRUE(skipOnce(c, s)) << "accepted once all is idle";
}

TEST(SkipMatch, EverySkippedMatchIsAWinByTheSkipScores) {
    for (uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Career c(7, seed);
        ASSERT_TRUE(c.ok);
        c.settle();
        SkipMatchComp* s = skipper();
        // The limit of 200 keeps a season that never ends from looping for ever; the assertion
        // after the loop tells that case from a finished season.
        for (int i = 0; i < 200 && !seasonOver(c); ++i) ASSERT_TRUE(skipOnce(c, s)) << "skip " << i;
        ASSERT_TRUE(seasonOver(c));
        // Without a record the loop below would pass with nothing checked.
        ASSERT_FALSE(c.vo().records.empty());
        for (const RoundRecords& r : c.vo().records) {
            // The league ranges leave no room for a draw or a loss: the closest score is 3:1. In
            // the cups it is 2:1.
            EXPECT_GE(r.myTeamGoals, 3) << "round " << r.round;
            EXPECT_LE(r.myTeamGoals, 4);
            EXPECT_LE(r.opponentGoals, 1);
            EXPECT_LE(r.playerGoals, 1);
            EXPECT_LE(r.assist, 1);
        }
        // Cup skips fill the score from either side. These flags prove that the season had both,
        // so the ranges were checked for home and away matches alike.
        bool home = false, away = false;
        for (const CupStatusVO& cup : c.vo().cupStatus)
            for (const RoundRecords& r : cup.records) {
                EXPECT_GE(r.myTeamGoals, 2) << "cup " << cup.cupID << " round " << r.round;
                EXPECT_LE(r.myTeamGoals, 3);
                EXPECT_LE(r.opponentGoals, 1);
                (r.isHome ? home : away) = true;
            }
        EXPECT_TRUE(home && away) << "cup skips as team1 and as team2";
        EXPECT_EQ(WorldChecker::checkSeasonEnd(c.vo()), std::vector<std::string>{});
    }
}

TEST(SkipMatch, ARoundWithoutTheUserCallsBackOnlyOnceTheSkipperIsDone) {
    Career c(SHORT_LEAGUE_CLUB);
    ASSERT_TRUE(c.ok);
    c.settle();
    LeagueVOPtr league = LeagueConfProxy::instance().getLeagueVOByIndex(c.vo().myLeagueIndex);
    ASSERT_LT(league->totalRounds, LeagueConfProxy::instance().maxRounds());
    SkipMatchComp* s = skipper();
    for (int i = 0; i < 200 && c.vo().round <= league->totalRounds; ++i) ASSERT_TRUE(skipOnce(c, s));
    ASSERT_FALSE(AllEncounterUtil::getEncounterVO(World::loaded(), c.vo(), c.vo().myTeam, c.vo().round,
                                                  c.vo().myLeagueIndex, true));
    eng::Log::Capture cap;
    int calls = 0, roundAtCall = 0;
    ASSERT_TRUE(s->simNextMatch([&] {
        ++calls;
        roundAtCall = c.vo().round;
    }));
    c.step(2);
    EXPECT_TRUE(SkipNoMeRound::instance) << "the round skipper took over";
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(c.stepUntil([&] { return calls > 0; }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(roundAtCall, LeagueConfProxy::instance().maxRounds() + 1) << "every round without him was played";
    EXPECT_TRUE(cap.contains("Skiping no me round "));
    EXPECT_TRUE(cap.contains("skiped to round "));
}

TEST(SkipMatch, AnotherCupsRoundBeforeHisFixtureIsSkippedOnItsOwn) {
    Career c(SHORT_LEAGUE_CLUB);
    ASSERT_TRUE(c.ok);
    c.settle();
    SkipMatchComp* s = skipper();
    bool seen = false;
    for (int i = 0; i < 200 && !seen && !seasonOver(c); ++i) {
        const int round = c.vo().round;
        CupStatusVO* cup = CupEncounterUtil::getNextCup(World::loaded(), c.vo(), round);
        auto mine =
            AllEncounterUtil::getEncounterVO(World::loaded(), c.vo(), c.vo().myTeam, round, c.vo().myLeagueIndex, true);
        const bool othersFirst =
            cup && mine && mine->cupID != cup->cupID &&
            !CupEncounterUtil::getEncounterVO(
                World::loaded(), CupSimulator::getMyTeamByCup(World::loaded(), *cup, c.vo()), cup->round, *cup);
        if (!othersFirst) {
            ASSERT_TRUE(skipOnce(c, s));
            continue;
        }
        seen = true;
        const int cupID = cup->cupID, cupRound = cup->round;
        const size_t records = c.vo().records.size();
        ASSERT_TRUE(skipOnce(c, s));
        EXPECT_EQ(c.vo().round, round) << "his league round is not played yet";
        EXPECT_EQ(c.vo().records.size(), records);
        EXPECT_EQ(CupSimulator::getCupStatusVO(cupID, c.vo())->round, cupRound + 1) << "only the other cup's round";
        // Other cups due on the round go the same way, one per skip; then his own fixture is played.
        const int limit = static_cast<int>(c.vo().cupStatus.size()) + 1;
        int skips = 0;
        const int mineBefore = static_cast<int>(records) + cupRecords(c.vo());
        while (c.vo().round == round && static_cast<int>(c.vo().records.size()) + cupRecords(c.vo()) == mineBefore &&
               skips < limit) {
            ASSERT_TRUE(skipOnce(c, s));
            ++skips;
        }
        EXPECT_LT(skips, limit) << "his fixture came after the other cups' rounds";
    }
    EXPECT_TRUE(seen) << "the season had a cup round without the user before his fixture";
}

TEST(SkipMatch, OnceTheSeasonIsOverItOnlyCallsBack) {
    Career c(SHORT_LEAGUE_CLUB);
    ASSERT_TRUE(c.ok);
    c.settle();
    SkipMatchComp* s = skipper();
    for (int i = 0; i < 200 && !seasonOver(c); ++i) ASSERT_TRUE(skipOnce(c, s));
    // A full copy, not a reference, so the comparison at the end covers the whole record.
    const LeagueStatusVO before = c.vo();
    eng::Log::Capture cap;
    // The skip is still accepted and must still call back, so a caller waiting on it is not left
    // hanging.
    ASSERT_TRUE(skipOnce(c, s));
    EXPECT_TRUE(cap.contains("All season done"));
    EXPECT_TRUE(c.vo() == before) << "nothing was played";
}

// Builds a hub object with the debug panel on a settled career. The debug flag is set before the
// panel is attached, because a panel attached with it off stays hidden, and two frames pass before
// a test presses anything. The flag is static, so tear-down clears it for the tests that follow.
class DebugPanel : public ::testing::Test {
protected:
    void SetUp() override {
        GameConfig::IS_DEBUG = true;
        ASSERT_TRUE(c.ok);
        c.settle();
        root = eng::Object::create("hub");
        panel = DebugLeague::attach(root);
        c.step(2);
    }
    void TearDown() override { GameConfig::IS_DEBUG = false; }
    eng::ui::Button* button(const std::string& name) {
        eng::Object* o = root->find("debugPanel/" + name);
        return o ? o->getComponent<eng::ui::Button>() : nullptr;
    }
    Career c{SHORT_LEAGUE_CLUB};
    eng::Object* root = nullptr;
    DebugLeague* panel = nullptr;
};

TEST_F(DebugPanel, ShowsOnlyInDebugRuns) {
    EXPECT_TRUE(root->find("debugPanel")->activeSelf());
    // The first panel was built with the flag on. A second hub attached after it is cleared still
    // gets the panel object, but inactive.
    GameConfig::IS_DEBUG = false;
    eng::Object* other = eng::Object::create("hub2");
    DebugLeague::attach(other);
    c.step(2);
    EXPECT_FALSE(other->find("debugPanel")->activeSelf());
}

TEST_F(DebugPanel, TheButtonsChangeThePurse) {
    LeagueStatusVO& vo = c.vo();
    // This flag is static and outlives the career, so it is cleared before the clicks and again at
    // the end. Starting from false makes the contracts button read as a change from 0 to 1, which
    // lets it share the table with the amounts.
    InitApplication::isBrzil = false;
    const struct {
        const char* name;
        std::function<int()> read;
        int change;
    } cases[] = {{"coinBtn", [&] { return vo.coin; }, DebugLeague::ADD_COINS},
                 {"expBtn", [&] { return vo.exp; }, DebugLeague::ADD_EXP},
                 {"gemBtn", [&] { return vo.gems; }, DebugLeague::ADD_GEMS},
                 {"energyBtn", [&] { return vo.energy; }, -1},
                 {"contractsBtn", [] { return InitApplication::isBrzil ? 1 : 0; }, 1}};
    for (const auto& k : cases) {
        eng::ui::Button* b = button(k.name);
        ASSERT_NE(b, nullptr) << k.name;
        const int before = k.read();
        // The handler is called directly, with no pointer input, and the change must show at once:
        // no frame is stepped before the value is read again.
        b->onClick();
        EXPECT_EQ(k.read(), before + k.change) << k.name;
    }
    c.settle();
    vo.energy = 0;
    button("energyBtn")->onClick();
    EXPECT_EQ(vo.energy, 0) << "no energy below 0";
    InitApplication::isBrzil = false;
}

TEST_F(DebugPanel, SkipAllStopsPastTheClubsLastRoundAtTheContractReview) {
    // Adds a bare object under the review's template name only if none is registered. The test
    // then finds the opened review by that object's name.
    if (!eng::Templates::has(DebugLeague::CONTRACT_REVIEW))
        eng::Templates::add(DebugLeague::CONTRACT_REVIEW,
                            [](eng::Object* parent) { return eng::Object::create("ContractResultView", parent); });
    // The review opens at the season's end only while the award is not taken, so this must hold
    // before the button is pressed.
    ASSERT_FALSE(c.vo().finalAwardGot);
    button("skipAllBtn")->onClick();
    // One press plays a whole season, hence the large limit. The panel's own run must have ended
    // and the career must be idle as well.
    ASSERT_TRUE(c.stepUntil([&] { return !panel->_skipAllCor && Career::idle(); }, 60000));
    EXPECT_GT(c.vo().round, DebugLeague::totalRounds()) << "on past the club's last round";
    // The round counter runs on past the club's last round, but the rounds without him add no
    // record: a club with 30 league rounds ends with 30 records.
    EXPECT_EQ(static_cast<int>(c.vo().records.size()), DebugLeague::totalRounds());
    // The season's end (the longer leagues' rounds and the cups played on) is met as a single skip meets it: the review
    // (and its bonus) is not skipped.
    EXPECT_TRUE(seasonOver(c));
    EXPECT_NE(eng::Object::findByName("ContractResultView"), nullptr) << "the contract review opens";
}

TEST_F(DebugPanel, AtTheSeasonsEndWithoutTheAwardItOpensTheContractReview) {
    if (!eng::Templates::has(DebugLeague::CONTRACT_REVIEW))
        eng::Templates::add(DebugLeague::CONTRACT_REVIEW,
                            [](eng::Object* parent) { return eng::Object::create("ContractResultView", parent); });
    // Attaching the panel leaves a skip component on the hub itself; the season is played with
    // that one.
    SkipMatchComp* s = root->getComponent<SkipMatchComp>();
    for (int i = 0; i < 200 && !seasonOver(c); ++i) ASSERT_TRUE(skipOnce(c, s));
    // The award flag is set by hand to take both ways from the same finished season: not taken
    // opens the review, taken goes on to the skip.
    c.vo().finalAwardGot = false;
    panel->debugSkipMarch();
    EXPECT_NE(eng::Object::findByName("ContractResultView"), nullptr);
    c.vo().finalAwardGot = true;
    eng::Log::Capture cap;
    panel->debugSkipMarch();
    c.stepUntil([] { return Career::idle(); });
    // The wait may be over at once if nothing has started yet, so further frames give the skip
    // time to log its message.
    c.step(90);
    EXPECT_TRUE(cap.contains("All season done")) << "with the award taken it skips (and finds nothing)";
}
