// The close-up ball panel: the ignored first frames, taps inside and outside
// the rim and the contact they give, the waiting ball of a set piece, the
// crossing speed's limits, the header's arc and a missed ball.
#include "engine/core/Time.h"

#include "KickInputFixture.h"
#include "kickscene/scene/Shoot.h"

using namespace eng;

class KickPanelTest : public KickInputFixture {
protected:
    void open(KickType kind) {
        loadWith(situation(kind, CamType::FORWARD, {0, 0, 0.6f}));
        if (Object* k = KickSceneObjects::keeper()) Object::destroy(k);
        h.step(14);
    }
    /** Commits a full-power pull and returns the panel (first frame run). */
    TouchBallPanel* commit() {
        pullFor({0, 0, 1}, 7.5f);
        TouchBallPanel* p = panel();
        if (p) h.step();
        return p;
    }
    BigBall& bigBall(TouchBallPanel& p) { return *p.object().find("ball")->getComponent<BigBall>(); }
    void tapAt(TouchBallPanel& p, Vec2 contact) {
        Vec2 s = panelPointOf(p, contact);
        h.pointerDown(s);
        h.step();
        h.pointerUp(s);
        h.step();
    }
};

TEST_F(KickPanelTest, TapsInTheFirstFiveFramesAreIgnored) {
    open(KickType::FREEKICK);
    TouchBallPanel* p = commit();
    ASSERT_NE(p, nullptr);
    while (static_cast<int>(Time::frameCount()) < p->_startFrame + TouchBallPanel::IGNORED_FRAMES - 1) h.step();
    tapAt(*p, {0, 0});  // pressed in frame start + 4
    EXPECT_FALSE(p->clickedBall);
    tapAt(*p, {0, 0});
    EXPECT_TRUE(p->clickedBall);
}

TEST_F(KickPanelTest, ContactPointsInsideTheRimCountOutsideDoNot) {
    open(KickType::FREEKICK);
    TouchBallPanel* p = commit();
    ASSERT_NE(p, nullptr);
    h.step(6);
    tapAt(*p, {1.03f, 0});  // just outside the rim: ignored, the user may tap again
    EXPECT_FALSE(p->clickedBall);
    tapAt(*p, {0.0f, -0.995f});  // the bottom rim
    EXPECT_TRUE(p->clickedBall);
    EXPECT_NEAR(session().touchPoint.x, 0, 0.02f);
    EXPECT_NEAR(session().touchPoint.y, -1, 0.02f);
    // The kick follows 0.45 s after the tap, the panel goes 0.2 s after that.
    h.runFor(0.4f);
    EXPECT_FALSE(session().shooted);
    h.runFor(0.1f);
    EXPECT_TRUE(session().shooted);
    EXPECT_EQ(session().playerControlTime, 1);
    h.runFor(0.2f);
    EXPECT_EQ(panel(), nullptr);
}

TEST_F(KickPanelTest, WaitingBallRestsInTheMiddleUntilTapped) {
    open(KickType::FREEKICK);
    TouchBallPanel* p = commit();
    ASSERT_NE(p, nullptr);
    BigBall& b = bigBall(*p);
    EXPECT_EQ(b.posRatio.x, 0);
    EXPECT_EQ(b.spd.x, 0);  // it only settles on the floor
    Vec3 at = b.transform().localPosition();
    h.runFor(3);
    EXPECT_FALSE(b.isOut);
    EXPECT_NEAR(b.transform().localPosition().x, at.x, 1e-4f);
    EXPECT_NEAR(b.transform().localPosition().y, b._bottom + b.ballRadius, 1e-3f);
    tapAt(*p, {0, 0});
    EXPECT_TRUE(p->clickedBall);
    EXPECT_NEAR(session().touchPoint.magnitude(), 0, 0.02f);
}

TEST_F(KickPanelTest, IncomingBallCrossesTheWayTheRealBallCameAndAMissFliesOn) {
    open(KickType::NORMAL);
    session().isPlayerNotShooted = false;  // a second kick: the ball comes in
    session().lastBallVel = {4, 1, 9};
    TouchBallPanel* p = commit();
    ASSERT_NE(p, nullptr);
    BigBall& b = bigBall(*p);
    EXPECT_EQ(b.posRatio.x, -1);  // in from the left, as the real ball travels towards +x
    EXPECT_GT(b.spd.x, 0);
    EXPECT_GE(b.spd.x, BigBall::LO);
    EXPECT_LE(b.spd.x, BigBall::HI);
    EXPECT_TRUE(h.runUntil([&] { return !p->object().activeSelf(); }, 4));
    EXPECT_TRUE(session().dontCatchBall);
    EXPECT_TRUE(session().shooted);
    Vec3 v = ballRig().velocity();
    EXPECT_NEAR(v.x, 4, 0.5f);
    EXPECT_NEAR(v.z, 9, 0.5f);
}

TEST_F(KickPanelTest, CrossingSpeedStaysWithinItsLimits) {
    open(KickType::NORMAL);
    session().isPlayerNotShooted = false;
    for (float speed : {0.5f, 6.0f, 40.0f}) {
        session().lastBallVel = {-speed, 0, 0.1f};
        TouchBallPanel* p = commit();
        ASSERT_NE(p, nullptr);
        BigBall& b = bigBall(*p);
        EXPECT_LT(b.spd.x, 0) << speed;  // in from the right
        EXPECT_GE(std::fabs(b.spd.x), BigBall::LO - 1e-4f) << speed;
        EXPECT_LE(std::fabs(b.spd.x), BigBall::HI + 1e-4f) << speed;
        Object::destroy(&p->object());
        drag()->reset();
        session().powerAndDirSelected = false;
        h.step(2);
    }
}

TEST_F(KickPanelTest, HeaderEntersAtHalfHeightAndPeaksHalfwayAcross) {
    open(KickType::NORMAL);
    session().isPlayerNotShooted = false;
    session().usingHead = true;
    session().lastBallVel = {3, 2, 8};
    TouchBallPanel* p = commit();
    ASSERT_NE(p, nullptr);
    BigBall& b = bigBall(*p);
    EXPECT_EQ(b.posRatio.y, 0.5f);
    EXPECT_GE(b.spd.y + b.gravity * Time::deltaTime() * 2, 3.2f - 0.3f);
    float apex = b.spd.y / b.gravity, across = b._camW / std::fabs(b.spd.x);
    EXPECT_NEAR(apex, across * 0.5f, 0.1f);
}
