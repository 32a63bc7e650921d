// The aim drag: power from the pull's length, the super-power zone, the
// edge bands, the ignored first frames, cancels by a short pull and at the
// screen's edge with their feedback, and the team-mate destination drag.
#include "engine/core/Prefs.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

#include "KickInputFixture.h"
#include "ai/scene/PlayerRunDestinationAIChecker.h"
#include "core/GameConfig.h"
#include "core/ui/GameHint.h"
#include "kickscene/scene/DragPlayerDestination.h"
#include "kickscene/scene/DragRunDirection.h"
#include "kickscene/scene/TutoImageView.h"

using namespace eng;

TEST(DragRules, PowerFromPullLength) {
    struct Case {
        float length;
        bool superEnable;
        float power, drawn;
        bool tooLong;
    } cases[] = {
        {3.5f, false, 0.5f, 3.5f, false},  {7.0f, false, 1.0f, 7.0f, false},
        {12.0f, false, 1.0f, 7.0f, false},  // no more without super power
        {9.0f, true, 1.0f, 7.0f, false},    // between 7 and 10.5 m the power stays at 1
        {10.49f, true, 1.0f, 7.0f, false}, {10.5f, true, 1.25f, 8.75f, true},  // 1.5 x 7 arms the super-power kick
        {20.0f, true, 1.25f, 8.75f, true},
    };
    const Vec3 D(0, 0.11f, 30);
    for (const Case& c : cases) {
        // Pulled straight back (towards -z): the aim is +z.
        auto p = DragBallDirtection::pull(D, D - Vec3(0, 0, c.length), 7, c.superEnable);
        EXPECT_NEAR(p.power, c.power, 1e-4f) << c.length;
        EXPECT_NEAR(p.drawn, c.drawn, 1e-4f) << c.length;
        EXPECT_EQ(p.tooLong, c.tooLong) << c.length;
        EXPECT_NEAR(p.dir.z, 1, 1e-5f);
    }
    // A pull to the left aims right; the aim is always horizontal.
    auto side = DragBallDirtection::pull({0, 0.11f, 30}, {-2, 0.11f, 30}, 7, false);
    EXPECT_GT(side.dir.x, 0.99f);
    EXPECT_EQ(side.dir.y, 0);
}

TEST(DragRules, EdgeBands) {
    const int w = 540, h = 960;
    EXPECT_EQ(DragBallDirtection::edgeFlags({50, 480}, w, h), 1);  // exactly 50 px from the left counts
    EXPECT_EQ(DragBallDirtection::edgeFlags({51, 480}, w, h), 0);
    EXPECT_EQ(DragBallDirtection::edgeFlags({490, 480}, w, h), 0);
    EXPECT_EQ(DragBallDirtection::edgeFlags({491, 480}, w, h), 2);
    EXPECT_EQ(DragBallDirtection::edgeFlags({270, 50}, w, h), 0);  // exactly 50 px from the bottom does not
    EXPECT_EQ(DragBallDirtection::edgeFlags({270, 49}, w, h), 4);
    EXPECT_EQ(DragBallDirtection::edgeFlags({270, 911}, w, h), 8);
    EXPECT_EQ(DragBallDirtection::edgeFlags({10, 10}, w, h), 1 | 4);
}

TEST(DragRules, DistanceLabel) {
    EXPECT_EQ(DisTxt::textFor(16.4f), "");
    EXPECT_EQ(DisTxt::textFor(16.6f), "17m");
    EXPECT_EQ(DisTxt::textFor(25.0f), "25m");
}

class DragInputTest : public KickInputFixture {
protected:
    void SetUp() override {
        KickInputFixture::SetUp();
        loadWith(situation(KickType::FREEKICK, CamType::FORWARD, {0, 0, 0.6f}));
        if (Object* k = KickSceneObjects::keeper()) Object::destroy(k);
    }
    void TearDown() override {
        Time::setTimeScale(1);
        KickInputFixture::TearDown();
    }
    void settle() { h.step(14); }
    /** Press at ground point a, move to b over frames, release there. */
    void pullBetween(const Vec3& a, const Vec3& b, int frames = 10) {
        Vec2 s0 = screenOfGround(a), s1 = screenOfGround(b);
        h.pointerDown(s0);
        h.step();
        for (int i = 1; i <= frames; ++i) {
            h.pointerMove(s0 + (s1 - s0) * (static_cast<float>(i) / frames));
            h.step();
        }
        h.pointerUp(s1);
        h.step();
    }
    Vec3 ballGround() {
        Vec3 b = ballObj().transform().position();
        return {b.x, 0, b.z};
    }
};

TEST_F(DragInputTest, PressesInTheFirstTwelveFramesAreIgnored) {
    DragBallDirtection* d = drag();
    ASSERT_NE(d, nullptr);
    Vec2 s = screenOfGround(ballGround() - Vec3(0, 0, 2));
    // Run to the frame before the last ignored one; a press then lands in frame start + 11.
    while (static_cast<int>(Time::frameCount()) < d->_startFrame + DragBallDirtection::IGNORED_FRAMES - 1) h.step();
    h.pointerDown(s);
    h.step();
    EXPECT_EQ(static_cast<int>(Time::frameCount()), d->_startFrame + DragBallDirtection::IGNORED_FRAMES);
    EXPECT_FALSE(d->isDragingBall());
    h.pointerUp(s);
    h.step();
    h.pointerDown(s);
    h.step();
    EXPECT_TRUE(d->isDragingBall());
}

TEST_F(DragInputTest, FullPullCommitsAimAndPowerAndOpensThePanel) {
    settle();
    Vec3 b = ballGround();
    pullBetween(b - Vec3(0, 0, 1), b - Vec3(0, 0, 9));  // 8 m: full power, no super power
    EXPECT_TRUE(session().powerAndDirSelected);
    EXPECT_NEAR(session().powerPercent, 1.0f, 1e-3f);
    EXPECT_NEAR(session().shootDir.z, 1.0f, 1e-3f);
    EXPECT_FALSE(session().superPower);
    EXPECT_NE(panel(), nullptr);
    EXPECT_TRUE(drag()->isDone());
}

TEST_F(DragInputTest, HalfPullGivesHalfPower) {
    settle();
    Vec3 b = ballGround();
    pullBetween(b - Vec3(0, 0, 1), b - Vec3(-2.1f, 0, 1 + 2.8f));  // 3.5 m back and to the right
    EXPECT_NEAR(session().powerPercent, 0.5f, 0.01f);
    EXPECT_NEAR(session().shootDir.x, -0.6f, 0.01f);  // aimed left
}

TEST_F(DragInputTest, ShortReleaseCancelsAndTheFirstCancelTeaches) {
    Prefs::deleteKey("dragEdgeCancelTuto");
    settle();
    Vec3 b = ballGround();
    // Out 5 m and back to 0.2 m of the press: a cancel, however long the pull was.
    Vec3 press = b - Vec3(0, 0, 1);
    Vec2 s0 = screenOfGround(press), s1 = screenOfGround(press - Vec3(0, 0, 5)),
         s2 = screenOfGround(press - Vec3(0, 0, 0.2f));
    h.pointerDown(s0);
    h.step();
    h.pointerMove(s1);
    h.step();
    h.pointerMove(s2);
    h.step();
    h.pointerUp(s2);
    h.step();
    EXPECT_FALSE(session().powerAndDirSelected);
    EXPECT_EQ(panel(), nullptr);
    TutoImageView* tuto = Object::findObjectOfType<TutoImageView>();
    ASSERT_NE(tuto, nullptr);
    EXPECT_EQ(tuto->type, 1);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(Prefs::hasKey("dragEdgeCancelTuto"));
    tuto->close();
    h.step(2);
    EXPECT_EQ(Time::timeScale(), 1);
    // The next cancel is told in a toast.
    pullBetween(press, press - Vec3(0, 0, 0.1f), 3);
    EXPECT_EQ(Object::findObjectOfType<TutoImageView>(), nullptr);
    EXPECT_NE(Object::findObjectOfType<GameHint>(), nullptr);
}

TEST_F(DragInputTest, ReleaseAtTheScreenEdgeCancels) {
    Prefs::setInt("dragEdgeCancelTuto", 1);
    settle();
    Vec2 s0 = screenOfGround(ballGround() - Vec3(0, 0, 1));
    Vec2 edge{40, s0.y - 30};
    h.pointerDown(s0);
    h.step();
    h.pointerMove(edge);
    h.step();
    EXPECT_TRUE(drag()->leftHint.get()->activeSelf());
    EXPECT_GT(drag()->powerPercent, 0);
    h.pointerUp(edge);
    h.step();
    EXPECT_FALSE(session().powerAndDirSelected);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_FALSE(drag()->leftHint.get()->activeSelf());
}

TEST_F(DragInputTest, DestinationMarkerTakesThePressAndHandsTheRunOver) {
    settle();
    Object* mate = Templates::instantiate("prefabs/Player");
    Vec3 at = ballGround() + Vec3(6, 0, 6);
    mate->transform().setPosition(at);
    DragPlayerDestination* m = DragPlayerDestination::create(mate);
    ASSERT_NE(m, nullptr);
    h.step(2);
    // Drag from the team-mate 4 m towards the goal: the aim drag does not start.
    pullBetween(at, at + Vec3(0, 0, 4), 6);
    EXPECT_FALSE(session().powerAndDirSelected);
    EXPECT_TRUE(m->haveTargetPos);
    EXPECT_NEAR(m->_endPos.z, at.z + 4, 0.1f);
    // A destination beyond the goal line is pulled back to 0.6 m before it.
    EXPECT_NEAR(m->fixEndPos({0, 0, GameConfig::doorPos.z + 5}).z, GameConfig::doorPos.z - 0.6f, 1e-4f);
    // After the kick the team-mate gets the destination.
    session().shooted = true;
    h.step();
    auto* checker = mate->getComponent<PlayerRunDestinationAIChecker>();
    ASSERT_NE(checker, nullptr);
    EXPECT_NEAR(checker->endPos.z, at.z + 4, 0.1f);
    EXPECT_FALSE(m->haveTargetPos);
}

TEST_F(DragInputTest, ShortDestinationDragSetsNothing) {
    settle();
    Object* mate = Templates::instantiate("prefabs/Player");
    Vec3 at = ballGround() + Vec3(6, 0, 6);
    mate->transform().setPosition(at);
    DragPlayerDestination* m = DragPlayerDestination::create(mate);
    h.step(2);
    pullBetween(at, at + Vec3(1.2f, 0, 0), 4);
    EXPECT_FALSE(m->haveTargetPos);
}
