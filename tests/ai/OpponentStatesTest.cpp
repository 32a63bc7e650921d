// The opponents' start and waiting states, their action states (block,
// tackle, jump, landing, dive, slide) and the clearance.
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

#include "../kickscene/AttemptDriver.h"
#include "../kickscene/KickFixture.h"
#include "ai/GameStatus.h"
#include "ai/scene/AIHelpers.h"
#include "ai/scene/AfterAttemptStates.h"
#include "ai/scene/BasePlayer.h"
#include "ai/scene/EnemeyPlayerAI.h"
#include "ai/scene/EnemeyPlayerTackles.h"
#include "ai/scene/KickBallOutAI.h"
#include "ai/scene/SlideTacleAI.h"
#include "core/GameConfig.h"
#include "core/career/CookieForLeague.h"
#include "core/data/World.h"
#include "kickscene/scene/BallTrigger.h"
#include "kickscene/scene/SimpleAni.h"
#include "kickscene/scene/hints/BuffEffectHint.h"
#include "services/GMTTimer.h"
#include "simulation/MatchSession.h"

#include <cmath>

using namespace eng;

namespace {

class OpponentStatesTest : public KickFixture {
protected:
    void load(KickType k, int wall = 0, float ballComeTime = 0) {
        auto d = situation(k, CamType::FORWARD, {0, 0, 0.5f});
        d->haveKeeper = false;
        d->playerWallNum = wall;
        d->ballComeTime = ballComeTime;
        loadWith(d);
        ballRig().setKinematic(true);
        placeBall({0, 0.11f, 30});
        kicker = body({0, 0, 29}, {0, 0, 1}, true);
    }
    void placeBall(Vec3 p) {
        ballRig().setPosition(p);
        session().realBallPos = p;
    }
    Object* body(Vec3 p, Vec3 f, bool mate) {
        Object* o = Templates::instantiate("prefabs/Player");
        o->transform().setPositionAndRotation(p, Quat::lookRotation(f));
        o->getComponent<BasePlayer>()->setIsFriend(mate);
        (mate ? session().teamMates : session().enemeys).push_back(o);
        return o;
    }
    /** The shot is under way from now, the ball moving at v. */
    void shoot(Vec3 v = {0, 0, 1}) {
        ballRig().setKinematic(false);
        ballRig().setVelocity(v);
        ball().reset();
        session().shooted = true;
        session().playerControlTime = 1;
    }
    template <class T>
    static bool has(Object* o) {
        return o->getComponent<T>() != nullptr;
    }
    static float clip(Object* o, const char* name) {
        return ai::clipSeconds(o->find("body")->getComponent<SimpleAni>(), name);
    }
    Object* kicker = nullptr;
};

TEST_F(OpponentStatesTest, FirstStatePicksTheWait) {
    struct Pick {
        const char* name;
        KickType kind;
        int wall;
        float ballComeTime;
        Vec3 me;
        float factor;  ///< reactTimeMultiper of the main state after the kick
    };
    // The ball lies at z 30: goal-side bodies have z above 30.
    const Pick cases[] = {
        {"5 m from a corner ball", KickType::CORNOR, 0, 0, {5, 0, 30}, 1},
        {"12 m behind a played-in ball", KickType::NORMAL, 0, 0.5f, {0, 0, 18}, EnemeyPlayerRunToPosAI::RUN_IN_DELAY},
        {"8 m goal-side, no wall", KickType::NORMAL, 0, 0, {0, 0, 38}, EnmeyPlayerWatchBallAI::WATCH_DELAY},
        {"8 m goal-side of a free kick with a wall", KickType::FREEKICK, 3, 0, {0, 0, 38}, 1},
        {"far away", KickType::NORMAL, 0, 0, {15, 0, 45}, 1},
    };
    for (const Pick& c : cases) {
        SCOPED_TRACE(c.name);
        load(c.kind, c.wall, c.ballComeTime);
        Object* o = body(c.me, {0, 0, -1}, false);
        o->addComponent<EnemeyPlayerInitAI>();
        h.step(2);
        ASSERT_FALSE(has<EnemeyPlayerInitAI>(o));
        // He faces the ball within 30 degrees (unless he is running in along his own line).
        if (!has<EnemeyPlayerRunToPosAI>(o)) {
            EXPECT_LE(Vec3::angle(ai::flat(o->transform().forward()), ai::flat(Vec3(0, 0, 30) - c.me)), 30.5f);
        }
        h.runFor(1.2f);  // a run-in ends meanwhile; everyone waits frozen until the kick
        ASSERT_TRUE(has<EnemeyPlayerWaitAI>(o));
        if (c.factor == EnemeyPlayerRunToPosAI::RUN_IN_DELAY) {
            EXPECT_NEAR(Vec3::distance(o->transform().position(), c.me), 0, 0.15f);  // back on his spot
            EXPECT_FLOAT_EQ(o->getComponent<EnemeyPlayerWaitAI>()->delayMultipiler, c.factor);
        }
        const bool watching = has<EnmeyPlayerWatchBallAI>(o);
        EXPECT_EQ(watching, c.factor == EnmeyPlayerWatchBallAI::WATCH_DELAY);
        shoot();
        h.step(1);
        if (watching) {
            EXPECT_TRUE(has<EnmeyPlayerWatchBallAI>(o));  // 0.2 to 0.4 s of seeded wait first
            h.runFor(0.18f);
            EXPECT_TRUE(has<EnmeyPlayerWatchBallAI>(o));
            h.runFor(0.25f);
        }
        auto* main = o->getComponent<EnemeyPlayerAI>();
        ASSERT_NE(main, nullptr);
        EXPECT_FLOAT_EQ(main->reactTimeMultiper, c.factor);
        // Between two kicks of the attempt he waits frozen again.
        session().reset();
        h.step(2);
        EXPECT_TRUE(has<EnemeyPlayerWaitAI>(o));
        EXPECT_TRUE(o->getComponent<Rigidbody>()->isKinematic());
    }
}

TEST_F(OpponentStatesTest, RunInStartsBackAndArrivesOnTime) {
    load(KickType::NORMAL, 0, 0.5f);
    const Vec3 spot{0, 0, 18};
    Object* o = body(spot, {0, 0, 1}, false);
    o->addComponent<EnemeyPlayerRunToPosAI>();
    h.step(1);
    const float back = Vec3::distance(o->transform().position(), spot);
    EXPECT_GE(back, EnemeyPlayerRunToPosAI::MIN_BACK - 0.1f);
    EXPECT_LE(back, EnemeyPlayerRunToPosAI::MAX_BACK + 0.1f);
    h.runFor(0.8f);
    EXPECT_TRUE(has<EnemeyPlayerRunToPosAI>(o));
    h.runFor(0.2f);
    EXPECT_TRUE(has<EnemeyPlayerWaitAI>(o));
}

TEST_F(OpponentStatesTest, StandingBlockReturnsByHeight) {
    struct Block {
        float height;
        const char* clip;
        bool resumeClip;
    };
    for (const Block& c : {Block{0.9f, "tacleBallTall", false}, Block{0.5f, "tacleBall", true}}) {
        SCOPED_TRACE(c.clip);
        load(KickType::NORMAL);
        placeBall({0, c.height, 28});
        shoot({0, 0, 12});
        ballRig().setKinematic(true);
        Object* o = body({0, 0, 30}, {0, 0, -1}, false);
        auto* st = o->addComponent<EnemeyPlayerTacleBallAI>();
        h.step(1);
        EXPECT_EQ(st->aniName, c.clip);
        EXPECT_TRUE(session().enemeyTacledBall);
        const float t0 = Time::time();
        ASSERT_TRUE(h.runUntil([&] { return has<EnemeyPlayerAI>(o); }, 3));
        const float took = Time::time() - t0;
        const float expected = c.resumeClip ? EnemeyPlayerTacleBallAI::LOW_SECONDS + clip(o, "tacleBallResume")
                                            : EnemeyPlayerTacleBallAI::TALL_SECONDS;
        EXPECT_NEAR(took, expected, 0.12f);
        EXPECT_FLOAT_EQ(o->getComponent<EnemeyPlayerAI>()->reactTimeMultiper, 0);
    }
    // While the scene stops between kicks the block's 0.5 s still runs, the return waits.
    load(KickType::NORMAL);
    placeBall({0, 0.9f, 28});
    shoot({0, 0, 12});
    ballRig().setKinematic(true);
    Object* o = body({0, 0, 30}, {0, 0, -1}, false);
    o->addComponent<EnemeyPlayerTacleBallAI>();
    h.step(1);
    session().shooted = false;
    h.runFor(1);
    EXPECT_TRUE(has<EnemeyPlayerTacleBallAI>(o));
    session().shooted = true;
    h.step(2);
    EXPECT_FALSE(has<EnemeyPlayerTacleBallAI>(o));
}

TEST_F(OpponentStatesTest, TackleHandsBackEvenWhenItsClipNeverEnds) {
    load(KickType::NORMAL);
    shoot({0, 0, 5});
    ballRig().setKinematic(true);
    Object* o = body({0, 0, 31}, {0, 0, -1}, false);
    o->addComponent<EnemeyPlayerTaclePlayerlAI>();
    h.step(1);
    // A frozen animator never reports a clip's end; the recovery ends at its length plus a margin.
    o->find("body")->getComponent<SimpleAni>()->paused = true;
    const float limit = EnemeyPlayerTaclePlayerlAI::TACKLE_SECONDS +
                        std::max(clip(o, "tacle_player_reset"), clip(o, "tacle_player_reset2")) + ai::CLIP_END_MARGIN +
                        EnemeyPlayerTaclePlayerlAI::WATCH_SECONDS + 0.15f;
    EXPECT_TRUE(h.runUntil([&] { return has<EnemeyPlayerAI>(o); }, limit));
    EXPECT_FLOAT_EQ(o->getComponent<EnemeyPlayerAI>()->reactTimeMultiper, 0);
}

TEST_F(OpponentStatesTest, JumpSpeedAndLanding) {
    load(KickType::NORMAL);
    Object* probe = body({0, 0, 40}, {0, 0, -1}, false);
    h.step(1);
    const float tall = probe->getComponent<CapsuleCollider>()->bounds().size().y;
    // A ball arriving in 0.3 s: at 0.6 m over the head the jump would be 7.3 m/s, capped at 5;
    // one that only needs 1 m/s gets the least jump 2.3 m/s. Both land with "land".
    struct Jump {
        float overHead, expectUp;
    };
    for (const Jump& c : {Jump{0.6f, 5}, Jump{0.15f - 0.495f, 2.3f}}) {
        SCOPED_TRACE(c.overHead);
        load(KickType::NORMAL);
        const float g = GameConfig::gravity;
        placeBall({0, tall + c.overHead + 0.5f * g * 0.09f, 27});
        shoot({0, 0, 10});
        h.step(1);  // the ball's flight gravity
        placeBall({0, tall + c.overHead + 0.5f * ball().realGravity() * 0.09f, 27});
        ballRig().setVelocity({0, 0, 10});
        Object* o = body({0, 0, 30}, {0, 0, -1}, false);
        h.step(10);  // the body settles on the pitch
        placeBall({0, tall + c.overHead + 0.5f * ball().realGravity() * 0.09f, 27});
        ballRig().setVelocity({0, 0, 10});
        auto* j = o->addComponent<EnemeyPlayerJumpAI>();
        h.step(1);
        EXPECT_NEAR(j->jumpVel, c.expectUp, 0.01f);
        ballRig().setKinematic(true);  // the ball stays away from his head
        h.runFor(0.2f);
        EXPECT_TRUE(has<EnemeyPlayerJumpAI>(o));  // in the air
        EXPECT_GT(o->transform().position().y, 0.1f);
        ASSERT_TRUE(h.runUntil([&] { return has<EnemeyPlayerJumpedAI>(o); }, 3));
        EXPECT_FLOAT_EQ(o->getComponent<EnemeyPlayerJumpedAI>()->jumpSpd, c.expectUp);
        h.step(1);
        EXPECT_EQ(o->find("body")->getComponent<SimpleAni>()->currentAniName(), "land");
        EXPECT_TRUE(h.runUntil([&] { return has<EnemeyPlayerAI>(o); }, 0.5f));
    }
    // After a jumping block the landing plays "stand1".
    Object* o = body({3, 0, 30}, {0, 0, -1}, false);
    h.step(10);
    o->addComponent<EnemeyPlayerJumpTacleAI>();
    h.runFor(0.2f);
    EXPECT_GT(o->transform().position().y, 0.1f);
    ASSERT_TRUE(h.runUntil([&] { return has<EnemeyPlayerJumpedAI>(o); }, 3));
    h.step(1);
    EXPECT_EQ(o->find("body")->getComponent<SimpleAni>()->currentAniName(), "stand1");
}

TEST_F(OpponentStatesTest, HeaderInAJumpClearsOrFlicks) {
    // A jump ordered at a ball over the head (fromTime 0) clears a 4 m/s ball with a header; a jump
    // ordered by the high-ball block within 0.5 s flicks it on at 6 to 10 m/s instead.
    for (bool fromBlock : {false, true}) {
        SCOPED_TRACE(fromBlock);
        load(KickType::NORMAL);
        shoot({0, 0, 4});
        h.step(1);
        Object* o = body({0, 0, 32}, {0, 0, -1}, false);
        h.step(10);  // the body settles on the pitch
        auto* j = o->addComponent<EnemeyPlayerJumpAI>();
        j->fromTime = fromBlock ? Time::time() : 0;
        h.step(1);
        ballRig().setVelocity({0, 1, 4});
        j->onHitBallTrigger(nullptr, TouchPoint::TOP);
        if (!fromBlock) {
            auto* k = o->getComponent<KickBallOutAI>();
            ASSERT_NE(k, nullptr);
            EXPECT_EQ(k->touchPoint, TouchPoint::TOP);
        } else {
            EXPECT_FALSE(has<KickBallOutAI>(o));
            const float s = ai::flat(ballRig().velocity()).magnitude();
            EXPECT_GE(s, 6 - 1e-3f);
            EXPECT_LE(s, 10 + 1e-3f);
            EXPECT_FLOAT_EQ(ballRig().velocity().y, 1);
        }
        EXPECT_TRUE(session().hitPlayer);
    }
}

TEST_F(OpponentStatesTest, DiveStaggersOnAndSlideWaitsForTheKick) {
    load(KickType::NORMAL);
    shoot({0, 0, 1});
    ballRig().setKinematic(true);
    Object* o = body({0, 0, 30}, {1, 0, 0}, false);
    auto* dive = o->addComponent<FlyTacleAI>();
    EXPECT_TRUE(session().flyTacled);
    dive->vel = {0.5f, 4.5f, 0};
    ASSERT_TRUE(h.runUntil([&] { return !dive->_isFly; }, 3));
    EXPECT_NEAR(o->getComponent<Rigidbody>()->velocity().x, FlyTacleAI::STAGGER_SPEED, 0.3f);
    EXPECT_TRUE(h.runUntil([&] { return has<EnemeyPlayerAI>(o); }, 3));

    // A slide ordered before the kick does not move until the kick, then goes on at its speed.
    session().shooted = false;
    Object* s = body({0, 0, 20}, {1, 0, 0}, false);
    auto* slide = s->addComponent<SlideTacleAI>();
    slide->spdRatio = 0.5f;
    h.step(2);
    const Vec3 p0 = s->transform().position();
    h.runFor(0.5f);
    EXPECT_NEAR(Vec3::distance(s->transform().position(), p0), 0, 0.01f);
    session().shooted = true;
    h.step(2);
    const float v = s->getComponent<Rigidbody>()->velocity().magnitude();
    EXPECT_GE(v, SlideTacleAI::MIN_SPD * 0.5f - 0.3f);
    EXPECT_LE(v, SlideTacleAI::MAX_SPD * 0.5f + 0.01f);
    EXPECT_NEAR(s->transform().position().y, SlideTacleAI::LIFT, 0.02f);  // it glides, it does not sink
    ASSERT_TRUE(h.runUntil([&] { return has<EnemeyPlayerAI>(s); }, 5));
    EXPECT_FLOAT_EQ(s->getComponent<EnemeyPlayerAI>()->reactTimeMultiper, 0);
    EXPECT_NEAR(s->transform().position().y, 0, 0.05f);
}

TEST_F(OpponentStatesTest, ClearanceDirectionAmongTheCandidates) {
    const float deg = Mathf::Deg2Rad;
    auto dirAt = [&](float a) { return Vec3(std::sin(a * deg), 0, std::cos(a * deg)); };
    const Vec3 me{0, 0, 30};
    struct Dir {
        const char* name;
        Vec3 ball;
        std::vector<float> mateAngles;  ///< directions of the user's players from him, degrees from +z
        float expect;                   ///< degrees from +z
    };
    const Dir cases[] = {
        {"nobody behind him", me + dirAt(135), {}, 132},
        {"a player in the ball's direction", me + dirAt(135), {132}, 168},
        {"every direction taken", me + dirAt(135), {108, 144, 180, 216, 252}, 132},
        {"ball towards his goal on his right", me + dirAt(60), {}, 108},
        {"ball straight back", me + Vec3(0, 0, -1), {}, 180},
    };
    for (const Dir& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Vec3> mates;
        for (float a : c.mateAngles) mates.push_back(me + dirAt(a) * 10);
        const Vec3 d = KickBallOutAI::findBestKickDir(me, c.ball, mates);
        EXPECT_NEAR(d.magnitude(), 1, 1e-4f);
        EXPECT_NEAR(Vec3::angle(d, dirAt(c.expect)), 0, 0.01f);
        EXPECT_LT(Vec3::angle(d, {0, 0, -1}), KickBallOutAI::MAX_OFF_BACK);
    }
    // A player on the very spot has no direction and takes none.
    EXPECT_NEAR(Vec3::angle(KickBallOutAI::findBestKickDir(me, me + dirAt(135), {me}), dirAt(132)), 0, 0.01f);
}

TEST_F(OpponentStatesTest, RescueShoesMakeOneClearanceOfTheMatchMiss) {
    // The rescue shoes (catalogue pair 13) make the first clearance of a match miss a ball that
    // comes at 4 m/s or more from off his facing, with the buff's hint; once per match, and only
    // with the shoes on and a match under way.
    struct Case {
        bool shoes, match, alreadyWorked;
        bool rescued;
    };
    for (const Case& c : {Case{true, true, false, true}, Case{false, true, false, false},
                          Case{true, false, false, false}, Case{true, true, true, false}}) {
        SCOPED_TRACE(testing::Message() << "shoes " << c.shoes << " match " << c.match << " worked "
                                        << c.alreadyWorked);
        auto career = std::make_shared<LeagueStatusVO>();
        if (c.shoes) {
            career->addItem(13, GMTTimer::nowLocalSeconds());
            career->addUsingItem(World::loaded(), 13, GMTTimer::nowLocalSeconds());
        }
        CookieForLeague::setCurrentLeagueData(career);
        if (c.match) {
            MatchSession::instance = std::make_shared<MatchSession>();
            MatchSession::instance->defenderLoseBuffWorked = c.alreadyWorked;
        }
        load(KickType::NORMAL);
        placeBall({-1, 0.5f, 29.6f});
        shoot({6, 0, 0});                     // across his facing
        session().defenderRescueMiss = true;  // the attempt's ordinary miss is spent
        Object* o = body({0, 0, 30}, {0, 0, -1}, false);
        auto* k = o->addComponent<KickBallOutAI>();
        k->touchPoint = TouchPoint::MIDDLE;
        h.step(1);
        EXPECT_EQ(Object::findObjectOfType<BuffEffectHint>() != nullptr, c.rescued);
        if (c.rescued) {
            EXPECT_TRUE(k->_isMiss);
        }
        if (c.match) {
            EXPECT_EQ(MatchSession::instance->defenderLoseBuffWorked, c.rescued || c.alreadyWorked);
        }
        MatchSession::instance.reset();
        CookieForLeague::clearCurrentLeagueData();
    }
}

TEST_F(OpponentStatesTest, HeaderReachAndOneMissPerAttempt) {
    // A header 0.8 m from the ball misses and leaves it alone; the attempt's one miss is spent, so
    // the next header at the same distance clears. At 0.6 m it always clears.
    struct Header {
        float dis;
        bool missSpent, ballMoves;
    };
    for (const Header& c : {Header{0.8f, false, false}, Header{0.8f, true, true}, Header{0.6f, false, true}}) {
        SCOPED_TRACE(c.dis);
        load(KickType::NORMAL);
        placeBall({0, 2, 30 - c.dis});
        shoot({0, 0, 1});
        h.step(1);
        session().defenderRescueMiss = c.missSpent;
        placeBall({0, 2, 30 - c.dis});
        ballRig().setVelocity({0, 0, 1});
        Object* o = body({0, 0, 30}, {0, 0, -1}, false);
        auto* k = o->addComponent<KickBallOutAI>();
        k->touchPoint = TouchPoint::TOP;
        h.step(1);
        EXPECT_EQ(k->_aniName, "shoot_top");
        EXPECT_EQ(k->_isMiss, c.dis > KickBallOutAI::HEADER_REACH);
        h.runFor(0.1f);
        const Vec3 v = ballRig().velocity();
        EXPECT_EQ(v.magnitude() > KickBallOutAI::MIN_KICK * KickBallOutAI::HEADER_KICK * 0.9f, c.ballMoves);
        EXPECT_TRUE(session().defenderRescueMiss || c.ballMoves);
        // A clearance of the user's shot loses the attempt.
        EXPECT_EQ(session().isLose(), c.ballMoves);
        if (c.ballMoves) {
            EXPECT_LT(v.z, 0);  // away from his goal
        }
        EXPECT_TRUE(h.runUntil([&] { return has<EnemeyPlayerAI>(o) || has<EnemeyPlayerHappyAI>(o); }, 4));
    }
}

}  // namespace

namespace {

TEST_F(OpponentStatesTest, ClearanceKickByTouchHeightAndDirection) {
    // The kick follows the touch: a low touch with the clearance behind him turns and back-heels it,
    // in front of him it is a clearance; chest and middle touches have their own kicks. Every one
    // clears the ball away from his goal and hands the body on.
    struct Kick {
        TouchPoint p;
        Vec3 facing;
        const char* clip;
    };
    const Kick cases[] = {
        {TouchPoint::LOW, {0, 0, 1}, "turnBackKick"},
        {TouchPoint::LOW, {0, 0, -1}, "kickout"},
        {TouchPoint::HIGH, {0, 0, -1}, "shoot_tall"},
        {TouchPoint::MIDDLE, {0, 0, -1}, "shoot_middle"},
    };
    for (const Kick& c : cases) {
        SCOPED_TRACE(c.clip);
        load(KickType::NORMAL);
        placeBall({0, 0.3f, 29.6f});
        shoot({0, 0, 1});
        session().defenderRescueMiss = true;  // no miss: this is about the kick
        Object* o = body({0, 0, 30}, c.facing, false);
        h.step(10);
        placeBall({0, 0.3f, 29.6f});
        ballRig().setVelocity({0, 0, 1});
        auto* k = o->addComponent<KickBallOutAI>();
        k->touchPoint = c.p;
        h.step(1);
        EXPECT_EQ(k->_aniName, c.clip);
        h.runFor(0.1f);
        EXPECT_LT(ballRig().velocity().z, -3);
        EXPECT_TRUE(h.runUntil([&] { return !has<KickBallOutAI>(o); }, 4)) << AttemptDriver::states(*o);
    }
}

}  // namespace
