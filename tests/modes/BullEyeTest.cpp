// The bull's-eye targets: which slot shows (away from the keeper; in a
// career only with the shoes, once a match, for shots and free kicks), the
// hit rules and the swept hit test with real physics, the award of a won
// attempt (training goals and rating words, the career's bonus flag and the
// recording's event), the progress bar, the drag hint, the replay calls, and
// the pieces no run uses, by their maths.
#include "app/Game.h"
#include "core/GameConfig.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueStatusVO.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/Harness.h"
#include "kickscene/Ball.h"
#include "kickscene/CheckIsGameOver.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/KickStadium.h"
#include "kickscene/LeagueLevelManager.h"
#include "kickscene/PutPlayer.h"
#include "kickscene/TouchToContinue.h"
#include "modes/AcademyLevelManager.h"
#include "modes/Bezier.h"
#include "modes/BezierLine.h"
#include "modes/BullEye.h"
#include "modes/BullEyeBuilder.h"
#include "modes/BullEyePlace.h"
#include "modes/BullEyeProgress.h"
#include "modes/BullEyeShadow.h"
#include "modes/BullEyes.h"
#include "modes/RateEffect.h"
#include "replay/ReplayManager.h"
#include "simulation/MatchSimulator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

using eng::Object;
using eng::Vec3;

// The suite is named after the targets; inside this namespace "BullEye" is the fixture and the
// target component is ::BullEye.
namespace bulleye_test {

/** Records where the ball is at every physics step (after the step before). */
class BallTrack : public eng::Component {
public:
    std::vector<Vec3> positions;
    void fixedUpdate() override {
        if (Object* b = KickSceneObjects::ball()) positions.push_back(b->transform().position());
    }
};

struct BullEye : ::testing::Test {
    eng::test::Harness h;
    std::shared_ptr<LeagueStatusVO> career;
    Object* match = nullptr;

    void SetUp() override {
        game::registerGame();
        GameSession::isReplay = false;
        GameSession::hitBullEyeNum = 0;
        GameSession::shownBullEye = GameSession::haveBullEye = false;
        GameSession::goalNum = 0;
        career = std::make_shared<LeagueStatusVO>();
        career->addItem(16);  // the bull's-eye shoes
        career->addUsingItem(16);
        CookieForLeague::setCurrentLeagueData(career);
    }
    void TearDown() override {
        if (match) Object::destroy(match);
        h.step();
        CookieForLeague::clearCurrentLeagueData();
        GameSession::mode = GameMode::CHALLANGE;
        GameSession::goalNum = GameSession::hitBullEyeNum = 0;
        GameSession::shownBullEye = GameSession::haveBullEye = GameSession::showBezier = false;
        AcademyLevelManager::reset();
        LeagueLevelManager::reset();
        ReplayManager::data.reset();
    }
    /** Switches off the people and (unless asked) the outcome before the scene's first frame. */
    void trim(bool outcome) {
        if (auto* p = Object::findObjectOfType<PutPlayer>()) p->setEnabled(false);
        if (auto* c = Object::findObjectOfType<TouchToContinue>()) c->setEnabled(false);
        if (!outcome) {
            if (auto* c = Object::findObjectOfType<CheckIsGameOver>()) c->setEnabled(false);
            if (auto* c = Object::findObjectOfType<KickResultSound>()) c->setEnabled(false);
        }
    }
    void training(int level, const std::function<void(LevelData&)>& change = {}, bool outcome = false) {
        GameSession::mode = GameMode::ACADEMY;
        GameSession::canUseForceLevel = false;
        GameSession::setLevel(level);
        GameSession::resetLife();
        AcademyLevelManager::reset();
        LevelData* d = AcademyLevelManager::getLevelData(level);
        d->windVel = {};
        d->wind = 0;
        if (change) change(*d);
        h.loadScene("KickScene");
        trim(outcome);
        h.step(3);
    }
    void league(const std::function<void(LevelData&)>& change = {}) {
        auto d = std::make_shared<LevelData>();
        d->kickType = KickType::NORMAL;
        d->camType = CamType::FORWARD;
        d->ballPos = {0.1f, 0, 0.5f};
        d->haveKeeper = true;
        d->bullEye = true;
        if (change) change(*d);
        GameSession::mode = GameMode::LEAGUE;
        LeagueLevelManager::setLevelData(d);
        h.loadScene("KickScene");
        trim(false);
        h.step(3);
    }
    /** A simulated match of a fixture kind running behind the chance. */
    MatchSimulator* simulator(const std::string& leagueIndex, int cupID, bool event) {
        if (match) Object::destroy(match);
        match = Object::create("MatchSimulateView");
        match->dontDestroyOnLoad();
        auto* sim = match->addComponent<MatchSimulator>();
        sim->evo.leagueIndex = leagueIndex;
        sim->evo.cupID = cupID;
        if (event) sim->evo.eventVO = std::make_shared<EventVO>();
        sim->result = MatchResult{};
        return sim;
    }
    static BullEyes& eyes() { return *BullEyes::instance.get(); }
    static int shownSlot() {
        Object* s = BullEyes::instance ? eyes().visibleBullEye.get() : nullptr;
        return s && s->activeInHierarchy() ? std::stoi(s->name) : 0;
    }
    static bool holderShown() { return BullEyes::instance && eyes().object().activeInHierarchy(); }
    static ::BullEye* target() {
        Object* s = eyes().visibleBullEye.get();
        return s ? s->getComponentInChildren<::BullEye>() : nullptr;
    }
    /** Shows one slot (as the holder would have chosen it). */
    static ::BullEye* showSlot(int i) {
        for (int k = 1; k <= BullEyes::SLOTS; ++k) eyes().slot(k)->setActive(k == i);
        eyes().visibleBullEye = eyes().slot(i);
        eyes().slot(i)->transform().setLocalScale(Vec3::one() * eyes()._scaleForLeague);
        return target();
    }
    GameSession& session() { return *GameSession::instance.get(); }
    eng::Rigidbody& ballRig() { return *KickSceneObjects::ball()->getComponent<eng::Rigidbody>(); }
    /** The ball at p with velocity v, kicked or not. */
    void fly(const Vec3& p, const Vec3& v, bool kicked = true) {
        ballRig().setPosition(p);
        ballRig().setVelocity(v);
        ballRig().setAngularVelocity({});
        KickSceneObjects::ball()->getComponent<Ball>()->reset();
        session().shooted = kicked;
        session().playerControlTime = 1;
    }
    /** The launch velocity of a kicked ball from p that meets the point c at speed (the ball's own
     *  fall of 0.22 m/s a step included). */
    static Vec3 aimAt(const Vec3& p, const Vec3& c, float speed) {
        const Vec3 flat(c.x - p.x, 0, c.z - p.z);
        const Vec3 dir = flat.normalized();
        const float dt = 0.02f;
        const int n = std::max(1, static_cast<int>(std::round(flat.magnitude() / (speed * dt))));
        const float vy = ((c.y - p.y) / dt + Ball::FALL_PER_STEP * n * (n + 1) / 2.0f) / n;
        return dir * (flat.magnitude() / (n * dt)) + Vec3(0, vy, 0);
    }
};

// ------------------------------------------------------------------ which slot shows

TEST_F(BullEye, ATrainingTargetHangsAwayFromTheKeeper) {
    std::set<int> left, right, free;
    for (uint64_t seed = 1; seed <= 16; ++seed) {
        eng::Random::seed(seed);
        training(8);  // a keeper, no wall
        Object* k = KickSceneObjects::keeper();
        ASSERT_NE(k, nullptr);
        const int slot = shownSlot();
        ASSERT_GT(slot, 0) << "every training attempt hangs a target";
        if (k->transform().position().x > GameConfig::doorPos.x) {
            EXPECT_GE(slot, 4) << "keeper right of centre: a slot on the left";
            right.insert(slot);
        } else {
            EXPECT_LE(slot, 3) << "keeper left of centre: a slot on the right";
            left.insert(slot);
        }
        // The slot's target hangs on the side away from him, at the shown size.
        const Vec3 t = target()->transform().position();
        EXPECT_LT(t.x * (k->transform().position().x - GameConfig::doorPos.x), 0);
        EXPECT_FLOAT_EQ(eyes().visibleBullEye->transform().localScale().x, 1.6f);
        int visible = 0;
        for (int i = 1; i <= BullEyes::SLOTS; ++i) visible += eyes().slot(i)->activeSelf();
        EXPECT_EQ(visible, 1);
    }
    EXPECT_FALSE(left.empty());
    EXPECT_FALSE(right.empty());
    // Without a keeper any slot.
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        eng::Random::seed(seed);
        training(1);
        free.insert(shownSlot());
    }
    EXPECT_GE(free.size(), 4u);
    EXPECT_EQ(*free.begin(), 1);
}

TEST_F(BullEye, TheGoalsSlotsAndTheirHeights) {
    training(1);
    for (int i = 1; i <= BullEyes::SLOTS; ++i) {
        SCOPED_TRACE(i);
        showSlot(i);
        const ::BullEye* t = target();
        const BullEyeBuilder::SlotPlace& p = BullEyeBuilder::SLOT_PLACES[static_cast<size_t>(i - 1)];
        EXPECT_EQ(t->height, p.height);
        const Vec3 c = t->transform().position();
        EXPECT_NEAR(c.x, GameConfig::doorPos.x + p.x, 1e-4f);
        EXPECT_EQ(c.x > 0, i <= 3) << "1 to 3 on the right, 4 to 6 mirrored on the left";
        // Inside the mouth: clear of the posts, the bar and the grass.
        const float r = t->worldRadius();
        EXPECT_NEAR(r, 0.48f, 1e-4f);
        EXPECT_LT(std::fabs(c.x) + r, GameConfig::doorWidth / 2 - KickStadium::POST_RADIUS);
        EXPECT_LT(c.y + r, GameConfig::doorHeight);
        EXPECT_GT(c.y - r, 0.1f);
        // Its shadow lies on the grass just in front of it, as wide as the shown target's 0.8.
        h.step(2);
        const BullEyeShadow* sh = t->object().getComponent<BullEyeShadow>();
        ASSERT_TRUE(sh && sh->_shadow);
        const Vec3 s = sh->_shadow->transform().position();
        EXPECT_NEAR(s.x, c.x, 1e-4f);
        EXPECT_NEAR(s.y, 0.1f, 1e-4f);
        EXPECT_NEAR(s.z, c.z - 0.3f, 1e-4f);
        EXPECT_NEAR(sh->_shadow->transform().localScale().x, 0.8f * 1.6f, 1e-4f);
    }
    // The corner heights: 1 and 6 high, 3 and 4 low.
    EXPECT_EQ(BullEyeBuilder::SLOT_PLACES[0].height, 3);
    EXPECT_EQ(BullEyeBuilder::SLOT_PLACES[5].height, 3);
    EXPECT_EQ(BullEyeBuilder::SLOT_PLACES[2].height, 1);
    EXPECT_EQ(BullEyeBuilder::SLOT_PLACES[3].height, 1);
}

TEST_F(BullEye, ACareerChanceShowsATargetOnlyWhenEveryRuleAllowsIt) {
    struct Case {
        const char* what;
        std::function<void(LevelData&)> level;
        std::function<void()> before;
        bool shown;
    } cases[] = {
        {"a league shot with the shoes", nullptr, [&] { simulator("10000_1", 0, false); }, true},
        {"a free kick", [](LevelData& d) { d.kickType = KickType::FREEKICK; }, [&] { simulator("10000_1", 0, false); },
         true},
        {"a chance with no match behind it", nullptr,
         [&] {
             if (match) Object::destroy(match);
             match = nullptr;
         },
         true},
        {"a cup match", nullptr, [&] { simulator("", 3, false); }, false},
        {"an event match", nullptr, [&] { simulator("", 0, true); }, false},
        {"no bull's-eye shoes", nullptr,
         [&] {
             simulator("10000_1", 0, false);
             career->removeUsingItem(16);
         },
         false},
        {"a penalty", [](LevelData& d) { d.kickType = KickType::PENALTY; }, [&] { simulator("10000_1", 0, false); },
         false},
        {"a corner",
         [](LevelData& d) {
             d.kickType = KickType::CORNOR;
             d.camType = CamType::LEFT_CORNOR;
         },
         [&] { simulator("10000_1", 0, false); }, false},
        {"a pass",
         [](LevelData& d) {
             d.kickType = KickType::PASS;
             d.friends = {{0, 0, 0.3f}};
         },
         [&] { simulator("10000_1", 0, false); }, false},
        {"a dribble", [](LevelData& d) { d.kickType = KickType::DRIBBLE; }, [&] { simulator("10000_1", 0, false); },
         false},
        {"a second chance of the match after a target", nullptr,
         [&] {
             simulator("10000_1", 0, false);
             GameSession::shownBullEye = true;
         },
         false},
        {"a chance made without a target", [](LevelData& d) { d.bullEye = false; },
         [&] { simulator("10000_1", 0, false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSession::shownBullEye = GameSession::haveBullEye = false;
        if (career->_usingItemIDs.empty()) career->addUsingItem(16);
        c.before();
        league(c.level);
        EXPECT_EQ(holderShown(), c.shown);
        EXPECT_EQ(shownSlot() > 0, c.shown);
        EXPECT_EQ(GameSession::haveBullEye, c.shown);
    }
    // The chance with a target ends: the match shows no other.
    GameSession::shownBullEye = GameSession::haveBullEye = false;
    simulator("10000_1", 0, false);
    league();
    ASSERT_TRUE(GameSession::haveBullEye);
    Object::destroy(match);  // the hand-back goes to the career without it
    match = nullptr;
    CheckIsGameOver* over = Object::findObjectOfType<CheckIsGameOver>();
    ASSERT_NE(over, nullptr);
    over->showResultView();
    EXPECT_TRUE(GameSession::shownBullEye);
}

TEST_F(BullEye, ADefenderOnTheGoalLineSendsTheTargetToATopCorner) {
    simulator("10000_1", 0, false);
    std::set<int> slots;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        eng::Random::seed(seed);
        GameSession::shownBullEye = false;
        league([](LevelData& d) { d.enemeys = {{0.2f, 0, 0.6f}, {-0.1f, 0, 0.15f}}; });
        const float kx = KickSceneObjects::keeper()->transform().position().x;
        EXPECT_EQ(shownSlot(), kx > GameConfig::doorPos.x ? 6 : 1) << seed;
        slots.insert(shownSlot());
    }
    // Without a keeper it is a coin toss between the two.
    for (uint64_t seed = 1; seed <= 16; ++seed) {
        eng::Random::seed(seed);
        GameSession::shownBullEye = false;
        league([](LevelData& d) {
            d.haveKeeper = false;
            d.enemeys = {{0, 0, 0.1f}};
        });
        const int s = shownSlot();
        EXPECT_TRUE(s == 1 || s == 6) << s;
        slots.insert(s);
    }
    EXPECT_EQ(slots, (std::set<int>{1, 6}));
}

TEST_F(BullEye, NothingShowsInOtherModesOrReplays) {
    GameSession::mode = GameMode::CHALLANGE;
    GameSession::canUseForceLevel = false;
    GameSession::setLevel(2);
    h.loadScene("KickScene");
    trim(false);
    h.step(3);
    EXPECT_EQ(shownSlot(), 0);
    EXPECT_EQ(Object::findByName("BullEyeProgress"), nullptr) << "the bar is for training only";
}

// ------------------------------------------------------------------ hits

TEST_F(BullEye, TheHitRules) {
    struct Case {
        const char* what;
        bool kicked, lost, second;
        Vec3 travel;
        bool counts;
    } cases[] = {
        {"a kicked ball towards the goal", true, false, false, {0, 0, 0.6f}, true},
        {"before the kick", false, false, false, {0, 0, 0.6f}, false},
        {"after the attempt is lost", true, true, false, {0, 0, 0.6f}, false},
        {"moving away from the goal", true, false, false, {0.1f, 0.1f, -0.4f}, false},
        {"a second touch in the attempt", true, false, true, {0, 0, 0.6f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        training(1);
        ::BullEye* t = target();
        GameSession::goalNum = 3;
        session().shooted = c.kicked;
        if (c.lost) session().setIsLose(true);
        if (c.second) {
            t->onHit(*KickSceneObjects::ball(), {0, 0, 0.6f});
            ASSERT_EQ(GameSession::goalNum, 4);
            GameSession::goalNum = 3;
        }
        t->onHit(*KickSceneObjects::ball(), c.travel);
        EXPECT_EQ(GameSession::goalNum, c.counts ? 4 : 3);
        if (!c.second) {
            EXPECT_EQ(session().hitBullEye, c.counts);
        }
    }
    // Only the ball counts.
    training(1);
    session().shooted = true;
    Object* other = Object::create("boot");
    target()->onHit(*other, {0, 0, 1});
    EXPECT_FALSE(session().hitBullEye);
}

TEST_F(BullEye, TheSweptTestMeetsTheDiscBetweenSteps) {
    const Vec3 c(0, 1.5f, 50), n(0, 0, 1);
    const float R = 0.48f, hd = 0.064f, r = 0.11f;
    struct Case {
        const char* what;
        Vec3 a, b;
        bool hit;
    } cases[] = {
        {"0.6 m through the middle, neither end near it", {0, 1.5f, 49.7f}, {0, 1.5f, 50.3f}, true},
        {"through the rim", {0.55f, 1.5f, 49.7f}, {0.55f, 1.5f, 50.3f}, true},
        {"past the rim by a centimetre", {0.60f, 1.5f, 49.7f}, {0.60f, 1.5f, 50.3f}, false},
        {"across the face, skimming it", {-1, 1.5f, 49.84f}, {1, 1.5f, 49.84f}, true},
        {"across in front of it", {-1, 1.5f, 49.80f}, {1, 1.5f, 49.80f}, false},
        {"a step that stops short", {0, 1.5f, 49.2f}, {0, 1.5f, 49.8f}, false},
        {"a diagonal through the corner region", {0.2f, 2.3f, 49.5f}, {0.5f, 1.7f, 50.5f}, true},
        {"resting against it", {0.1f, 1.5f, 49.85f}, {0.1f, 1.5f, 49.85f}, true},
        {"over the top", {0, 2.1f, 49.7f}, {0, 2.1f, 50.3f}, false},
    };
    for (const Case& k : cases) EXPECT_EQ(::BullEye::sphereSweepTouchesDisc(k.a, k.b, r, c, n, R, hd), k.hit) << k.what;
}

TEST_F(BullEye, AFullPowerShotThroughTheTargetIntoTheGoalCountsTwoGoals) {
    training(1, {}, true);  // no keeper, no wall; the outcome is decided
    auto* track = Object::create("track")->addComponent<BallTrack>();
    ::BullEye* t = target();
    ASSERT_NE(t, nullptr);
    const Vec3 c = t->transform().position();
    // 30 m/s, 0.6 m a step: from here the steps end 0.29 m before the target's plane and 0.31 m
    // beyond it, each well clear of the target (0.13 m deep, plus the ball's 0.11).
    const Vec3 start(c.x, 0.3f, c.z - 0.294f - 0.6f * 10);
    const float n = 10.49f, dt = 0.02f;  // steps to the target's plane
    const Vec3 v(0, ((c.y - start.y) / dt + Ball::FALL_PER_STEP * n * (n + 1) / 2) / n, 30);
    fly(start, v);
    ASSERT_TRUE(h.runUntil([this] { return session().isEnd; }, 5));
    EXPECT_TRUE(session().isWin());
    EXPECT_TRUE(session().hitBullEye);
    EXPECT_EQ(GameSession::goalNum, 2) << "one at the hit, one for the goal";
    h.step(2);
    EXPECT_EQ(GameSession::hitBullEyeNum, 1);
    EXPECT_NE(Object::findObjectOfType<RateEffect>(), nullptr) << "a rating word";
    EXPECT_NE(Object::findByName("BullEyeHitEffect"), nullptr);
    EXPECT_FALSE(eyes().visibleBullEye) << "the hit target goes";
    // No physics step left the ball touching the target: only the path between steps met it.
    const float R = 0.48f, hd = 0.064f, r = 0.11f;
    for (const Vec3& p : track->positions)
        EXPECT_FALSE(::BullEye::sphereSweepTouchesDisc(p, p, r, c, {0, 0, 1}, R, hd)) << p.z;
}

TEST_F(BullEye, AShotThatTouchesTheTargetAndFailsKeepsTheExtraGoalAndCostsALife) {
    training(1, {}, true);
    ::BullEye* t = showSlot(1);  // the top corner by the right post
    const Vec3 c = t->transform().position();
    // Struck along the post's line: it grazes the target's edge and meets the post head-on.
    const Vec3 start(GameConfig::doorPos.x + GameConfig::doorWidth / 2, c.y, c.z - 1.2f);
    auto* track = Object::create("track")->addComponent<BallTrack>();
    fly(start, aimAt(start, {start.x, c.y, c.z}, 25));
    ASSERT_TRUE(h.runUntil([this] { return session().isEnd; }, 6));
    // The step that met the post ended back out in front of the target: the path in to the post did it.
    bool endedTouching = false;
    for (const Vec3& p : track->positions)
        endedTouching |=
            ::BullEye::sphereSweepTouchesDisc(p, p, 0.11f, c, {0, 0, 1}, t->worldRadius(), t->worldHalfDepth());
    EXPECT_FALSE(endedTouching);
    EXPECT_FALSE(session().isWin());
    EXPECT_TRUE(session().hitDoor);
    EXPECT_TRUE(session().hitBullEye);
    EXPECT_EQ(GameSession::goalNum, 1) << "the extra goal stays";
    EXPECT_EQ(session().life(), 2);
    h.step(5);
    EXPECT_EQ(GameSession::hitBullEyeNum, 0);
    EXPECT_EQ(Object::findObjectOfType<RateEffect>(), nullptr) << "no rating for a failed attempt";
    EXPECT_TRUE(eyes().visibleBullEye) << "the target stays up";
}

// ------------------------------------------------------------------ the award, the bar, the hint

TEST_F(BullEye, TheRatingTiers) {
    auto level = [](float z, float come, int wall, bool defender, float keeperDis) {
        LevelData d;
        d.ballPos = {0, 0, z};
        d.ballComeTime = come;
        d.playerWallNum = wall;
        if (defender) d.enemeys = {{0, 0, 0.4f}};
        d.keeperDis = keeperDis;
        return d;
    };
    struct Case {
        const char* what;
        LevelData d;
        float touchX;
        int height, tier;
    } cases[] = {
        {"far, curled, played in, hard, top corner", level(0.55f, 1, 6, false, 2.5f), 0.4f, 3, 2},
        {"the same with a defender instead of a wall", level(0.55f, 1, 0, true, 2.5f), -0.4f, 3, 2},
        {"the same in a middle slot", level(0.55f, 1, 6, false, 2.5f), 0.4f, 2, 1},
        {"the same struck straight", level(0.55f, 1, 6, false, 2.5f), 0.2f, 3, 1},
        {"the same from a still ball", level(0.55f, 0, 6, false, 2.5f), 0.4f, 3, 1},
        {"the same with the keeper further out", level(0.55f, 1, 6, false, 3.0f), 0.4f, 3, 1},
        {"the same but easy (a small wall)", level(0.55f, 1, 3, false, 2.5f), 0.4f, 3, 0},
        {"middle distance, hard, middle slot", level(0.4f, 0, 6, false, 2.5f), 0, 2, 1},
        {"middle distance, low slot", level(0.4f, 0, 6, false, 2.5f), 0, 1, 0},
        {"close", level(0.3f, 1, 8, false, 2.5f), 0.5f, 3, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(::BullEye::rateTier(c.d, {c.touchX, 0}, c.height), c.tier) << c.what;
}

TEST_F(BullEye, ACareerHitPaysTheMatchBonusAndIsRecorded) {
    MatchSimulator* sim = simulator("10000_1", 0, false);
    league();
    Object::create("ReplayManager")->addComponent<ReplayManager>();
    ReplayManager::data = std::make_shared<ReplayData>();
    ReplayManager::data->frames.resize(40);
    ::BullEye* t = target();
    ASSERT_NE(t, nullptr);
    session().shooted = true;
    t->onHit(*KickSceneObjects::ball(), {0, 0, 0.5f});
    eng::Log::Capture log;
    h.step(2);
    EXPECT_FALSE(sim->result->hitBullEye) << "nothing before the attempt is won";
    session().setIsWin(true);
    h.step(2);
    EXPECT_TRUE(sim->result->hitBullEye);
    ASSERT_EQ(ReplayManager::data->events.size(), 1u);
    EXPECT_EQ(ReplayManager::data->events[0].type, 6);
    EXPECT_EQ(ReplayManager::data->events[0].frame, 39);
    EXPECT_TRUE(log.contains("award energy !!!"));
    EXPECT_EQ(GameSession::hitBullEyeNum, 0) << "the training count stays";
    EXPECT_EQ(Object::findObjectOfType<RateEffect>(), nullptr);
    EXPECT_FALSE(eyes().visibleBullEye);
}

TEST_F(BullEye, TheTrainingBarFillsAQuarterAHit) {
    const std::pair<int, float> scales[] = {{0, 0}, {1, 0.325f}, {2, 0.55f}, {3, 0.775f}, {4, 1.0f}, {5, 1.225f}};
    for (auto [hits, x] : scales) EXPECT_NEAR(BullEyeProgress::targetScale(hits), x, 1e-5f) << hits;
    for (int hits : {0, 1, 4}) {
        GameSession::hitBullEyeNum = hits;
        training(2);
        Object* bar = Object::findByName("BullEyeProgress")->find("bar");
        EXPECT_NEAR(bar->transform().localScale().x, BullEyeProgress::targetScale(hits), 1e-5f) << "set at once";
    }
    // A hit of a won attempt: the bar grows to its new length while the attempt is won.
    GameSession::hitBullEyeNum = 1;
    training(2);
    Object* bar = Object::findByName("BullEyeProgress")->find("bar");
    GameSession::hitBullEyeNum = 2;
    h.step(5);
    EXPECT_NEAR(bar->transform().localScale().x, 0.325f, 1e-5f) << "still while the attempt is not won";
    session().setIsWin(true);
    h.step(2);
    const float grown = bar->transform().localScale().x;
    EXPECT_GT(grown, 0.325f);
    EXPECT_LT(grown, 0.55f);
    h.runFor(1);
    EXPECT_NEAR(bar->transform().localScale().x, 0.55f, 0.005f);
}

TEST_F(BullEye, TheDragHintShowsInTheFirstTrainingAttemptEver) {
    eng::Prefs::deleteKey("bulleye_tuto");
    league();
    EXPECT_EQ(Object::findByName("BullEyeTuto"), nullptr);
    EXPECT_FALSE(eng::Prefs::hasKey("bulleye_tuto"));
    training(1);
    ASSERT_NE(Object::findByName("BullEyeTuto"), nullptr);
    EXPECT_TRUE(eng::Prefs::hasKey("bulleye_tuto")) << "marked as it shows";
    h.tap({270, 300});
    h.step(2);
    EXPECT_NE(Object::findByName("BullEyeTuto"), nullptr) << "a tap leaves it";
    h.pointerDown({270, 300});
    h.step();
    h.pointerMove({270, 325});
    h.step();
    EXPECT_NE(Object::findByName("BullEyeTuto"), nullptr) << "25 px";
    h.pointerMove({270, 335});
    h.step(2);
    h.pointerUp({270, 335});
    h.step();
    EXPECT_EQ(Object::findByName("BullEyeTuto"), nullptr) << "a drag removes it";
    training(1);
    EXPECT_EQ(Object::findByName("BullEyeTuto"), nullptr) << "never again";
}

// ------------------------------------------------------------------ the replay player's calls

TEST_F(BullEye, TheReplayPlayerShowsARecordedTargetAndItsHit) {
    GameSession::isReplay = true;
    training(1);
    EXPECT_EQ(shownSlot(), 0) << "a replay chooses no target of its own";
    const Vec3 pos(-2.5f, 1.8f, 50.45f);
    Object* shown = eyes().setABullEyeForReplay(pos);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->name, "1");
    EXPECT_EQ(eyes().visibleBullEye.get(), shown);
    EXPECT_TRUE(shown->activeInHierarchy());
    EXPECT_EQ(shown->transform().position(), pos);
    EXPECT_FLOAT_EQ(shown->transform().localScale().x, 1.6f);
    ::BullEye* t = shown->getComponentInChildren<::BullEye>();
    EXPECT_FALSE(t->enabled()) << "no hit test in a replay";
    eyes().showHitEffectForReplay();
    h.step();
    EXPECT_NE(Object::findByName("BullEyeHitEffect"), nullptr);
    EXPECT_FALSE(shown->activeSelf());
    GameSession::isReplay = false;
}

// ------------------------------------------------------------------ pieces no run uses

TEST_F(BullEye, BezierAgainstItsFormula) {
    const Vec3 start(0, 0.1f, 30), sh(2, 3, 4), eh(-1, 0.5f, -2), end(1.5f, 2, 50.5f);
    Bezier b(start, sh, eh, end);
    const Vec3 P0 = start, P1 = start + sh, P2 = end + eh, P3 = end;
    for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f}) {
        const float u = 1 - t;
        const Vec3 want = P0 * (u * u * u) + P1 * (3 * u * u * t) + P2 * (3 * u * t * t) + P3 * (t * t * t);
        const Vec3 got = b.GetPointAtTime(t);
        EXPECT_NEAR(got.x, want.x, 1e-4f) << t;
        EXPECT_NEAR(got.y, want.y, 1e-4f) << t;
        EXPECT_NEAR(got.z, want.z, 1e-4f) << t;
    }
    // A moved end point is taken at the next query.
    b.p3 = Vec3(-3, 1, 50.5f);
    EXPECT_NEAR(b.GetPointAtTime(1).x, -3, 1e-5f);
    // The path hint's start handle bends the curve up and out.
    const Vec3 v(3, 2, 20);
    EXPECT_EQ(BezierLine::startHandle(v), Vec3(4, 4.5f, 15));
}

TEST_F(BullEye, TheRandomPlaceAndTheGrowingTargetByTheirMaths) {
    training(1);
    Object* s = eyes().slot(1);
    s->setActive(true);
    s->transform().setLocalScale(Vec3::one() * 2);
    const ::BullEye* t = s->getComponentInChildren<::BullEye>();
    const float a = t->bounds().extents.x;
    EXPECT_NEAR(a, 0.6f, 1e-4f);
    const float z = s->transform().localPosition().z;
    for (int i = 0; i < 200; ++i) {
        BullEyePlace::setRandomPos(s);
        const Vec3 p = s->transform().localPosition();
        ASSERT_GE(p.x, a + 0.1f - 1e-5f);
        ASSERT_LE(p.x, GameConfig::doorWidth - a - 0.1f + 1e-5f);
        ASSERT_GE(p.y, a + 0.1f - 1e-5f);
        ASSERT_LE(p.y, GameConfig::doorHeight - a + 1e-5f);
        ASSERT_EQ(p.z, z);
    }
    const std::pair<int, float> scales[] = {{5, 2}, {15, 2}, {40, 1.375f}, {65, 0.75f}, {200, 0.75f}};
    for (auto [level, scale] : scales) {
        GameSession::setLevel(level);
        eyes().setBullEyeForAcademy2();
        EXPECT_NEAR(eyes().slot(1)->transform().localScale().x, scale, 1e-5f) << level;
    }
    GameSession::showBezier = true;
    eyes().setBullEyeForAcademy2();
    EXPECT_FALSE(holderShown()) << "hidden while the path hint is up";
    GameSession::showBezier = false;
}

TEST_F(BullEye, ADotOfThePathCountsAGoalAtOnce) {
    training(1);
    Object* dot = eng::Templates::instantiate("prefabs/BullEyeDot");
    dot->transform().setPosition({0, 1, 45});
    h.step();
    ::BullEye* d = dot->getComponentInChildren<::BullEye>();
    ASSERT_TRUE(d->canbeHitWhenNotGoal);
    GameSession::goalNum = d->_startGoalNum;
    session().shooted = true;
    d->onHit(*KickSceneObjects::ball(), {0, 0, -0.5f});
    EXPECT_EQ(GameSession::goalNum, d->_startGoalNum + 1) << "won or not, either way";
    EXPECT_FALSE(session().hitBullEye) << "the goal's own target is untouched";
    eng::Weak<Object> gone(dot);
    h.step();
    EXPECT_FALSE(gone) << "a hit dot goes";
    EXPECT_NE(Object::findByName("BullEyeAddNum"), nullptr);
}

} // namespace bulleye_test
