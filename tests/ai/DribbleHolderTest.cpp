// The dribbling holder: when his shot counts as blocked, how his later hops
// turn towards the goal, how many hops he takes before he shoots, the first
// hop's ray search, and the ball-at-the-feet kicker's run-in and kicks.
#include "engine/core/Templates.h"
#include "engine/physics/Rigidbody.h"

#include "../kickscene/KickFixture.h"
#include "ai/GameStatus.h"
#include "ai/scene/AIHelpers.h"
#include "ai/scene/BasePlayer.h"
#include "ai/scene/DribbleAI.h"
#include "ai/scene/DribbleDirFinder.h"
#include "ai/scene/DribbleKickAI.h"
#include "ai/scene/ShootAI.h"
#include "core/GameConfig.h"

#include <cmath>

using namespace eng;

namespace {

// Checks the dribbling holder's decisions on a scene without a keeper. Some tests call a rule
// directly (blockShoot, mustShot, setDribbleDir, the ray finder); the others add an AI state to a
// body and let frames run until it has acted. The cases of a test share one loaded scene, so
// whatever a case puts in the session's player lists, and the bodies it makes, must be gone before
// the next one starts.
class DribbleHolderTest : public KickFixture {
protected:
    void SetUp() override {
        KickFixture::SetUp();
        auto d = situation(KickType::NORMAL, CamType::FORWARD, {0, 0, 0.5f});
        d->haveKeeper = false;
        loadWith(d);
        // A kinematic ball is not moved by gravity or collisions, so it stays where a test puts it
        // unless the code under test moves it.
        ballRig().setKinematic(true);
    }
    // Makes a standing player and enters him in the session's list for his side, which is how the
    // rules under test come to count him. The caller must clear that list and destroy the body
    // afterwards, or he would crowd the next case.
    Object* body(Vec3 p, bool mate, Vec3 facing = {0, 0, 1}) {
        Object* o = Templates::instantiate("prefabs/Player");
        o->transform().setPositionAndRotation(p, Quat::lookRotation(facing));
        o->getComponent<BasePlayer>()->setIsFriend(mate);
        (mate ? session().teamMates : session().enemeys).push_back(o);
        return o;
    }
    static bool near(const Vec3& a, const Vec3& b, float eps = 1e-3f) { return Vec3::distance(a, b) < eps; }
};

// The cases come in pairs around a limit, so a changed threshold flips one of them: 18 m is
// blocked and 17.9 m is not. Facing exactly sideways blocks, while (1, 0, 0.05), about 87 degrees
// off straight on, does not. An opponent 1.2 m behind blocks but one 1.45 m beside does not, so
// the longer reach counts only towards the goal.
TEST_F(DribbleHolderTest, BlockShootThresholds) {
    // z is the holder's; the opponent stands at the offset from him (none when zero).
    struct Case {
        const char* what;
        float z;
        Vec3 facing, opponent;
        bool blocked;
    };
    const float G = GameConfig::doorPos.z;
    const Case cases[] = {
        {"18 m from the line: too far", G - 18, {0, 0, 1}, {}, true},
        {"just inside 18 m, facing the goal, free", G - 17.9f, {0, 0, 1}, {}, false},
        {"5 m out facing away: close enough", G - 5, {0, 0, -1}, {}, false},
        {"facing sideways", G - 10, {1, 0, 0}, {}, true},
        {"facing a little away from straight on", G - 10, {1, 0, 0.05f}, {}, false},
        {"an opponent within 1.25 m, behind him", G - 10, {0, 0, 1}, {0, 0, -1.2f}, true},
        {"an opponent 1.45 m towards the goal", G - 10, {0, 0, 1}, {0.3f, 0, 1.4f}, true},
        {"an opponent 1.45 m beside him", G - 10, {0, 0, 1}, {1.45f, 0, 0}, false},
        {"an opponent 1.6 m towards the goal", G - 10, {0, 0, 1}, {0, 0, 1.6f}, false},
    };
    for (const Case& c : cases) {
        Object* me = body({0, 0, c.z}, true, c.facing);
        // A zero offset stands for no opponent, so op stays null and is skipped again when the
        // bodies are destroyed.
        Object* op = c.opponent.sqrMagnitude() > 0 ? body(me->transform().position() + c.opponent, false) : nullptr;
        EXPECT_EQ(DribbleAI::blockShoot(me), c.blocked) << c.what;
        // Both lists are emptied before the bodies go, so that no entry from this case is left to
        // count in the next; the step then lets a frame pass without them.
        session().teamMates.clear();
        session().enemeys.clear();
        Object::destroy(me);
        if (op) Object::destroy(op);
        h.step();
    }
}

TEST_F(DribbleHolderTest, MustShootAfterTheFourthKickOrCloseToTheGoal) {
    const float G = GameConfig::doorPos.z;
    // Starts 12 m short of the line and 10 m to the side, outside both distance rules, so at first
    // the kick count alone decides: 3 is not enough, 4 is.
    Object* me = body({10, 0, G - 12}, true);
    session().playerControlTime = 3;
    EXPECT_FALSE(DribbleAI::mustShot(me));
    session().playerControlTime = 4;
    EXPECT_TRUE(DribbleAI::mustShot(me));
    // With the count back at 0, a true answer below can only come from the position.
    session().playerControlTime = 0;
    me->transform().setPosition({20, 0, G - 5.9f});  // near the line, far from the goal
    EXPECT_TRUE(DribbleAI::mustShot(me));
    me->transform().setPosition({4, 0, G - 5});  // within 7 m of the goal
    EXPECT_TRUE(DribbleAI::mustShot(me));
}

// The direction is asked for directly, with no frame between adding the state and reading the
// result, so the body still has the facing and place the case gave him.
TEST_F(DribbleHolderTest, LaterHopsTurnTowardsTheGoalOrItsNearPost) {
    const Vec3 goal = GameConfig::doorPos;
    struct Case {
        const char* what;
        Vec3 at, facing, aim;
        // A negative share means that it is worked out from the angle in the loop, for cases where
        // the turn is neither plainly whole nor plainly half.
        float share;  // of the way from the facing to the aim
    };
    const Case cases[] = {
        {"a small turn is taken whole", {2, 0, 30}, {0, 0, 1}, goal, 1},
        {"a large turn is taken at least half", {0, 0, 30}, {1, 0, 0}, goal, 0.5f},
        {"beside the goal he aims at the near post", {-12, 0, 30}, {0, 0, 1}, goal - Vec3(3.9f, 0, 0), -1},
        {"on the other side the other post", {12, 0, 30}, {0, 0, 1}, goal + Vec3(3.9f, 0, 0), -1},
    };
    for (const Case& c : cases) {
        Object* me = body(c.at, true, c.facing);
        auto* d = me->addComponent<DribbleAI>();
        d->setDribbleDir();
        const Vec3 f = c.facing.normalized(), toAim = ai::flatDir(c.at, c.aim);
        const float a = Vec3::angle(f, toAim);
        // The turn is worth 13 degrees but at least half and at most all of the way: 10 degrees
        // gives 1.3, held to 1; 20 gives 0.65; 90 gives 0.14, raised to 0.5. The share blends the
        // two directions in a straight line, hence the normalizing after it.
        const float t = c.share >= 0 ? c.share : std::clamp(13 / a, 0.5f, 1.0f);
        EXPECT_TRUE(near(d->dribbleDir, Vec3::lerp(f, toAim, t).normalized())) << c.what;
        EXPECT_NEAR(d->dribbleDir.y, 0, 1e-5f);
        session().teamMates.clear();
        Object::destroy(me);
        h.step();
    }
}

TEST_F(DribbleHolderTest, HopsUntilFreeAtMostFiveAndShootsAtOnceAfterARunUpOrTheFourthKick) {
    // Far out (always blocked) with a team-mate held a metre ahead of him: he hops again after
    // every hop, five in all, unless he came from a run-up or the user has kicked four times.
    struct Case {
        const char* what;
        bool fromRunUp;
        int kicks, hops;
    };
    const Case cases[] = {
        {"blocked and crowded", false, 0, 5}, {"from a run-up", true, 0, 1}, {"after the fourth kick", false, 4, 1}};
    for (const Case& c : cases) {
        Object* me = body({0, 0, 5}, true);
        Object* mate = body({0, 0, 6}, true);
        // As a child of the holder the team-mate moves along with him, so the crowding lasts
        // through every hop; being kinematic he is not pushed off by physics.
        mate->transform().setParent(&me->transform(), true);
        mate->getComponent<Rigidbody>()->setKinematic(true);
        if (GameStatus* gs = GameStatus::instance.get()) gs->teamMates = {me, mate};
        session().playerControlTime = c.kicks;
        // Set before the run so that finding it false at the end proves the holder cleared it on
        // his way to the shot.
        session().shooted = true;
        auto* d = me->addComponent<DribbleAI>();
        d->fromRunToShootAI = c.fromRunUp;
        // The dribble state is replaced by ShootAI when the hopping ends, so it is watched through
        // a weak reference, and hops keeps the last count read while it was alive.
        Weak<DribbleAI> w(d);
        int hops = 0;
        ASSERT_TRUE(h.runUntil(
            [&] {
                if (w) hops = w->dribbleNum;
                return me->getComponent<ShootAI>() != nullptr;
            },
            8))
            << c.what;
        EXPECT_EQ(hops, c.hops) << c.what;
        EXPECT_FALSE(session().isDribble);
        EXPECT_TRUE(session().isFirstBallReady);
        EXPECT_FALSE(session().shooted);  // the user aims the next kick
        EXPECT_FALSE(me->getComponent<ShootAI>()->needSetBallPos);
        session().teamMates.clear();
        if (GameStatus* gs = GameStatus::instance.get()) gs->teamMates.clear();
        Object::destroy(me);
        h.step(2);
    }
}

// Four searches from one holder, each with a new finder or the first one, so no result rests on an
// earlier search: free, one player ahead, one on top of him, and the same with a far longer hop.
TEST_F(DribbleHolderTest, FirstHopRaysAvoidPlayersAndFallBackToTheFacing) {
    Object* me = body({0, 0, 30}, true);
    DribbleDirFinder f;
    // Free: 26 rays, none pointing back, the best along the goal direction.
    auto dirs = f.find(me->transform(), GameConfig::doorPos, {}, 2.75f, 90);
    ASSERT_FALSE(dirs.empty());
    EXPECT_LE(dirs.size(), 26u);
    for (const Vec3& d : dirs) EXPECT_GE(d.z, 0);
    // The list is ordered best first; a z above 0.99 means within about 8 degrees of straight
    // ahead.
    EXPECT_GT(dirs.front().z, 0.99f);
    // A player 3 m straight ahead closes every ray within 60 degrees of him.
    Object* op = body({0, 0, 33}, false);
    dirs = DribbleDirFinder().find(me->transform(), GameConfig::doorPos, {op}, 2.75f, 90);
    for (const Vec3& d : dirs) EXPECT_GE(Vec3::angle(d, Vec3::forward()), 60 - 1e-3f);
    // A player standing on the holder closes every ray: the facing, turned to the goal side.
    me->transform().setRotation(Quat::lookRotation(Vec3(1, 0, -1).normalized()));
    // With the opponent on his own spot no ray is left. The facing (1, 0, -1) points away from the
    // goal, so it comes back reversed as (-1, 0, 1), the single direction returned.
    op->transform().setPosition(me->transform().position());
    dirs = DribbleDirFinder().find(me->transform(), GameConfig::doorPos, {op}, 2.75f, 90);
    ASSERT_EQ(dirs.size(), 1u);
    EXPECT_TRUE(near(dirs.front(), Vec3(-1, 0, 1).normalized()));
    // ... or straight at the goal side when that facing leads out of the view.
    dirs = DribbleDirFinder().find(me->transform(), GameConfig::doorPos, {op}, 400, 90);
    ASSERT_EQ(dirs.size(), 1u);
    EXPECT_TRUE(near(dirs.front(), Vec3::forward()));
}

TEST_F(DribbleHolderTest, BallAtTheFeetRunInFromBehindItsOuterSideOrStraightAtATouchLine) {
    struct Case {
        const char* what;
        Vec3 ball;
        bool straight;
    };
    const Case cases[] = {{"left of the goal", {-6, 0.11f, 30}, false},
                          {"right of the goal", {6, 0.11f, 30}, false},
                          {"by the right touch line", {33.5f, 0.11f, 30}, true}};
    for (const Case& c : cases) {
        ballObj().transform().setPosition(c.ball);
        Object* me = body({0, 0, 0}, true);
        auto* k = me->addComponent<DribbleKickAI>();
        // The state picks its start and target on its first frame, so _startPos can be read only
        // after this step.
        h.step();
        // Dividing by START_BEHIND makes this a unit vector when the start is exactly that far
        // from the ball, which the next check asserts.
        const Vec3 back = ai::flat(k->_startPos - c.ball) / DribbleKickAI::START_BEHIND;
        EXPECT_NEAR(back.magnitude(), 1, 1e-3f) << c.what;
        if (c.straight) {
            EXPECT_TRUE(near(back, {0, 0, -1})) << c.what;
        } else {
            // 7 to 83 degrees off straight back, on the side away from the goal.
            const float off = Vec3::angle(back, {0, 0, -1});
            EXPECT_GE(off, 7 - 1e-2f) << c.what;
            EXPECT_LE(off, 83 + 1e-2f) << c.what;
            // Same sign means the start lies further out than the ball: for a ball at x = -6 he
            // comes from further left, and so runs in towards the middle.
            EXPECT_EQ(back.x < 0, c.ball.x < 0) << c.what;
        }
        EXPECT_FALSE(session().isFirstBallReady);
        EXPECT_TRUE(session().isDribble);
        h.runFor(k->duration + 0.1f);
        EXPECT_TRUE(session().isFirstBallReady) << c.what;
        EXPECT_FALSE(session().isDribble);
        EXPECT_TRUE(near(me->transform().position(), k->_targetPos, 0.02f)) << c.what;
        session().teamMates.clear();
        Object::destroy(me);
        h.step(2);
    }
}

TEST_F(DribbleHolderTest, BallAtTheFeetKicksHeelCurlAndRunsOnExceptAfterAHeelKick) {
    struct Case {
        const char* what;
        Vec3 aim;    // in the kicker's frame (+z his facing)
        Vec2 touch;  // contact point on the ball
        float power;
        const char* clip;
        bool runsOn;
    };
    const Case cases[] = {
        {"straight on", {0, 0, 1}, {0, -0.2f}, 0.8f, "shoot_low", true},
        {"back over his own line", {0.2f, 0, -1}, {0, -0.2f}, 0.8f, "shoot_heel", false},
        {"struck on the side away from the aim", {1, 0, 1}, {-0.5f, 0}, 0.6f, "shoot_free", true},
        {"struck on the aim's side", {1, 0, 1}, {0.5f, 0}, 0.6f, "shoot_low", true},
        {"side contact but soft", {1, 0, 1}, {-0.5f, 0}, 0.2f, "shoot_low", true},
    };
    for (const Case& c : cases) {
        ballObj().transform().setPosition({0, 0.11f, 30});
        Object* me = body({0, 0, 0}, true);
        auto* k = me->addComponent<DribbleKickAI>();
        // Waits out the run-in first, since the facing he ends it with is the frame the aim is
        // given in.
        h.runFor(k->duration + 0.1f);
        // Turns the case's aim from the kicker's frame into the world. His facing after the run-in
        // is not straight up the pitch, so an aim written in world axes would not mean "straight
        // on" or "back".
        const Quat q = Quat::lookRotation(ai::flat(me->transform().forward()).normalized());
        session().shootDir = (q * c.aim).normalized();
        session().touchPoint = c.touch;
        session().powerPercent = c.power;
        // The clip depends on aim, contact side and power together: for an aim to the right,
        // contact at x = -0.5 gives the curling clip at power 0.6 but the plain one at 0.2.
        EXPECT_EQ(k->getShootAniName(), c.clip) << c.what;
        k->shoot();
        const Vec3 v = ai::flat(me->getComponent<Rigidbody>()->velocity());
        if (c.runsOn)
            EXPECT_TRUE(near(v, ai::flat(session().shootDir).normalized() * DribbleKickAI::FOLLOW_SPEED, 0.05f))
                << c.what;
        else
            EXPECT_LT(v.magnitude(), 0.05f) << c.what;
        session().teamMates.clear();
        // Clears the aim, contact and power of this kick along with the rest of the attempt's
        // state, so the next run-in starts afresh.
        session().reset();
        Object::destroy(me);
        h.step(2);
    }
}

}  // namespace
