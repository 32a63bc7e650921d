// The opponent's decision chain against a kick: which action a given ball
// (position, speed, time to arrive) starts, with what launch or speed ratio;
// the actions the once-per-kick flags allow only once; the reaction delay;
// the ball contact's filters and clearance thresholds.
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

#include "../kickscene/KickFixture.h"
#include "ai/GameStatus.h"
#include "ai/scene/BasePlayer.h"
#include "ai/scene/EnemeyPlayerAI.h"
#include "ai/scene/EnemeyPlayerTackles.h"
#include "ai/scene/KickBallOutAI.h"
#include "ai/scene/PlayerWallAI.h"
#include "ai/scene/SlideTacleAI.h"
#include "core/GameConfig.h"

#include <cmath>
#include <functional>

using namespace eng;

namespace {

/** The state a body carries after the chain ran, by name ("" when still the main state). */
std::string stateOf(Object* o) {
    if (o->getComponent<SlideTacleAI>()) return "slide";
    if (o->getComponent<FlyTacleAI>()) return "dive";
    if (o->getComponent<EnemeyPlayerTacleBallAI>()) return "block";
    if (o->getComponent<EnemeyPlayerJumpTacleAI>()) return "jumpBlock";
    if (o->getComponent<EnemeyPlayerJumpAI>()) return "jump";
    if (o->getComponent<AvoidBallAI>()) return "dodge";
    if (o->getComponent<EnemeyPlayerTaclePlayerlAI>()) return "tackle";
    if (o->getComponent<KickBallOutAI>()) return "clear";
    if (o->getComponent<EnemeyPlayerWaitAI>()) return "wait";
    return "";
}

class OpponentChecksTest : public KickFixture {
protected:
    void SetUp() override {
        KickFixture::SetUp();
        auto d = situation(KickType::NORMAL, CamType::FORWARD, {0, 0, 0.5f});
        d->haveKeeper = false;
        loadWith(d);
        // One short roll gives the ball its flight gravity.
        kick({0, 0.11f, 0}, {0, 0, 1});
        h.step(3);
        ASSERT_FLOAT_EQ(ball().realGravity(), GameConfig::gravity);
        kicker = body({20, 0, 5}, {0, 0, 1}, true);
        h.step(1);
    }
    Object* body(Vec3 p, Vec3 f, bool mate) {
        Object* o = Templates::instantiate("prefabs/Player");
        o->transform().setPositionAndRotation(p, Quat::lookRotation(f));
        o->getComponent<BasePlayer>()->setIsFriend(mate);
        (mate ? session().teamMates : session().enemeys).push_back(o);
        return o;
    }
    /** An opponent in his main state whose chain the test runs by hand: at p facing f, running
     *  at vel, the state begun age seconds ago, maxSpd 4, no reaction delay unless asked. */
    EnemeyPlayerAI* opponent(Vec3 p, Vec3 f, Vec3 vel = {}, float age = 0, float delayFactor = 0) {
        Object* o = body(p, f, false);
        auto* ai = o->addComponent<EnemeyPlayerAI>();
        ai->setEnabled(false);
        ai->start();
        ai->maxSpd = 4;
        ai->reactTime = 0.75f;
        ai->reactTimeMultiper = delayFactor;
        ai->canSlideTacle = true;
        ai->_startTime = Time::time() - age;
        o->getComponent<Rigidbody>()->setVelocity(vel);
        auto* gs = GameStatus::instance.get();
        gs->enemeys = {o};
        gs->teamMates = {kicker};
        return ai;
    }
    /** The ball at p moving at v, kicked from where it is. */
    void ballAt(Vec3 p, Vec3 v) {
        ballRig().setPosition(p);
        ball().reset();
        ballRig().setVelocity(v);
    }
    Object* kicker = nullptr;
};

/** One ball against one opponent, and what he does. */
struct ChainCase {
    const char* name;
    Vec3 me, facing, myVel;
    float age;           ///< seconds since the state began
    Vec3 ball, ballVel;  ///< ball height given above the head when headHeight is set
    bool headHeight;
    bool holder;  ///< the user's holder stands at the kick point (ball - 0.3 z)
    bool avoidBall, slideTacled, flyTacled;
    const char* expect;
};

TEST_F(OpponentChecksTest, TheBallDecidesWhichActionStarts) {
    const float F = 4;  // running speed
    const ChainCase cases[] = {
        // Standing block of a fast ball coming straight at him early: low, then at hip height.
        {"low fast shot 1.5 m away",
         {0, 0, 30},
         {0, 0, -1},
         {},
         0.1f,
         {0, 0.6f, 28.5f},
         {0, 0, 12},
         false,
         false,
         false,
         false,
         false,
         "block"},
        {"same shot at 1.5 m",
         {0, 0, 30},
         {0, 0, -1},
         {},
         0.1f,
         {0, 1.5f, 28.5f},
         {0, 0, 12},
         false,
         false,
         false,
         false,
         false,
         "jumpBlock"},
        {"same with avoid-ball shoes",
         {0, 0, 30},
         {0, 0, -1},
         {},
         0.1f,
         {0, 1.5f, 28.5f},
         {0, 0, 12},
         false,
         false,
         true,
         false,
         false,
         "dodge"},
        {"too late for the block",
         {0, 0, 30},
         {0, 0, -1},
         {},
         0.4f,
         {0, 0.6f, 28.5f},
         {0, 0, 12},
         false,
         false,
         false,
         false,
         false,
         ""},
        {"slow shot is no block",
         {0, 0, 30},
         {0, 0, -1},
         {},
         0.1f,
         {0, 0.6f, 28.5f},
         {0, 0, 9},
         false,
         false,
         false,
         false,
         false,
         ""},
        // The last-ditch tackle of a ball 2 m past him heading in at 6 m/s while he runs 4.5 m/s.
        {"ball past him into goal",
         {0, 0, 47},
         {0, 0, 1},
         {0, 0, 4.5f},
         1,
         {0, 0.3f, 49},
         {0, 0, 6},
         false,
         false,
         false,
         false,
         false,
         "slide"},
        {"same after a slide this kick",
         {0, 0, 47},
         {0, 0, 1},
         {0, 0, 4.5f},
         1,
         {0, 0.3f, 49},
         {0, 0, 6},
         false,
         false,
         false,
         true,
         false,
         "dive"},
        {"same after a slide and a dive",
         {0, 0, 47},
         {0, 0, 1},
         {0, 0, 4.5f},
         1,
         {0, 0.3f, 49},
         {0, 0, 6},
         false,
         false,
         false,
         true,
         true,
         ""},
        {"ball too fast past him",
         {0, 0, 47},
         {0, 0, 1},
         {0, 0, 4.5f},
         1,
         {0, 0.3f, 48.5f},
         {0, 0, 7.5f},
         false,
         false,
         false,
         false,
         false,
         ""},
        // The middle slide across a crossing ball 3 m in front while running flat out.
        {"crossing ball in front",
         {0, 0, 30},
         {1, 0, 0},
         {F, 0, 0},
         1,
         {3, 0.3f, 30},
         {0, 0, 10},
         false,
         false,
         false,
         false,
         false,
         "slide"},
        {"crossing ball at 1.5 m",
         {0, 0, 30},
         {1, 0, 0},
         {F, 0, 0},
         1,
         {3, 1.5f, 30},
         {0, 0, 10},
         false,
         false,
         false,
         false,
         false,
         "dive"},
        {"crossing ball, jogging",
         {0, 0, 30},
         {1, 0, 0},
         {2, 0, 0},
         1,
         {3, 0.3f, 30},
         {0, 0, 10},
         false,
         false,
         false,
         false,
         false,
         ""},
        // A ball over the head arriving in 0.3 s on his line: jump; 1 m aside: dive, or dodge with the shoes.
        {"ball just over the head",
         {0, 0, 30},
         {0, 0, -1},
         {},
         1,
         {0, 0.9f, 27},
         {0, 0, 10},
         true,
         false,
         false,
         false,
         false,
         "jump"},
        {"ball over the head aside",
         {0, 0, 30},
         {0, 0, -1},
         {},
         1,
         {1, 1.0f, 27},
         {0, 0, 10},
         true,
         false,
         false,
         false,
         false,
         "dive"},
        {"aside after a dive this kick",
         {0, 0, 30},
         {0, 0, -1},
         {},
         1,
         {1, 1.0f, 27},
         {0, 0, 10},
         true,
         false,
         false,
         false,
         true,
         "jump"},
        {"aside with avoid-ball shoes",
         {0, 0, 30},
         {0, 0, -1},
         {},
         0.5f,
         {1, 1.0f, 27},
         {0, 0, 10},
         true,
         false,
         true,
         false,
         false,
         "dodge"},
        {"ball well over the head",
         {0, 0, 30},
         {0, 0, -1},
         {},
         1,
         {0, 2.5f, 27},
         {0, 0, 10},
         true,
         false,
         false,
         false,
         false,
         ""},
        // At the kick, running at the holder: a slide across the ball, or the tackle on the kicker.
        {"slide at the kick",
         {0, 0, 30},
         {0, 0, -1},
         {0, 0, -F},
         0.1f,
         {0, 0.11f, 27.8f},
         {5, 0, 2},
         false,
         true,
         false,
         false,
         false,
         "slide"},
        {"no second slide at the kick",
         {0, 0, 30},
         {0, 0, -1},
         {0, 0, -F},
         0.1f,
         {0, 0.11f, 27.8f},
         {5, 0, 2},
         false,
         true,
         false,
         true,
         false,
         ""},
        {"tackle on the kicker",
         {0, 0, 29},
         {0, 0, -1},
         {0, 0, -F},
         0.1f,
         {0, 0.11f, 28.2f},
         {0, 0, 10},
         false,
         true,
         false,
         false,
         false,
         "tackle"},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.name);
        session().reset();
        session().shooted = true;
        session().playerControlTime = 1;
        session().slideTacled = c.slideTacled;
        session().flyTacled = c.flyTacled;
        session().setHoldingBallTeamMate(nullptr);
        EnemeyPlayerAI* ai = opponent(c.me, c.facing, c.myVel, c.age);
        ai->_avoidBall = c.avoidBall;
        Vec3 b = c.ball;
        if (c.headHeight) b.y += ai->_playerTall;
        if (c.holder) {
            kicker->getComponent<Rigidbody>()->setPosition(b - Vec3(0, b.y, 0.3f));
            session().setHoldingBallTeamMate(kicker);
        }
        ballAt(b, c.ballVel);
        ai->update();
        EXPECT_EQ(stateOf(&ai->object()), c.expect);
        kicker->getComponent<Rigidbody>()->setPosition({20, 0, 5});
        Object::destroy(&ai->object());
        h.step(1);
    }
}

TEST_F(OpponentChecksTest, LaunchesAndSpeedRatios) {
    session().shooted = true;
    session().playerControlTime = 1;
    // The dive aside: half-way between his facing and the tackle point, at 0.35 of the speed he
    // needs to reach it with the ball (1 m against the ball's 3 m at 10 m/s), and 5 m/s up.
    EnemeyPlayerAI* ai = opponent({0, 0, 30}, {0, 0, -1}, {}, 1);
    ballAt({1, 1.0f + ai->_playerTall, 27}, {0, 0, 10});
    ai->calTaclePoint();
    EXPECT_NEAR(ai->getNeedGoTaclePointSpd(), 10.0f / 3, 1e-3f);
    ai->update();
    auto* dive = ai->object().getComponent<FlyTacleAI>();
    ASSERT_NE(dive, nullptr);
    const float s = 10.0f / 3 * 0.35f / std::sqrt(2.0f);
    EXPECT_NEAR(dive->vel.x, s, 1e-3f);
    EXPECT_NEAR(dive->vel.y, 5, 1e-3f);
    EXPECT_NEAR(dive->vel.z, -s, 1e-3f);
    EXPECT_TRUE(session().flyTacled);  // marked the moment the dive is added
    h.step(1);

    // The goal-line save: the ball will cross his line 2 m away in a third of a second, within 30
    // degrees of his facing, 5.5 m from the goal line. Running there at 4 m/s is too slow (1.33 m
    // against 1.65 m): he slides with a ratio of 2 x 0.5 / 3 + 0.6. At 6 m/s he just runs.
    for (float spd : {4.0f, 6.0f}) {
        SCOPED_TRACE(spd);
        session().reset();
        session().shooted = true;
        EnemeyPlayerAI* keeperOfTheLine = opponent({2, 0, 45}, {-1, 0, 0}, {}, 1);
        keeperOfTheLine->maxSpd = spd;
        ballAt({0, 0.3f, 39}, {0, 0, 20});
        EXPECT_TRUE(keeperOfTheLine->checkNeedSaveBallOnBaseLine());
        auto* slide = keeperOfTheLine->object().getComponent<SlideTacleAI>();
        if (spd == 4.0f) {
            ASSERT_NE(slide, nullptr);
            EXPECT_NEAR(slide->spdRatio, 2 * 0.5f / 3 + 0.6f, 1e-3f);
            EXPECT_FALSE(session().middleSlideTacled);  // the save sets no once-per-kick flag
        } else {
            EXPECT_EQ(slide, nullptr);
        }
        Object::destroy(&keeperOfTheLine->object());
        h.step(1);
    }

    // A high ball above 1.2 x his height, coming at his front but slightly off line: he does
    // nothing at all that frame (the chain ends there).
    session().reset();
    session().shooted = true;
    EnemeyPlayerAI* tall = opponent({0, 0, 30}, {0, 0, -1}, {}, 0.1f);
    const float y = 1.4f * tall->_playerTall;
    ballAt({0, y, 28.5f}, {-7.2f, 0, 9.6f});  // 12 m/s, at 0.8 to the line to him
    EXPECT_TRUE(tall->checkNeedTacleBall());
    EXPECT_EQ(stateOf(&tall->object()), "");
    ballAt({0, y, 28.5f}, {0, 0, 12});  // straight at him: the jump, with its order time
    EXPECT_TRUE(tall->checkNeedTacleBall());
    auto* jump = tall->object().getComponent<EnemeyPlayerJumpAI>();
    ASSERT_NE(jump, nullptr);
    EXPECT_FLOAT_EQ(jump->fromTime, Time::time());
}

TEST_F(OpponentChecksTest, OncePerKickActionsFireOnce) {
    // Two opponents meet the same conditions in one kick: only the first acts, the second goes on
    // with the chain (the middle slide, the standing block, the dive); the next kick allows it again.
    struct Once {
        const char* name;
        Vec3 me, facing, myVel;
        float age;
        Vec3 ball, ballVel;
        bool headHeight;
        const char* first;
        bool GameSession::*flag;
    };
    const Once cases[] = {
        {"middle slide",
         {0, 0, 30},
         {1, 0, 0},
         {4, 0, 0},
         1,
         {3, 0.3f, 30},
         {0, 0, 10},
         false,
         "slide",
         &GameSession::middleSlideTacled},
        {"standing block",
         {0, 0, 30},
         {0, 0, -1},
         {},
         0.1f,
         {0, 0.6f, 28.5f},
         {0, 0, 12},
         false,
         "block",
         &GameSession::enemeyTacledBall},
        {"dive at a ball aside",
         {0, 0, 30},
         {0, 0, -1},
         {},
         1,
         {1, 1.0f, 27},
         {0, 0, 10},
         true,
         "dive",
         &GameSession::flyTacled},
    };
    for (const Once& c : cases) {
        SCOPED_TRACE(c.name);
        for (int kickNo = 0; kickNo < 2; ++kickNo) {
            session().reset();
            session().shooted = true;
            session().playerControlTime = 1;
            std::string seen[2];
            for (int i = 0; i < 2; ++i) {
                EnemeyPlayerAI* ai = opponent(c.me, c.facing, c.myVel, c.age);
                Vec3 b = c.ball;
                if (c.headHeight) b.y += ai->_playerTall;
                ballAt(b, c.ballVel);
                Object* o = &ai->object();
                ai->update();
                seen[i] = stateOf(o);
                h.step(1);  // the new state's first frame (the block marks the kick there)
                Object::destroy(o);
                h.step(1);
            }
            EXPECT_EQ(seen[0], c.first);
            EXPECT_NE(seen[1], c.first);
            EXPECT_TRUE(session().*(c.flag));
        }
    }
}

TEST_F(OpponentChecksTest, ReactionDelayByKickCountAndHits) {
    struct Delay {
        const char* name;
        int kicks;
        bool hitDoor, hitPlayer;
        float multiplier, expect;
    };
    const Delay cases[] = {
        {"plain wait", 1, false, false, 1, 0.75f},           {"third kick", 3, false, false, 1, 0.75f},
        {"fourth kick", 4, false, false, 1, 0.375f},         {"fifth kick", 5, false, false, 1, 0.25f},
        {"after the frame", 1, true, false, 1, 0.375f},      {"after a player", 1, false, true, 1, 0.375f},
        {"after a standing tackle", 1, false, false, 0, 0},  {"after the run-in", 1, false, false, 5, 3.75f},
        {"after watching", 1, false, false, 0.35f, 0.2625f},
    };
    for (const Delay& c : cases) {
        SCOPED_TRACE(c.name);
        session().reset();
        session().shooted = true;
        session().playerControlTime = c.kicks;
        session().hitDoor = c.hitDoor;
        session().hitPlayer = c.hitPlayer;
        EnemeyPlayerAI* ai = opponent({0, 0, 30}, {0, 0, -1}, {}, 0, c.multiplier);
        EXPECT_NEAR(ai->reactDelay(), c.expect, 1e-5f);
        Object::destroy(&ai->object());
        h.step(1);
    }
    // While the delay runs he only turns towards the ball, at most 4 degrees a frame; then he runs.
    session().reset();
    session().shooted = true;
    session().playerControlTime = 1;
    Object* o = body({0, 0, 30}, {1, 0, 0}, false);
    auto* ai = o->addComponent<EnemeyPlayerAI>();
    GameStatus::instance->enemeys = {o};
    GameStatus::instance->teamMates = {kicker};
    ballAt({0, 0.11f, 20}, {0, 0, 0.5f});
    h.step(1);
    ai->reactTime = 0.75f;
    ai->reactTimeMultiper = 1;
    ai->_startTime = Time::time();
    for (int i = 0; i < 5; ++i) {
        const Vec3 before = ai->transform().forward();
        h.step(1);
        const float turned = Vec3::angle(ai->transform().forward(), before);
        EXPECT_GT(turned, 0.5f);
        EXPECT_LE(turned, 4.01f);
    }
    EXPECT_TRUE(h.runUntil([&] { return o->getComponent<Rigidbody>()->velocity().sqrMagnitude() > 1; }, 2));
    EXPECT_GE(Time::time() - ai->_startTime, 0.75f - 1e-3f);
}

TEST_F(OpponentChecksTest, BallContactFiltersAndClearanceThresholds) {
    struct Touch {
        const char* name;
        TouchPoint p;
        float speed;
        int kicks;
        float age, movedDis;
        bool cleared;
    };
    const Touch cases[] = {
        {"slow header", TouchPoint::TOP, 7.9f, 1, 1, 5, true},
        {"fast header", TouchPoint::TOP, 24.1f, 1, 1, 5, false},
        {"fast chest touch", TouchPoint::HIGH, 24.1f, 1, 1, 5, false},
        {"middle touch at 15.9", TouchPoint::MIDDLE, 15.9f, 1, 1, 5, true},
        {"low touch at 15.9", TouchPoint::LOW, 15.9f, 1, 1, 5, true},
        {"low touch at 48.1", TouchPoint::LOW, 48.1f, 1, 1, 5, false},
        {"touch 0.3 s into the state", TouchPoint::LOW, 5, 1, 0.3f, 5, false},
        {"touch 1 m after the kick", TouchPoint::LOW, 5, 1, 1, 1, false},
        {"same touch at the fourth kick", TouchPoint::LOW, 5, 4, 0.3f, 1, true},
    };
    const Vec3 at{0, 0.5f, 29.7f};
    for (const Touch& c : cases) {
        SCOPED_TRACE(c.name);
        // The ball was kicked half a second ago, movedDis from where it is now.
        ballRig().setVelocity({});
        ballRig().setPosition(at - Vec3(0, 0, c.movedDis));
        ball().reset();
        h.step(30);
        for (int seed = 1; seed <= 4; ++seed) {
            Random::seed(static_cast<uint64_t>(seed));
            session().reset();
            session().shooted = true;
            session().playerControlTime = c.kicks;
            EnemeyPlayerAI* ai = opponent({0, 0, 30}, {0, 0, -1}, {}, c.age);
            ballRig().setPosition(at);
            ballRig().setVelocity({0, 0, c.speed});
            ai->onHitBallTrigger(nullptr, c.p);
            EXPECT_EQ(stateOf(&ai->object()) == "clear", c.cleared) << "seed " << seed;
            if (c.cleared) {
                EXPECT_EQ(ai->object().getComponent<KickBallOutAI>()->touchPoint, c.p);
                EXPECT_TRUE(session().hitPlayer);
                EXPECT_EQ(session().lastHitBallPlayer.get(), &ai->object());
            }
            Object::destroy(&ai->object());
            ballRig().setVelocity({});
            h.step(1);
        }
    }
    // Within collideBallNoReactTime after the ball hit the frame or the keeper a fast ball is let
    // through; a slow one is still taken.
    session().reset();
    session().shooted = true;
    session().playerControlTime = 4;
    for (float speed : {5.0f, 1.0f}) {
        EnemeyPlayerAI* ai = opponent({0, 0, 30}, {0, 0, -1}, {}, 1);
        session().hitDoorOrKeeperTime = Time::time() - 0.1f;
        ballRig().setPosition(at);
        ballRig().setVelocity({0, 0, speed});
        ai->onHitBallTrigger(nullptr, TouchPoint::LOW);
        EXPECT_EQ(stateOf(&ai->object()) == "clear", speed < 1.5f) << speed;
        Object::destroy(&ai->object());
        h.step(1);
    }
}

TEST_F(OpponentChecksTest, LateInAnAttemptALowBallPassingCloseIsTaken) {
    session().shooted = true;
    session().playerControlTime = 4;
    EnemeyPlayerAI* ai = opponent({0, 0, 30}, {0, 0, -1}, {}, 1);
    ballAt({0.6f, 0.3f, 30}, {-2, 0, 0.5f});  // rolling past, not towards the goal
    ai->update();
    EXPECT_EQ(stateOf(&ai->object()), "clear");
    EXPECT_EQ(ai->object().getComponent<KickBallOutAI>()->touchPoint, TouchPoint::LOW);
    h.step(1);
    // At the third kick the same ball rolls on.
    session().playerControlTime = 3;
    EnemeyPlayerAI* early = opponent({0, 0, 30}, {0, 0, -1}, {}, 1);
    ballAt({0.6f, 0.3f, 30}, {-2, 0, 0.5f});
    EXPECT_FALSE(early->checkPassTooMuch());
}

TEST_F(OpponentChecksTest, ZeroLengthVectorsDoNotAct) {
    session().shooted = true;
    session().playerControlTime = 1;
    EnemeyPlayerAI* ai = opponent({0, 0, 30}, {0, 0, -1}, {}, 0.1f);
    // The ball at rest on his very spot: no direction anywhere.
    ballAt({0, 0.5f, 30}, {});
    ai->calTaclePoint();
    EXPECT_TRUE(std::isfinite(ai->_taclePoint.x));
    EXPECT_FLOAT_EQ(ai->getNeedGoTaclePointSpd(), 0);
    EXPECT_FALSE(ai->isGoalSoon());
    ai->calBallReachPlanePos();
    EXPECT_FLOAT_EQ(ai->_collidePlanePoint.reachTime, -1);
    EXPECT_FALSE(ai->checkNeedJump());
    EXPECT_FALSE(ai->checkNeedTacleBall());
    EXPECT_FALSE(ai->checkNeedFatalTacle());
    EXPECT_FALSE(ai->checkNeedSaveBallOnBaseLine());
    EXPECT_FALSE(ai->checkNeedSlideTacleBall());
}

}  // namespace
