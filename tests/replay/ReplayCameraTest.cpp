// The three replay cameras following the ball: size and tilt at the ends of
// their bounds, the jump onto the ball in a replay's first three frames and the
// easing after, the goal-line rule, and the visible ground kept inside the
// bounds.
#include "engine/render/Camera.h"

#include "ReplayFixture.h"
#include "replay/ui/AReplayCam.h"
#include "replay/ui/ReplayCamBack.h"
#include "replay/ui/ReplayCamForward.h"
#include "replay/ui/ReplayCamTop.h"

#include <cmath>

using eng::Vec3;

namespace {

class ReplayCameras : public ReplayFixture {
protected:
    /** A record whose ball is at the positions given, frame by frame (the last one held to the end). */
    static std::shared_ptr<ReplayData> ballAt(std::vector<Vec3> path, int frames = 60) {
        auto r = synthetic(frames, 0, 0, false);
        for (int i = 0; i < frames; ++i)
            r->frames[static_cast<size_t>(i)].ball->pos = path[std::min(static_cast<size_t>(i), path.size() - 1)];
        return r;
    }
    /** Plays a record with camera index cam on. */
    AReplayCam* watch(std::shared_ptr<ReplayData> r, int cam) {
        ReplayUI::_currentCamIndex = cam;
        playRecord(std::move(r), true);
        ReplayUI* ui = eng::Object::findObjectOfType<ReplayUI>();
        return ui ? ui->activeCam() : nullptr;
    }
    static float tilt(AReplayCam* c) { return c->transform().eulerAngles().x; }
};

}  // namespace

TEST_F(ReplayCameras, SizeAndTiltFollowTheBallFromOneEndOfTheBoundsToTheOther) {
    struct Case {
        int cam;  // 0 forward, 1 back, 2 top
        float ballZ;
        float size, tilt;
    };
    // Near end (z at or below minZ): the widest view; far end (at or beyond maxZ): the closest.
    const Case cases[] = {{0, -30, 20, 30}, {0, 70, 12, 25},  {1, -30, 20, 25},
                          {1, 70, 12, 30},  {2, -30, 20, 90}, {2, 70, 12, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE("camera " + std::to_string(c.cam) + " ball z " + std::to_string(c.ballZ));
        AReplayCam* cam = watch(ballAt({{0, 0.11f, c.ballZ}}), c.cam);
        ASSERT_NE(cam, nullptr);
        h.step(2);
        EXPECT_FLOAT_EQ(cam->cam()->orthographicSize, c.size);
        EXPECT_NEAR(tilt(cam), c.tilt, 0.01f);
    }
    // In between, by the ball's place: the forward camera halfway up its bounds.
    AReplayCam* cam = watch(ballAt({{0, 0.11f, 21}}), 0);
    h.step(2);
    EXPECT_FLOAT_EQ(cam->cam()->orthographicSize, 16);
    EXPECT_NEAR(tilt(cam), 27.5f, 0.01f);
}

TEST_F(ReplayCameras, TheFirstThreeFramesJumpOntoTheBallAndLaterOnesEase) {
    // Frames 0 and 1 put the ball 1 m apart; from frame 3 it is 1 m further, inside the view's margin.
    AReplayCam* cam = watch(ballAt({{10, 0.11f, 10}, {11, 0.11f, 10}, {11, 0.11f, 10}, {12, 0.11f, 10}}, 400), 0);
    ASSERT_NE(cam, nullptr);
    ReplayManager* m = ReplayManager::instance.get();
    while (m->currentFrame() < 3) h.step();
    // Shown frames 0..2: the view's centre is on the ball's x and offsetZ beyond it.
    Vec3 centre = cam->groundPoint(0.5f, 0.5f);
    EXPECT_NEAR(centre.x, 11, 1e-3f);
    EXPECT_NEAR(centre.z, 10 + cam->offsetZ, 1e-3f);
    h.step();  // frame 3: the ball is at 12, the camera eases towards it
    centre = cam->groundPoint(0.5f, 0.5f);
    EXPECT_GT(centre.x, 11.001f);
    EXPECT_LT(centre.x, 11.5f);
    h.runFor(3);
    EXPECT_NEAR(cam->groundPoint(0.5f, 0.5f).x, 12, 0.05f);
}

TEST_F(ReplayCameras, PastTheGoalLineACameraFarToTheSideKeepsItsX) {
    for (bool past : {true, false}) {
        SCOPED_TRACE(past ? "ball past the goal line" : "ball short of it");
        std::vector<Vec3> path(10, Vec3(30, 0.11f, 40));
        path.push_back({0, 0.11f, past ? 55.0f : 45.0f});
        AReplayCam* cam = watch(ballAt(path, 40), 0);
        ASSERT_NE(cam, nullptr);
        ReplayManager* m = ReplayManager::instance.get();
        while (m->currentFrame() < 10) h.step();
        const float x = cam->transform().position().x;
        ASSERT_GT(std::fabs(x - GameConfig::doorPos.x), AReplayCam::GOAL_LINE_SIDE);
        h.step(10);
        if (past)
            EXPECT_FLOAT_EQ(cam->transform().position().x, x);
        else
            EXPECT_LT(cam->transform().position().x, x - 1);
    }
}

TEST_F(ReplayCameras, TheVisibleGroundStaysInsideTheBounds) {
    for (int c = 0; c < 3; ++c)
        for (Vec3 corner : {Vec3(-60, 0.11f, -40), Vec3(60, 0.11f, 80), Vec3(60, 0.11f, -40)}) {
            SCOPED_TRACE("camera " + std::to_string(c));
            AReplayCam* cam = watch(ballAt({corner}), c);
            ASSERT_NE(cam, nullptr);
            h.step(3);
            const Vec3 centre = cam->groundPoint(0.5f, 0.5f);
            const eng::Vec2 size = cam->visibleSize();
            EXPECT_GE(centre.x - size.x / 2, cam->minX - 1e-3f);
            EXPECT_LE(centre.x + size.x / 2, cam->maxX + 1e-3f);
            // Along z the view fits when it is not deeper than the bounds themselves.
            if (size.y <= cam->maxZ - cam->minZ) {
                EXPECT_GE(centre.z - size.y / 2, cam->minZ - 1e-3f);
                EXPECT_LE(centre.z + size.y / 2, cam->maxZ + 1e-3f);
            }
        }
}
