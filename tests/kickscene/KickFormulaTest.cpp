// The kick's rule: impulse and spin for a given aim, power and contact point,
// the kinds of kick, super power and the lift by contact height; and the
// launch itself on the scene's ball.
#include "engine/core/Object.h"

#include "KickFixture.h"
#include "kickscene/scene/Shoot.h"
#include "replay/ui/ReplayManager.h"

#include <algorithm>

using namespace eng;

namespace {

void expectVec(const Vec3& got, const Vec3& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

struct KickCase {
    const char* name;
    float power;
    Vec2 touch;
    bool superPower;
    float powerRatio;
    Vec3 force;       // expected prepared impulse, N·s
    Vec3 touchPoint;  // expected (side factor, vertical contact, 0)
};

}  // namespace

TEST(KickFormula, PreparedImpulseAndTouchPoint) {
    const Vec3 fwd(0, 0, 1);
    const KickCase cases[] = {
        // Full power through the centre: driven down by 0.25, no side spin.
        {"centre full", 1, {0, 0}, false, 1, {0, -0.25f * 0.335f, 0.335f}, {0, 0, 0}},
        // Power 0 still kicks at 0.3, pushed down by 0.25 x 0.3.
        {"power 0", 0, {0, 0}, false, 1, Vec3(0, -0.075f, 1) * 0.3f * 0.335f, {0, 0, 0}},
        // Bottom of the ball: the lift is lerp(2.5, 2, powerRatio): 2.065 for the weakest player, 2.0 for the
        // strongest.
        {"bottom weak", 1, {0, -1}, false, 0.87f, {0, 2.065f * 0.335f, 0.335f}, {-0.0f, -1, 0}},
        {"bottom strong", 1, {0, -1}, false, 1, {0, 2.0f * 0.335f, 0.335f}, {-0.0f, -1, 0}},
        // Half-way down: lerp(1.25, 2, 0.5) x 0.5 = 0.8125.
        {"half low", 1, {0, -0.5f}, false, 1, {0, 0.8125f * 0.335f, 0.335f}, {0, -0.5f, 0}},
        // Right of centre at half the radius: 1 - 0.5^3 = 0.875, times 0.5 p' + 1 = 1.5.
        {"right half", 1, {0.5f, 0}, false, 1, {0, -0.25f * 0.335f, 0.335f}, {0.875f * 1.5f, 0, 0}},
        {"left half weak", 0, {-0.5f, 0}, false, 1, Vec3(0, -0.075f, 1) * 0.3f * 0.335f, {-0.875f * 1.15f, 0, 0}},
        // Super power ignores power and maxForce; the vertical part keeps 0.8 of the lifted aim's.
        {"super", 0.2f, {0, -0.5f}, true, 1, Vec3(0, 0.8f * 0.8125f, 1) * 0.53f, {0, -0.5f, 0}},
    };
    for (const KickCase& c : cases) {
        Shoot::Prepared p = Shoot::prepare(fwd, c.power, c.touch, c.superPower, c.powerRatio, 0.335f);
        expectVec(p.force, c.force, c.name);
        expectVec(p.touchPoint, c.touchPoint, c.name);
    }
}

TEST(KickFormula, KindsOfKickAndSpin) {
    const Vec3 f(0.1f, 0.2f, 0.3f);
    expectVec(Shoot::launchImpulse(f, SHOOT_TYPE::HEEL, 1), f * 0.7f, "heel");
    expectVec(Shoot::launchImpulse(f, SHOOT_TYPE::HEAD, 1), f * 0.95f, "header");
    expectVec(Shoot::launchImpulse(f, SHOOT_TYPE::BICYCLE, 1), f, "overhead");
    expectVec(Shoot::launchImpulse(f, SHOOT_TYPE::NORMAL, 0.87f), f * 0.87f, "normal, weakest power skill");
    // Top spin 8 from 0.4 below the centre upwards, falling to 5 at the bottom of the ball.
    EXPECT_FLOAT_EQ(Shoot::launchSpin({0, 1, 0}, 36).x, 8);
    EXPECT_FLOAT_EQ(Shoot::launchSpin({0, -0.4f, 0}, 36).x, 8);
    EXPECT_FLOAT_EQ(Shoot::launchSpin({0, -0.6f, 0}, 36).x, 7);
    EXPECT_FLOAT_EQ(Shoot::launchSpin({0, -1, 0}, 36).x, 5);
    // A contact right of the centre spins the flight towards -x (negative curve).
    EXPECT_FLOAT_EQ(Shoot::launchSpin({1.3125f, 0, 0}, 36).y, -11.8125f);
    EXPECT_FLOAT_EQ(Shoot::launchSpin({-1.3125f, 0, 0}, 36).y, 11.8125f);
    EXPECT_FLOAT_EQ(Shoot::launchSpin({0, 0, 0}, 36).y, 0);
}

class KickLaunchTest : public KickFixture {
protected:
    void SetUp() override {
        KickFixture::SetUp();
        loadWith(situation(KickType::FREEKICK, CamType::FORWARD, {0, 0, 0.6f}));
        if (Object* k = KickSceneObjects::keeper()) Object::destroy(k);
        h.step();
    }
    Shoot& shoot() { return *ballObj().getComponent<Shoot>(); }
};

TEST_F(KickLaunchTest, LaunchSpeedIsImpulseOverMass) {
    Shoot::Prepared p = Shoot::prepare({0, 0, 1}, 1, {0, 0}, false, 0.87f, shoot().maxForce);
    shoot().shoot({0, 0, 1}, 1, {0, 0});
    EXPECT_TRUE(session().shooted);
    EXPECT_TRUE(session().touchedBigBall);
    h.step();
    // The powerRatio of a career-less player is 0.87; the ball weighs KickSceneBuilder::BALL_MASS.
    Vec3 v = ballRig().velocity();
    EXPECT_NEAR(v.z, p.force.z * 0.87f / ballRig().mass(), 0.6f);
    EXPECT_GT(v.z, 24.0f);
    EXPECT_TRUE(ballObj().find("tail")->activeSelf());
    // The kick raises its effect flag, which the recorder turns into a replay event once it records.
    const auto& events = ReplayManager::data->events;
    const bool recorded = std::any_of(events.begin(), events.end(),
                                      [](const ReplayEventData& e) { return e.type == ReplayEventData::KICK; });
    EXPECT_TRUE(session().kickBallEffect || recorded);
}

TEST_F(KickLaunchTest, MissedCloseUpBallFliesOnAsItCame) {
    session().dontCatchBall = true;
    session().lastBallVel = {1, 2, 3};
    shoot().shoot({0, 0, 1}, 0, {0, 0});
    EXPECT_TRUE(session().shooted);
    EXPECT_FALSE(ballObj().find("tail")->activeSelf());
    EXPECT_FALSE(session().kickBallEffect);
    EXPECT_GE(ballObj().transform().position().y, Shoot::MIN_LAUNCH_HEIGHT - 1e-4f);
    expectVec(ballRig().velocity(), {1, 2, 3}, "velocity");
}

TEST_F(KickLaunchTest, NoKickOnceTheAttemptIsLost) {
    session().setIsLose(true);
    shoot().realShoot(SHOOT_TYPE::NORMAL);
    EXPECT_FALSE(session().shooted);
}
