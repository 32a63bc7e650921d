// The game's ball model: curve, fall, dip, rolling stop, and what contacts and
// triggers make of a shot.
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"

#include "KickFixture.h"
#include "ai/scene/APlayer.h"
#include "core/GameConfig.h"
#include "core/career/CookieForLeague.h"
#include "core/career/SKillDataUtil.h"
#include "core/data/World.h"
#include "kickscene/scene/KickSceneBuilder.h"

#include <cmath>

using namespace eng;

namespace {

class BallModelTest : public KickFixture {
protected:
    void SetUp() override {
        KickFixture::SetUp();
        loadWith(situation(KickType::FREEKICK, CamType::FORWARD, {0, 0, 0.5f}));
        // The keeper and the stadium's goal stay out of these flights.
        if (Object* k = KickSceneObjects::keeper()) Object::destroy(k);
        h.step();
    }
    /** One physics step (a frame of exactly 0.02 s). */
    void stepOnce() { h.step(1, Time::fixedDeltaTime()); }
    /** An object with a collider to collide with, tagged and under a root tagged rootTag. */
    Collider* thing(const std::string& tag, const std::string& rootTag = "") {
        Object* root = Object::create("root");
        root->tag = rootTag.empty() ? tag : rootTag;
        Object* o = rootTag.empty() ? root : Object::create("part", root);
        o->tag = tag;
        o->transform().setPosition({40, 40, 0});
        auto* c = o->addComponent<BoxCollider>();
        c->setTrigger(true);  // it only stands in for the other side of a contact
        return c;
    }
    Collision hit(Collider* other, Vec3 rel = {0, 0, 20}) {
        Collision c;
        c.collider = other;
        c.relativeVelocity = rel;
        ContactPoint p;
        p.point = ballObj().transform().position() + Vec3(0, 0, 0.11f);
        p.otherCollider = other;
        c.contacts.push_back(p);
        return c;
    }
    static float yawOf(const Vec3& v) { return std::atan2(v.x, v.z) * Mathf::Rad2Deg; }
};

TEST_F(BallModelTest, BeforeTheKickTheBallRests) {
    Vec3 p = ballObj().transform().position();
    h.runFor(1.0f);
    EXPECT_NEAR(ballObj().transform().position().y, p.y, 1e-4f);
    EXPECT_EQ(ball().realGravity(), 0);
}

TEST_F(BallModelTest, SpinCurvesFallIsPointTwoTwoPerStep) {
    // High in open air: nothing to touch. Spin about the vertical curves the flight.
    kick({0, 20, 0}, {0, 0, 20}, {0, 10, 0});
    Vec3 v0 = ballRig().velocity();
    float w = ballRig().angularVelocity().y;
    stepOnce();
    Vec3 v1 = ballRig().velocity();
    float turn = w * Ball::SPIN_SHARE *
                 SKillDataUtil::spinRatio(World::loadedItems(), CookieForLeague::currentLeagueData().get()) *
                 Ball::CURVE_DEG_PER_SPIN;
    EXPECT_NEAR(yawOf(v1) - yawOf(v0), turn, 1e-3f);
    float drag = 1.0f + ballRig().drag() * Time::fixedDeltaTime();
    EXPECT_NEAR(v1.y, (v0.y - Ball::FALL_PER_STEP) / drag, 1e-4f);
    EXPECT_FLOAT_EQ(ball().realGravity(), GameConfig::gravity);
    stepOnce();  // the change over a step, read as the model leaves the body
    EXPECT_NEAR(ball().deltaVel.y, ballRig().velocity().y - v1.y, 2e-3f);
    EXPECT_FLOAT_EQ(ball().deltaTime, Time::fixedDeltaTime());
    // Thirty metres from the kick point (exactly) the curving share drops by 0.35 again.
    ballRig().setVelocity({0, 0, 20});
    ball().startPos = ballObj().transform().position() - Vec3(0, 0, 30);
    Vec3 a = ballRig().velocity();
    float w2 = ballRig().angularVelocity().y;
    stepOnce();
    EXPECT_NEAR(yawOf(ballRig().velocity()) - yawOf(a),
                w2 * 0.35f * 0.35f *
                    SKillDataUtil::spinRatio(World::loadedItems(), CookieForLeague::currentLeagueData().get()) *
                    Ball::CURVE_DEG_PER_SPIN,
                1e-3f);
}

TEST_F(BallModelTest, DipPullsOnlyHighShotsInFrontOfTheGoal) {
    const float g = GameConfig::doorPos.z;
    struct Case {
        const char* what;
        Vec3 pos, vel, start;
        bool dip;
    } cases[] = {
        {"high, near, rising", {0, 3.5f, g - 8.5f}, {0, 2, 20}, {0, 0.3f, g - 20}, true},
        {"travelling away", {0, 3.5f, g - 8.5f}, {0, 2, -20}, {0, 0.3f, g - 20}, false},
        {"within 6 m of the kick", {0, 3.5f, g - 8.5f}, {0, 2, 20}, {0, 0.3f, g - 13}, false},
        {"below the bar", {0, 2.8f, g - 8.5f}, {0, 2, 20}, {0, 0.3f, g - 20}, false},
        {"13.5 m out", {0, 3.5f, g - 13.5f}, {0, 2, 20}, {0, 0.3f, g - 25}, false},
        {"15 m to the side", {15, 3.5f, g - 8.5f}, {0, 2, 20}, {0, 0.3f, g - 20}, false},
        {"drops under the bar first", {0, 3.0f, g - 12}, {0, -1, 6}, {0, 0.3f, g - 25}, false},
    };
    for (const Case& c : cases) {
        kick(c.pos, c.vel);
        ball().startPos = c.start;
        stepOnce();  // sets the gravity the test asks about
        ballRig().setPosition(c.pos);
        ballRig().setVelocity(c.vel);
        Vec3 moved(c.pos.x - c.start.x, 0, c.pos.z - c.start.z);
        EXPECT_EQ(ball().needDrop(c.vel, moved, c.pos), c.dip) << c.what;
    }
    // The dip's extra fall and the gravity predictions use.
    kick(cases[0].pos, cases[0].vel);
    ball().startPos = cases[0].start;
    stepOnce();
    float drag = 1.0f + ballRig().drag() * Time::fixedDeltaTime();
    float expect = (2 - Ball::FALL_PER_STEP * (1 + Ball::DIP_SHARE * ball().dropRatio)) / drag;
    EXPECT_NEAR(ballRig().velocity().y, expect, 1e-4f);
    EXPECT_NEAR(ball().realGravity(), GameConfig::gravity * (1 + Ball::DIP_SHARE * ball().dropRatio), 1e-4f);
}

TEST_F(BallModelTest, RollingBallIsDampedBelowTwoAndStopsBelowPointThree) {
    Vec3 at(5, KickSceneBuilder::BALL_RADIUS, 10);
    kick(at, {0, 0, 0.31f});
    stepOnce();  // touches the ground
    ASSERT_TRUE(ball().grounded);
    ballRig().setVelocity({0, 0, 0.31f});
    stepOnce();  // 0.31 x 0.95 is below 0.3: stopped
    EXPECT_LT(Vec3(ballRig().velocity().x, 0, ballRig().velocity().z).magnitude(), 1e-3f);
    for (int i = 0; i < 4; ++i) stepOnce();  // the model's fall presses it onto the grass again
    ballRig().setVelocity({0, 0, 2.5f});
    ballRig().setAngularVelocity({0, 0, 0});
    ASSERT_TRUE(ball().grounded);
    stepOnce();
    EXPECT_GT(ballRig().velocity().z, 2.5f * 0.96f);  // not damped at 2 m/s or more
    ballRig().setVelocity({0, 0, 1.9f});
    ASSERT_TRUE(ball().grounded);
    stepOnce();
    EXPECT_LT(ballRig().velocity().z, 1.9f * 0.955f);  // damped
}

TEST_F(BallModelTest, ContactsSlowTheBallByWhatWasHit) {
    session().shooted = true;
    struct Case {
        const char* what;
        const char* tag;
        const char* root;
        bool opponent;
        Vec3 in, out;
    } cases[] = {
        {"goal frame", "door", "", false, {0, -2, 20}, {0, -2, 20}},
        {"team-mate", "Untagged", "player", false, {0, -2, 20}, {0, -1.6f, 16}},
        {"opponent", "Untagged", "player", true, {0, -2, 20}, {0, -1.6f, 16}},
        {"keeper", "Untagged", "keeper", false, {0, -2, 20}, {0, -1.2f, 12}},
        {"net, falling", "net", "", false, {0, -2, 20}, {0, -2 * 0.45f * 2, 20 * 0.45f * 0.45f}},
        {"net, rising", "net", "", false, {0, 2, 20}, {0, 2 * 0.45f, 20 * 0.45f * 0.45f}},
        {"mannequin", "model", "", false, {0, -2, 20}, {0, -2, 20}},
        {"anything else", "Untagged", "", false, {0, -2, 20}, {0, -2, 20}},
    };
    for (const Case& c : cases) {
        Collider* other = thing(c.tag, c.root);
        if (c.opponent) other->object().parent()->addComponent<APlayer>()->setIsFriend(false);
        session().hitPlayer = session().hitKeeper = session().hitModel = session().hitDoor = false;
        session().hitDoorOrKeeperTime = -10;
        ballRig().setVelocity(c.in);
        ball().onCollisionEnter(hit(other));
        Vec3 v = ballRig().velocity();
        EXPECT_NEAR(v.y, c.out.y, 1e-4f) << c.what;
        EXPECT_NEAR(v.z, c.out.z, 1e-4f) << c.what;
        EXPECT_EQ(session().hitPlayer, c.opponent) << c.what;
        EXPECT_EQ(session().hitDoor, std::string(c.tag) == "door") << c.what;
        EXPECT_EQ(session().hitKeeper, std::string(c.root) == "keeper") << c.what;
        EXPECT_EQ(session().hitModel, std::string(c.tag) == "model") << c.what;
        if (c.opponent) {
            EXPECT_EQ(session().lastHitBallPlayer.get(), other->object().parent());
        }
    }
    // Within 0.65 s of a frame or keeper contact a player does not slow the ball.
    Collider* mate = thing("Untagged", "player");
    for (float ago : {0.6f, 0.7f}) {
        session().hitDoorOrKeeperTime = Time::time() - ago;
        ballRig().setVelocity({0, 0, 20});
        ball().onCollisionEnter(hit(mate));
        EXPECT_NEAR(ballRig().velocity().z, ago <= Ball::AFTER_FRAME_OR_KEEPER_WINDOW ? 20 : 16, 1e-4f) << ago;
    }
}

TEST_F(BallModelTest, GoalAndBoundaryTriggersDecideTheAttempt) {
    Collider* goal = thing("goal");
    Collider* edge = thing("boundary");
    GameSession& s = session();
    // Before the kick the boundary is ignored.
    s.playerControlTime = 1;
    ball().onTriggerEnter(*edge);
    EXPECT_FALSE(s.isLose());
    // A lost attempt is not won by the goal trigger.
    s.setIsLose(true);
    ball().onTriggerEnter(*goal);
    EXPECT_FALSE(s.isWin());
    s.setIsLose(false);
    s.loseTime = 0;
    ball().onTriggerEnter(*goal);
    EXPECT_TRUE(s.isWin());
    // After the outcome the boundary is ignored; with the shot under way it loses, and past the
    // goal line it notes where.
    s.shooted = true;
    ball().onTriggerEnter(*edge);
    EXPECT_FALSE(s.isLose());
    s.setIsWin(false);
    ballRig().setPosition({5, 1, GameConfig::doorPos.z + 1});  // beside the goal, still in view
    s.playerControlTime = 0;
    ball().onTriggerEnter(*edge);
    EXPECT_FALSE(s.isLose());
    s.playerControlTime = 1;
    ball().onTriggerEnter(*edge);
    EXPECT_TRUE(s.isLose());
    EXPECT_TRUE(s.isOutBaseLine);
    EXPECT_EQ(s.outBaseLinePos.z, GameConfig::doorPos.z + 1);
}

}  // namespace
