// The ground segment test and the forward's meeting point with a rolling ball.
#include "engine/core/Templates.h"

#include "../kickscene/KickFixture.h"
#include "ai/BasePlayer.h"
#include "ai/GetCatchBallPosForForward.h"
#include "ai/SegmentIntersetctUtil.h"

using eng::Vec3;

// Each row is checked on the ground plane only, so the y values never matter. Contact counts as
// meeting: the rows that share just an end point, or lie on one line and overlap, expect true.
TEST(SegmentIntersect, Table) {
    struct Row {
        const char* name;
        Vec3 a, b, c, d;
        bool meet;
    } rows[] = {
        {"crossing", {0, 0, 0}, {2, 0, 2}, {0, 0, 2}, {2, 0, 0}, true},
        {"touching at an end", {0, 0, 0}, {1, 0, 1}, {1, 0, 1}, {2, 0, 0}, true},
        {"parallel apart", {0, 0, 0}, {2, 0, 0}, {0, 0, 1}, {2, 0, 1}, false},
        {"boxes apart", {0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {3, 0, 0}, false},
        {"boxes overlap, both ends on one side", {0, 0, 0}, {4, 0, 0}, {1, 0, 1}, {3, 0, 2}, false},
        {"heights are ignored", {0, 5, 0}, {2, -3, 2}, {0, 1, 2}, {2, 9, 0}, true},
        {"collinear overlapping", {0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {3, 0, 0}, true},
    };
    for (const Row& r : rows) EXPECT_EQ(SegmentIntersetctUtil::intersect(r.a, r.b, r.c, r.d), r.meet) << r.name;
    // The unit vectors along x and z, taken in this order about the origin, must give plus one,
    // which pins the sign as well as the size.
    EXPECT_FLOAT_EQ(SegmentIntersetctUtil::mult({1, 0, 0}, {0, 0, 1}, {0, 0, 0}), 1);
}

class ForwardMeetingPoint : public KickFixture {};

TEST_F(ForwardMeetingPoint, RunsAcrossToTheRollingBallsPath) {
    loadWith(situation(KickType::NORMAL, CamType::FORWARD, {0, 0, 0.6f}));
    eng::Object* body = eng::Templates::instantiate("prefabs/Player");
    body->transform().setPosition({5, 0, 30});
    h.step(2);
    GetCatchBallPosForForward helper;
    helper.init(body->getComponent<BasePlayer>(), &ball(), KickSceneObjects::door(), KickSceneObjects::keeper());
    // A ball rolling along x = 0 towards the goal, 10 m behind the player's line: he meets it on his plane.
    kick({0, 0.11f, 20}, {0, 0, 12});
    // Fills targetPos and targetTime, which the checks below read. No frame is stepped between
    // this call and those checks.
    helper.getCatchBallPoint();
    // He starts at x = 5, so this needs a run almost straight across, with 0.6 m of tolerance.
    EXPECT_NEAR(helper.targetPos.x, 0, 0.6f);
    // Beyond z = 20, where the ball starts, so the meeting point lies ahead of the ball and not
    // behind it.
    EXPECT_GT(helper.targetPos.z, 20.0f);
    EXPECT_GT(helper.targetTime, 0);
    EXPECT_GT(body->getComponent<eng::Rigidbody>()->velocity().sqrMagnitude(), 0);
    EXPECT_FLOAT_EQ(helper.getBallEstimateYPoint(10), 0);  // never below the ground
}
