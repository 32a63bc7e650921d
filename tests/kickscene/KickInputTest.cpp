// The kick through its real inputs: pull, release, tap.
#include "KickInputFixture.h"

using namespace eng;

// Plays one penalty end to end: the release commits power and aim, then the tap on the panel
// launches the ball.
TEST_F(KickInputFixture, PenaltyPullAndTapLaunchesTheBall) {
    loadWith(situation(KickType::PENALTY, CamType::FORWARD, {0, 0, 0.5f}));
    if (Object* k = KickSceneObjects::keeper()) Object::destroy(k);
    h.step(14);
    Vec3 b0 = ballObj().transform().position();
    // Full power is a 7 m pull, so 7.5 m would give 1.07 and is held at 1.
    pullFor({0, 0, 1}, 7.5f);
    EXPECT_TRUE(session().powerAndDirSelected);
    EXPECT_NEAR(session().powerPercent, 1.0f, 1e-3f);
    // The panel ignores taps in its first five frames.
    h.step(6);
    ASSERT_NE(panel(), nullptr);
    tapBall({0, -0.3f});
    EXPECT_NEAR(session().touchPoint.y, -0.3f, 0.03f);
    // The kick follows 0.45 s after the tap, so 0.6 s covers it.
    h.runFor(0.6f);
    EXPECT_TRUE(session().shooted);
    EXPECT_GT(ballRig().velocity().z, 10.0f);
    h.runFor(1.5f);
    std::printf("ball from %.2f,%.2f to %.2f %.2f %.2f win %d\n", b0.x, b0.z, ballObj().transform().position().x,
                ballObj().transform().position().y, ballObj().transform().position().z, session().isWin());
}
