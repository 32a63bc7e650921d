// The league situation generator and the career's difficulty rules, by
// season, round, league tier, fixture and shoe buffs.
#include "engine/core/Random.h"
#include "engine/testing/Harness.h"

#include "../core/career/CatalogueFixture.h"
#include "TestWorld.h"
#include "core/career/LeagueSession.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/data/World.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/DifficultyUtil.h"
#include "kickscene/LeagueLevelManager.h"
#include "kickscene/scene/LeagueChance.h"
#include "kickscene/scene/LevelManager.h"
#include "simulation/MatchSession.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

using eng::Vec3;

namespace {

// Builds one league entry whose up and down links point back to itself and whose promotion counts
// are zero, so index and difficulty are what set the test leagues apart. The difficulty given here
// is the tier the rule book reads back, 3 for the top and 1 for the bottom.
std::string league(const std::string& index, int difficulty) {
    return eng::cat("<league><name>L", index, "</name><index>", index, "</index><upLeagueIndex>", index,
                    "</upLeagueIndex><downLeagueIndex>", index, "</downLeagueIndex><teamNum>8</teamNum><upTeamNum>0",
                    "</upTeamNum><downTeamNum>0</downTeamNum><totalRounds>38</totalRounds><difficulty>", difficulty,
                    "</difficulty><counterNum>2</counterNum></league>");
}

// Builds one team entry. The id, league and ability order vary between teams; order is the place
// in the ability ranking that the easy-shot rule is tested with.
std::string team(int id, const std::string& league, int order) {
    return eng::cat("<Team><id>", id, "</id><nick>T", id, "</nick><name>Team ", id,
                    "</name><ability>70</ability><abilityOrder>", order, "</abilityOrder><kit>3</kit><leagueIndex>",
                    league, "</leagueIndex><needPlayerLevel>0</needPlayerLevel><star>4</star><playersAttack>A|B",
                    "</playersAttack><playersMiddle>C|D|E</playersMiddle></Team>");
}

// Fixture for the whole suite: three leagues of falling tier and four teams with ability orders 1,
// 5 and 6 in "1_1" and 2 in "1_2". Orders 5 and 6 straddle the top-five limit, and the team in
// "1_2" ranks high in a league that is not the career's.
struct Generator : careertest::CareerItems {
    void SetUp() override {
        // The base set-up runs first because the code below writes to the record and replaces
        // configuration tables.
        CareerItems::SetUp();
        ShoesConfProxy::loadFromText("<Items>" + careertest::shoes(9, 0, 0, {"extraTeammate"}) + "</Items>");
        LeagueConfProxy::loadFromText("<Leagues>" + league("1_1", 3) + league("1_2", 2) + league("1_3", 1) +
                                      "</Leagues>");
        TeamsConfigProxy::loadFromText("<Teams>" + team(1, "1_1", 1) + team(2, "1_1", 5) + team(3, "1_1", 6) +
                                       team(4, "1_2", 2) + "</Teams>");
        record->myLeagueIndex = "1_3";
        // A fresh attempt restarts the camera cycle and drops the last situation, so a test does
        // not depend on the ones run before it. The mode must be set after the launch, since
        // launching replaces the whole session.
        AttemptSession::launch(AttemptSession{});
        AttemptSession::current().mode = GameMode::LEAGUE;
        // A new match starts with its once-per-match team-mate flag clear.
        MatchSession::instance = std::make_shared<MatchSession>();
    }
    // Undoes the process-wide state that set-up and the tests changed, ending with the base class.
    // The fixture handed to LeagueSession is cleared as well; a cup tie left there would raise the
    // tier of the next test's chances.
    void TearDown() override {
        MatchSession::instance.reset();
        if (LeagueSession::hasInstance()) LeagueSession::instance().setEvo(nullptr);
        AttemptSession::launch(AttemptSession{});
        TeamsConfigProxy::reset();
        LeagueConfProxy::reset();
        CareerItems::TearDown();
    }
    // Moves the career to a point in time. Leaving out the league puts the career back in the
    // bottom tier, even after an earlier call chose another one.
    void at(int season, int round, const std::string& leagueIndex = "1_3") {
        record->season = season;
        record->round = round;
        record->myLeagueIndex = leagueIndex;
    }
    // Generates a chance through the kick scene's own entry point and returns the situation the
    // attempt session now holds. The reference is into that session, so read it before the next
    // call or take a copy if both situations are needed.
    static LevelData& make(KickType k, bool easy = false, bool gt = false) {
        LevelDataCondition c;
        c.kickType = k;
        c.isEasyShoot = easy;
        c.isGT = gt;
        LeagueChance::generate(c);
        return *AttemptSession::current().league.current;
    }
    // As a member it is built before SetUp and destroyed after TearDown, so it is still there when
    // TearDown touches the session.
    eng::test::Harness h;  // LeagueSession lives on a scene object
};

}  // namespace

// The rule takes what the running match gives from its caller: the pass placement walks from the seed it
// is handed (read once per pass chance), and the once-per-match buff flag it sets is the one it is handed,
// for the career it is handed.
TEST_F(Generator, TheMatchsPartComesFromTheCaller) {
    int reads = 0;
    bool worked = false;
    // Stands in for the running match: a seed source that counts its calls and hands out 42 each
    // time, a local buff flag, and the career. Nothing here points at MatchSession::instance.
    const LeagueLevelManager::MatchPart part{[&] {
                                                 ++reads;
                                                 return 42;
                                             },
                                             &worked, record.get()};
    LevelDataCondition pass;
    pass.kickType = KickType::PASS;
    LeagueSituation into;
    eng::Random::seed(1);
    LeagueLevelManager::generate(World::loaded(), pass, part, into);
    // A copy, because the second generation writes into the same LeagueSituation.
    const LevelData a = *into.current;
    eng::Random::seed(77);  // other engine draws: the ball and the team-mates come from the seed alone
    LeagueLevelManager::generate(World::loaded(), pass, part, into);
    const LevelData& b = *into.current;
    // Two pass chances, two reads: a seed fetched more than once within a chance would show up
    // here.
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(a.ballPos, b.ballPos);
    EXPECT_EQ(a.friends, b.friends);

    equip({9});
    LevelDataCondition shot;
    shot.kickType = KickType::NORMAL;
    eng::Random::seed(3);
    // Some shots skip the buff, so one attempt is not enough. The loop ends as soon as the flag is
    // set, and the fixed seed makes the number of tries repeatable.
    for (int tries = 0; tries < 50 && !worked; ++tries) LeagueLevelManager::generate(World::loaded(), shot, part, into);
    EXPECT_TRUE(worked);
    // A running match does exist, with its own flag; that flag must stay clear because the rule
    // was handed a different one.
    EXPECT_FALSE(MatchSession::instance->moreTeammateBuffWorked) << "the running match's flag is the caller's";
}

TEST_F(Generator, CameraCycleAdvancesOnEveryShotAndSetPieceEvenWhenReplaced) {
    at(2, 20);
    // A penalty takes the forward camera but still moves the cycle on; passes and dribbles do not.
    EXPECT_EQ(make(KickType::NORMAL).camType, CamType::FORWARD);
    // The shot before it took one step of the cycle and the penalty takes the next, although its
    // own camera is fixed.
    LevelData& pen = make(KickType::PENALTY);
    EXPECT_EQ(pen.camType, CamType::FORWARD);
    EXPECT_EQ(pen.forwardCamType, ForwardCamType::MIDDLE);
    make(KickType::PASS);
    make(KickType::DRIBBLE);
    EXPECT_EQ(make(KickType::FREEKICK).camType, CamType::FORWARD);
    EXPECT_EQ(make(KickType::NORMAL).camType, CamType::RIGHT_SIDE);
    EXPECT_EQ(make(KickType::NORMAL).camType, CamType::FORWARD);
    // Five chances moved the cycle on: the first shot, the penalty, the free kick and the last two
    // shots. The index ends at 1, so it wraps round instead of counting up without end.
    EXPECT_EQ(AttemptSession::current().league.nextCamTypeDex, 1);
}

TEST_F(Generator, GoalAttemptIsAForwardMiddleShotWithTheKeeperClose) {
    for (int i = 0; i < 200; ++i) {
        // 3 and 38 share no factor, so the 200 turns go through all 114 pairs of season and round:
        // the goal attempt must look the same at any stage of the first three seasons.
        at(1 + i % 3, 1 + i % 38);
        LevelData& d = make(KickType::NORMAL, false, true);
        ASSERT_TRUE(d.isGT);
        ASSERT_EQ(d.camType, CamType::FORWARD);
        ASSERT_EQ(d.forwardCamType, ForwardCamType::MIDDLE);
        ASSERT_TRUE(d.keeperDis >= 1.25f && d.keeperDis <= 3.125f) << d.keeperDis;
        // The distance is a fixed value, not a range; the tolerance just absorbs float rounding.
        ASSERT_NEAR(d.ballPos.z, 0.197f, 1e-5);
        ASSERT_TRUE(d.friends.empty() && d.enemeys.empty());
        ASSERT_TRUE(d.bullEye && d.haveKeeper);
    }
}

TEST_F(Generator, FreeKickBallByRoundAndAWallOfSix) {
    for (int i = 0; i < 200; ++i) {
        const bool early = i % 2 == 0;
        // Even turns give the odd rounds 1 to 11 and odd turns the even rounds 14 to 32, so the
        // two sets of limits are checked alternately.
        at(1, early ? 1 + i % 12 : 13 + i % 20);
        LevelData& d = make(KickType::FREEKICK);
        // From the later rounds on the ball may lie wider and farther out: the x limit grows from
        // 0.35 to 0.5 and the z range moves from 0.28 .. 0.35 to 0.3 .. 0.45.
        const float xm = early ? 0.35f : 0.5f, z0 = early ? 0.28f : 0.3f, z1 = early ? 0.35f : 0.45f;
        ASSERT_LE(std::abs(d.ballPos.x), xm);
        ASSERT_TRUE(d.ballPos.z >= z0 && d.ballPos.z <= z1);
        ASSERT_EQ(d.playerWallNum, 6);
        ASSERT_TRUE(d.keeperDis >= 1.25f && d.keeperDis <= 2.5f);
        ASSERT_EQ(d.ballComeTime, 0.0f);
        ASSERT_FALSE(d.bullEye);
        // The wall is carried by playerWallNum alone; its six players do not appear in the
        // opponents' list.
        ASSERT_TRUE(d.friends.empty() && d.enemeys.empty());
    }
}

TEST_F(Generator, GroundFollowsTheRound) {
    // The expected ground is round % 4 + 1: round 3 gives 4, round 4 wraps to 1, and round 38
    // leaves a remainder of 2 and gives 3.
    const std::pair<int, int> cases[] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 2}, {38, 3}};
    for (auto [round, ground] : cases) {
        at(1, round);
        for (KickType k : {KickType::NORMAL, KickType::PASS, KickType::DRIBBLE, KickType::CORNOR})
            EXPECT_EQ(make(k).groundID, ground) << round << " " << static_cast<int>(k);
    }
}

TEST_F(Generator, FirstRoundShotHasNoTeamMatesAndOneOpponentUnlessTheShoeWorksOnce) {
    at(1, 1);
    for (int i = 0; i < 100; ++i) {
        // A seed of its own for each turn makes a failing turn repeatable while the shots still
        // differ.
        eng::Random::seed(static_cast<uint64_t>(i) + 1);
        LevelData& d = make(KickType::NORMAL);
        // 6.25 lies below the 7.5 at which the variant's keeper distances begin, so it tells the
        // two kinds of shot apart.
        if (d.keeperDis > 6.25f) continue;  // the keeper-off-his-line variant
        ASSERT_TRUE(d.friends.empty());
        ASSERT_EQ(d.enemeys.size(), 1u);
        ASSERT_LE(d.ballPos.z, 0.4f);  // no team-mates: the ball lies near
    }
    // With the extra team-mate shoe the first shot of a match gets two of each, later ones the rule.
    equip({9});
    MatchSession::instance = std::make_shared<MatchSession>();
    eng::Random::seed(3);
    LevelData first;
    // Holds the log's warnings so that a team-mate who was left out can be counted below.
    eng::Log::Capture cap;
    for (int tries = 0; tries < 50; ++tries) {  // the 10 % keeper variant skips the buff
        // Cleared on each try, so the warnings counted afterwards belong to the shot that got the
        // buff and not to earlier ones.
        cap.clear();
        first = make(KickType::NORMAL);
        if (MatchSession::instance->moreTeammateBuffWorked) break;
    }
    ASSERT_TRUE(MatchSession::instance->moreTeammateBuffWorked);
    // Two team-mates asked for (one may not fit beside the ball: it is left out with a warning).
    EXPECT_EQ(first.friends.size() + cap.warnings().size(), 2u);
    EXPECT_GE(first.friends.size(), 1u);
    EXPECT_EQ(first.enemeys.size(), 2u);
    // The flag is now set for this match, so the same shoe must give no further team-mates and the
    // first-round rule applies again.
    for (int i = 0; i < 20; ++i) {
        LevelData& d = make(KickType::NORMAL);
        if (d.keeperDis > 6.25f) continue;
        EXPECT_TRUE(d.friends.empty());
    }
}

TEST_F(Generator, KeeperOffHisLineVariant) {
    at(2, 20);
    // Fixes the sequence, so the number of variants counted at the end is the same on each run.
    eng::Random::seed(42);
    int seen = 0;
    for (int i = 0; i < 600; ++i) {
        LevelData& d = make(KickType::NORMAL);
        if (d.keeperDis <= 6.25f) continue;
        ++seen;
        ASSERT_TRUE(d.keeperDis >= 7.5f && d.keeperDis <= 13.75f);
        ASSERT_TRUE(d.ballPos.z >= 0.5f && d.ballPos.z <= 0.7f);
        // Goal-line spots sit on their own x ratios (none of them is a grid cell's centre).
        int onLine = 0;
        // Counts the defenders standing on a goal-line spot. The six spots on each side run from x
        // 0.2007 in steps of 0.0401 to about 0.4015; the absolute value folds left onto right, and
        // the z band rules out players farther up the pitch.
        for (const Vec3& e : d.enemeys)
            for (int b = 0; b <= 5; ++b)
                if (e.z >= 0.02f && e.z <= 0.15f && std::abs(std::abs(e.x) - (0.2007353f + 0.0401471f * b)) < 1e-4f)
                    ++onLine;
        ASSERT_LE(onLine, 1);
        ASSERT_LE(d.enemeys.size(), 4u);
    }
    // One shot in ten of 600 would be about 60; the bounds are wide enough to catch a variant that
    // has vanished or taken over without pinning the exact rate.
    EXPECT_GT(seen, 20);
    EXPECT_LT(seen, 120);
}

TEST_F(Generator, WindOnlyAfterTheTenthRoundOfTheFirstSeason) {
    int windy = 0;
    for (int i = 0; i < 300; ++i) {
        // Runs over rounds 1 to 10, the last round without wind included; the second call below
        // starts at round 11, the first with it.
        at(1, 1 + i % 10);
        LevelData& p = make(KickType::PASS);  // a pass always draws its wind
        ASSERT_EQ(p.wind, 0.0f);
        ASSERT_EQ(p.windVel, Vec3(0, 0, 0));
        at(1 + i % 2, 11 + i % 20);
        LevelData& w = make(KickType::PASS);
        ASSERT_GE(w.wind, 0.0f);
        // Strength maps to speed with a floor: wind 0 still blows at 0.2, wind 0.5 at 0.6. A wind
        // value of zero therefore does not mean still air in these rounds.
        ASSERT_NEAR(w.windVel.magnitude(), w.wind * 0.8f + 0.2f, 1e-4);
        ASSERT_EQ(w.windVel.y, 0.0f);
        // Tests the velocity, not the strength, because a shot that drew a wind of 0 would still
        // have a velocity of 0.2.
        if (make(KickType::NORMAL).windVel.sqrMagnitude() > 0) ++windy;
    }
    // The tolerance accepts 105 to 165 windy shots out of 300, about three and a half standard
    // deviations to each side.
    EXPECT_NEAR(windy / 300.0, 0.45, 0.1);  // shots draw wind 45 % of the time
    // Corners never blow.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(make(KickType::CORNOR).windVel, Vec3(0, 0, 0));
}

TEST_F(Generator, PassAndDribbleChances) {
    for (int i = 0; i < 100; ++i) {
        at(1, 1);
        LevelData& p = make(KickType::PASS);
        ASSERT_EQ(p.kickType, KickType::PASS);
        ASSERT_FALSE(p.haveKeeper || p.bullEye);
        ASSERT_TRUE(p.camType == CamType::FORWARD || p.isSideCam());
        ASSERT_TRUE(p.ballNoDribble);  // the first two rounds: the ball lies still
        ASSERT_EQ(p.ballComeTime, 0.0f);
        // In round 1 the pass-defender rule gives exactly one, which is why the count can be
        // compared with equality.
        ASSERT_EQ(p.friends.size(), 1u);
        ASSERT_EQ(p.enemeys.size(), 1u);
        at(1, 9 + i % 20);
        LevelData& d = make(KickType::DRIBBLE);
        ASSERT_EQ(d.kickType, KickType::DRIBBLE);
        ASSERT_TRUE(d.enemeys.size() >= 1 && d.enemeys.size() <= 2);  // bottom tier: 1 .. 2
        // For a dribble the list's length is what counts: the generator leaves each entry at the
        // origin.
        for (const Vec3& e : d.enemeys) ASSERT_EQ(e, Vec3(0, 0, 0));
        ASSERT_TRUE(d.friends.empty());
        ASSERT_TRUE(std::abs(d.ballPos.x) <= 0.5f && d.ballPos.z >= 0.7f && d.ballPos.z <= 0.8f);
    }
}

// The kick scene's generator plays the career session's fixture: a cup tie of a bottom-tier career
// draws its dribble defenders as the top tier does (2 .. 3), the league match as its own tier (1 .. 2).
TEST_F(Generator, TheSessionsFixtureSetsTheTierOfTheKickScenesChances) {
    // Held by a shared pointer because that is how the session takes its fixture. The non-zero
    // cupID makes it a cup tie.
    auto cup = std::make_shared<EncounterVO>();
    cup->cupID = 4;
    for (bool inCup : {false, true}) {
        LeagueSession::instance().setEvo(inCup ? cup : nullptr);
        std::set<size_t> defenders;
        for (int i = 0; i < 100; ++i) {
            at(2, 1, "1_3");
            // A set keeps the distinct counts, so the comparison below fails both for a count
            // outside the range and for one that is never drawn.
            defenders.insert(make(KickType::DRIBBLE).enemeys.size());
        }
        EXPECT_EQ(defenders, inCup ? (std::set<size_t>{2, 3}) : (std::set<size_t>{1, 2})) << (inCup ? "cup" : "league");
    }
}

TEST_F(Generator, CornerAndSideLineChances) {
    // The top tier, late enough in the career for the larger numbers of opponents to be possible.
    at(2, 20, "1_1");
    for (int i = 0; i < 100; ++i) {
        LevelData& c = make(KickType::CORNOR);
        ASSERT_TRUE(c.isCornorCam());
        ASSERT_TRUE(c.enemeys.size() <= 5u && !c.friends.empty() && c.friends.size() <= 2u);
        ASSERT_EQ(c.playerWallNum, 0);
        LevelData& s = make(KickType::SLIDELINE);
        ASSERT_EQ(s.friends.size(), 1u);
        ASSERT_FALSE(s.bullEye);
    }
}

TEST_F(Generator, RetryReadsTheKeptSituationUntilTheNextChance) {
    at(2, 14);
    make(KickType::NORMAL);
    // The address shows that the router returns the same object, and the copy shows that its
    // contents were not drawn again in place; either check alone would miss one of these.
    LevelData* kept = AttemptSession::current().league.current.get();
    const LevelData copy = *kept;
    // A retry reloads the scene, which asks the router for the attempt's situation.
    for (int i = 0; i < 3; ++i) {
        LevelData* again = LevelManager::instance().getDataByLevel(AttemptSession::current().level);
        ASSERT_EQ(again, kept);
        EXPECT_EQ(again->ballPos, copy.ballPos);
        EXPECT_EQ(again->enemeys, copy.enemeys);
    }
    // After a new chance just the presence of a situation is checked. Comparing addresses would
    // prove little, since an allocator may reuse the old one.
    make(KickType::NORMAL);
    EXPECT_NE(LevelManager::instance().getDataByLevel(0), nullptr);
}

// ---- The rule book.

TEST_F(Generator, DifficultyFromTheFixtureAndTheLeague) {
    EncounterVO cup;
    cup.cupID = 4;
    EncounterVO lg;
    lg.leagueIndex = "1_1";  // the tier is the career's league's, not the fixture's
    struct Case {
        const char* league;
        const EncounterVO* fixture;
        int want;
    } cases[] = {
        {"1_1", nullptr, 3}, {"1_2", nullptr, 2}, {"1_2", &lg, 2},
        {"1_3", &lg, 1},     {"1_3", &cup, 3},  // a cup match counts as the top tier
        {"9_9", nullptr, 1},                    // a league the world does not know: the bottom tier
    };
    for (const Case& c : cases) {
        at(1, 5, c.league);
        EXPECT_EQ(DifficultyUtil::LeagueDifficulty(World::loaded(), record.get(), c.fixture), c.want)
            << c.league << (c.fixture == &cup ? " in a cup" : "");
    }
    EXPECT_EQ(DifficultyUtil::LeagueDifficulty(World::loaded(), nullptr, nullptr), 1) << "no career";

    // The tier comes from the world handed in, not from the loaded leagues.
    TestWorld own;
    // "1_3" has difficulty 3 in this private world and 1 in the loaded one. The two calls below
    // share the career and differ in the world, so only the world can explain the different
    // answers.
    own.leagues = LeagueConfProxy::fromText("<Leagues>" + league("1_3", 3) + "</Leagues>");
    at(1, 5, "1_3");
    EXPECT_EQ(DifficultyUtil::LeagueDifficulty(own.world(), record.get(), nullptr), 3);
    EXPECT_EQ(DifficultyUtil::LeagueDifficulty(World::loaded(), record.get(), nullptr), 1);
}

TEST_F(Generator, RulesBySeasonAndRound) {
    // One point in the career and the values expected there; each Lo and Hi pair holds the
    // inclusive ends of a random count. The limits on goals fall back with the round: round 3 of
    // season 2 allows 1 goal again, as in season 1, while round 1 of season 4 allows 4.
    struct Row {
        int season, round;
        int maxGoals, maxMore;
        bool wind, noFriend, onlyNormal;
        int shootLo, shootHi, passDefLo, passDefHi, cornerLo, cornerHi, dribbleLo, dribbleHi;
    };
    // League tier 1 throughout ("1_3").
    const Row rows[] = {
        {1, 1, 0, 0, false, true, true, 1, 1, 1, 1, 2, 3, 1, 1},
        {1, 3, 1, 0, false, false, true, 2, 2, 2, 2, 2, 3, 1, 1},
        {1, 4, 2, 1, false, false, false, 2, 2, 2, 3, 2, 3, 1, 1},
        {1, 8, 2, 2, false, false, false, 2, 3, 2, 3, 2, 3, 1, 1},
        {1, 11, 3, 2, true, false, false, 2, 4, 2, 3, 2, 3, 1, 2},
        {1, 13, 3, 2, true, false, false, 2, 4, 2, 3, 3, 4, 1, 2},
        {1, 21, 3, 3, true, false, false, 2, 4, 2, 3, 3, 4, 1, 2},
        {2, 3, 1, 2, true, false, false, 2, 4, 2, 3, 3, 4, 1, 2},
        {3, 11, 4, 3, true, false, false, 2, 4, 2, 3, 3, 4, 1, 2},
        {4, 1, 4, 3, true, false, false, 2, 4, 2, 3, 3, 4, 1, 2},
    };
    for (const Row& r : rows) {
        at(r.season, r.round);
        SCOPED_TRACE(eng::cat("season ", r.season, " round ", r.round));
        EXPECT_EQ(DifficultyUtil::getEnemeyMaxGoals(record.get()), r.maxGoals);
        EXPECT_EQ(DifficultyUtil::getEnemeyMaxMoreGoals(World::loaded(), record.get(), nullptr), r.maxMore);
        EXPECT_EQ(DifficultyUtil::useWind(record.get()), r.wind);
        EXPECT_EQ(DifficultyUtil::noFriendForShoot(record.get()), r.noFriend);
        EXPECT_EQ(DifficultyUtil::onlyNormalShoot(record.get()), r.onlyNormal);
        std::set<int> shoot, passDef, corner, dribble;
        // The counts are random, so each is drawn 200 times. The sets are ordered, which makes
        // begin the smallest and rbegin the largest value seen; comparing them for equality
        // demands that both ends are reached and not passed.
        for (int i = 0; i < 200; ++i) {
            shoot.insert(DifficultyUtil::getShootDefenderNum(World::loaded(), record.get(), nullptr));
            passDef.insert(DifficultyUtil::getPassDefenderNum(World::loaded(), record.get(), nullptr));
            corner.insert(DifficultyUtil::getCornorEnemeyNum(World::loaded(), record.get(), nullptr));
            dribble.insert(DifficultyUtil::getDribbleDefenderNum(World::loaded(), record.get(), nullptr));
        }
        EXPECT_EQ(*shoot.begin(), r.shootLo);
        EXPECT_EQ(*shoot.rbegin(), r.shootHi);
        EXPECT_EQ(*passDef.begin(), r.passDefLo);
        EXPECT_EQ(*passDef.rbegin(), r.passDefHi);
        EXPECT_EQ(*corner.begin(), r.cornerLo);
        EXPECT_EQ(*corner.rbegin(), r.cornerHi);
        EXPECT_EQ(*dribble.begin(), r.dribbleLo);
        EXPECT_EQ(*dribble.rbegin(), r.dribbleHi);
    }
    // The top tier: more opponents and a bigger lead allowed.
    at(3, 20, "1_1");
    std::set<int> shoot;
    for (int i = 0; i < 200; ++i)
        shoot.insert(DifficultyUtil::getShootDefenderNum(World::loaded(), record.get(), nullptr));
    // One more at both ends than the bottom tier's 2 .. 4.
    EXPECT_EQ(*shoot.begin(), 3);
    EXPECT_EQ(*shoot.rbegin(), 5);
    EXPECT_EQ(DifficultyUtil::getEnemeyMaxMoreGoals(World::loaded(), record.get(), nullptr), 4);
}

TEST_F(Generator, EasyShotsAndMissFactors) {
    at(1, 10);
    for (int t : {1, 2, 3, 4}) EXPECT_EQ(DifficultyUtil::getEaseShootTimes(World::loaded(), record.get(), t), 1);
    // The career moves into the league of teams 1 to 3, whose orders are 1, 5 and 6. The first two
    // get no easy shot and the third gets one, which fixes the limit between fifth and sixth.
    at(1, 11, "1_1");
    EXPECT_EQ(DifficultyUtil::getEaseShootTimes(World::loaded(), record.get(), 1),
              0);  // top five of the user's own league
    EXPECT_EQ(DifficultyUtil::getEaseShootTimes(World::loaded(), record.get(), 2), 0);
    EXPECT_EQ(DifficultyUtil::getEaseShootTimes(World::loaded(), record.get(), 3), 1);  // sixth
    EXPECT_EQ(DifficultyUtil::getEaseShootTimes(World::loaded(), record.get(), 4),
              1);  // strong, but from another league
    // An id that no team has falls back to one easy shot.
    EXPECT_EQ(DifficultyUtil::getEaseShootTimes(World::loaded(), record.get(), 999), 1);

    EncounterVO lg;
    lg.leagueIndex = "1_1";
    EncounterVO cup;
    cup.cupID = 2;
    // totalChance 6: a = 3.
    EXPECT_FLOAT_EQ(DifficultyUtil::getGoalRatioByPlayerMiss(World::loaded(), record.get(), 2, 6, lg), 1.0f);
    EXPECT_FLOAT_EQ(DifficultyUtil::getGoalRatioByPlayerMiss(World::loaded(), record.get(), 3, 6, lg), 0.8f);
    EXPECT_FLOAT_EQ(DifficultyUtil::getGoalRatioByPlayerMiss(World::loaded(), record.get(), 4, 6, lg), 0.7f);
    EXPECT_FLOAT_EQ(DifficultyUtil::getGoalRatioByPlayerMiss(World::loaded(), record.get(), 9, 6, lg), 0.65f);
    // A cup tie is harsher: 0.7 at a, 0.5 at a + 1 and nothing at a + 2.
    EXPECT_FLOAT_EQ(DifficultyUtil::getGoalRatioByPlayerMiss(World::loaded(), record.get(), 3, 6, cup), 0.7f);
    EXPECT_FLOAT_EQ(DifficultyUtil::getGoalRatioByPlayerMiss(World::loaded(), record.get(), 4, 6, cup), 0.5f);
    EXPECT_FLOAT_EQ(DifficultyUtil::getGoalRatioByPlayerMiss(World::loaded(), record.get(), 5, 6, cup), 0.0f);
    // a is clamped to 1 .. 4.
    EXPECT_FLOAT_EQ(DifficultyUtil::getGoalRatioByPlayerMiss(World::loaded(), record.get(), 1, 2, cup), 0.7f);
    EXPECT_FLOAT_EQ(DifficultyUtil::getGoalRatioByPlayerMiss(World::loaded(), record.get(), 3, 20, cup), 1.0f);
    // Same fixture, but the career is back in the bottom tier: four misses out of six now cost
    // 0.05 instead of 0.3.
    at(1, 11, "1_3");
    EXPECT_FLOAT_EQ(DifficultyUtil::getGoalRatioByPlayerMiss(World::loaded(), record.get(), 4, 6, lg), 0.95f);

    // The close-up ball's slowdown in the first season.
    const std::pair<int, float> slow[] = {{5, 0.7f}, {6, 0.8f}, {8, 0.8f}, {9, 0.9f}, {15, 0.9f}, {16, 1.0f}};
    // The pairs sit at the edges of the steps: 0.7 up to round 5, 0.8 for rounds 6 to 8, 0.9 for 9
    // to 15, and full speed from 16.
    for (auto [round, f] : slow) {
        at(1, round);
        EXPECT_FLOAT_EQ(DifficultyUtil::bigBallSlow(record.get()), f) << round;
    }
    // The slowdown belongs to league mode: in the academy even the first round of the first season
    // plays at full speed.
    AttemptSession::current().mode = GameMode::ACADEMY;
    at(1, 1);
    EXPECT_FLOAT_EQ(DifficultyUtil::bigBallSlow(record.get()), 1.0f);
}
