// Whole attempts against opponents, played headless through the real inputs:
// a shot that would pass just over an opponent's head is headed away by his
// jump, and a pass along the ground is intercepted and cleared. Either loses
// the attempt.
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"

#include "AttemptDriver.h"
#include "KickFixture.h"
#include "ai/scene/AIHelpers.h"
#include "ai/scene/EnemeyPlayerAI.h"
#include "ai/scene/EnemeyPlayerTackles.h"
#include "ai/scene/KickBallOutAI.h"
#include "core/GameConfig.h"
#include "kickscene/AttemptSession.h"

#include <set>
#include <string>

using namespace eng;

namespace {

class OpponentFlowTest : public KickFixture {
protected:
    AttemptDriver d{h};
    void SetUp() override {
        KickFixture::SetUp();
        Random::seed(7);
    }
    void TearDown() override { KickFixture::TearDown(); }
    /** Moves a placed body to p, facing f. */
    static void moveBody(Object* o, Vec3 p, Vec3 f) {
        o->getComponent<Rigidbody>()->setPosition(p);
        o->transform().setRotation(Quat::lookRotation(f));
    }
    /** Runs until the attempt ends, noting every state the opponent passes through. */
    std::set<std::string> playOut(Object* opp, float seconds) {
        std::set<std::string> seen;
        h.runUntil(
            [&] {
                if (opp->getComponent<EnemeyPlayerJumpAI>()) seen.insert("jump");
                if (opp->getComponent<FlyTacleAI>()) seen.insert("dive");
                if (opp->getComponent<KickBallOutAI>()) seen.insert("clear");
                return session().isEnd;
            },
            seconds);
        return seen;
    }
};

TEST_F(OpponentFlowTest, ShotJustOverTheHeadIsHeadedAwayByAJump) {
    auto s = situation(KickType::NORMAL, CamType::FORWARD, {0, 0, 0.5f});
    s->haveKeeper = false;
    s->enemeys = {{0.3f, 0, 0.7f}};
    withPeople = true;
    withOutcome = true;
    loadWith(s);
    ASSERT_EQ(session().enemeys.size(), 1u);
    Object* opp = session().enemeys[0].get();
    const Vec3 b = ballObj().transform().position();
    // The opponent stands 6 m in front of the ball on its way to the goal, facing it.
    const Vec3 line = ai::flatDir(b, GameConfig::doorPos);
    const Vec3 spot = ai::flat(b) + line * 6;
    moveBody(opp, spot, -line);
    // He waits there, frozen, for the kick.
    for (BaseAI* st : opp->getComponents<BaseAI>()) st->destroy();
    opp->addComponent<EnemeyPlayerWaitAI>();
    h.step(2);
    ASSERT_TRUE(d.kick(line, 5, {0, -0.2f}));
    ASSERT_TRUE(h.runUntil([&] { return !session().isPlayerNotShooted; }, 3));  // the foot met the ball
    // The user's chip: 7 m/s along the ground, rising so that it comes down 0.6 m above his head
    // when it reaches him (the ball model falls at its own gravity).
    const float tall = opp->getComponent<CapsuleCollider>()->bounds().size().y;
    const Vec3 from = ballObj().transform().position();
    const float dis = Vec3::distance(ai::flat(from), spot), t = dis / 7, g = GameConfig::gravity;
    const float vy = (tall + 0.6f - from.y + 0.5f * g * t * t) / t;
    ballRig().setVelocity(line * 7 + Vec3(0, vy, 0));
    ballRig().setAngularVelocity({});
    ball().reset();
    const std::set<std::string> seen = playOut(opp, 8);
    EXPECT_TRUE(seen.count("jump")) << AttemptDriver::states(*opp);
    EXPECT_TRUE(seen.count("clear"));
    EXPECT_TRUE(session().isLose());
    EXPECT_EQ(session().lastHitBallPlayer.get(), opp);
}

TEST_F(OpponentFlowTest, PassAlongTheGroundIsInterceptedAndCleared) {
    auto s = situation(KickType::PASS, CamType::FORWARD, {0, 0, 0.5f});
    s->haveKeeper = false;
    s->friends = {{0.5f, 0, 0.5f}};
    s->enemeys = {{0.3f, 0, 0.7f}};
    withPeople = true;
    withOutcome = true;
    loadWith(s);
    ASSERT_EQ(session().teamMates.size(), 2u);
    ASSERT_EQ(session().enemeys.size(), 1u);
    Object* mate = session().teamMates[1].get();
    Object* opp = session().enemeys[0].get();
    // The team-mate 14 m away; the opponent on the line, half-way.
    const Vec3 b = ai::flat(ballObj().transform().position());
    const Vec3 dir = ai::flatDir(b, GameConfig::doorPos);
    const Vec3 side = Vec3::cross(Vec3::up(), dir);
    const Vec3 matePos = b + (dir + side).normalized() * 14;
    moveBody(mate, matePos, -dir);
    moveBody(opp, (b + matePos) * 0.5f, -(dir + side).normalized());
    h.step(2);
    ASSERT_TRUE(d.kick(AttemptDriver::aimAt(matePos), 4, {0, 0.2f}));
    ASSERT_TRUE(h.runUntil([&] { return !session().isPlayerNotShooted; }, 3));
    // The pass: 10 m/s along the ground, straight at the team-mate.
    const Vec3 from = ballObj().transform().position();
    ballRig().setVelocity(ai::flatDir(from, matePos) * 10);
    ballRig().setAngularVelocity({});
    ball().reset();
    const std::set<std::string> seen = playOut(opp, 8);
    EXPECT_TRUE(seen.count("clear")) << AttemptDriver::states(*opp);
    EXPECT_TRUE(session().isLose());
    EXPECT_EQ(session().passNum, 0);
    EXPECT_EQ(session().lastHitBallPlayer.get(), opp);
    // The clearance goes away from the opponents' goal.
    EXPECT_LT(ballRig().velocity().z, 0.5f);
}

}  // namespace
