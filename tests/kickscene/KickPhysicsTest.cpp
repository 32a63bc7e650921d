// Whole shots under Bullet with the ball model: into the net, off the post,
// and a ball rolled along the grass.
#include "engine/physics/Collider.h"

#include "KickFixture.h"
#include "core/GameConfig.h"
#include "kickscene/scene/KickStadium.h"

using namespace eng;

namespace {

/** Counts the ball's entries into its trigger. */
struct EntryCounter : Component {
    int entries = 0;
    void onTriggerEnter(Collider& other) override {
        if (other.object().tag == "ball") ++entries;
    }
};

class KickPhysicsTest : public KickFixture {
protected:
    void SetUp() override {
        KickFixture::SetUp();
        load();
    }
    /** A fresh scene: the ball and the goal, no keeper, the goal trigger's entries counted. */
    void load() {
        loadWith(situation(KickType::FREEKICK, CamType::FORWARD, {0, 0, 0.6f}));
        if (Object* k = KickSceneObjects::keeper()) Object::destroy(k);
        h.step();
        goal = KickSceneObjects::door()->find("goal");
        counter = goal->addComponent<EntryCounter>();
    }
    Object* goal = nullptr;
    EntryCounter* counter = nullptr;
};

TEST_F(KickPhysicsTest, ShotFromTwentyMetresHitsTheNetAndScoresOnce) {
    const Vec3 g = GameConfig::doorPos;
    // Low to the right of the goal, arriving about 1.3 m up after roughly a second.
    kick({g.x, 0.33f, g.z - 20}, {2.2f, 6.4f, 21});
    float deepest = 0;
    for (int i = 0; i < 150; ++i) {
        h.step();
        Vec3 p = ballObj().transform().position();
        deepest = std::max(deepest, p.z - g.z);
        ASSERT_LT(p.z, g.z + KickStadium::NET_BOTTOM_DEPTH + 0.2f) << "the ball went through the net";
    }
    EXPECT_GT(deepest, 0.8f);  // it reached the net
    EXPECT_TRUE(session().isWin());
    EXPECT_EQ(counter->entries, 1);
    EXPECT_FALSE(session().hitDoor);
    Vec3 rest = ballObj().transform().position();
    EXPECT_GT(rest.z, g.z);  // stays in the goal
    EXPECT_LT(std::fabs(rest.x), GameConfig::doorWidth / 2);
}

TEST_F(KickPhysicsTest, FastShotsStayInTheNetAndScoreOnce) {
    // Struck shots (top spin and a little curl, so the ball turns as it flies) from the edge of the box
    // at every speed a kick gives, up to a super-power kick's 48 m/s, into the corners and the middle
    // of the goal: the net stops them, they drop and come to rest inside, and the goal counts once.
    const Vec3 g = GameConfig::doorPos;
    const float netSide = GameConfig::doorWidth / 2 + KickStadium::POST_RADIUS + 0.02f;
    const float speeds[] = {15, 20, 25, 30, 35, 48};
    const Vec2 points[] = {{-3.0f, 0.3f}, {0, 0.3f}, {3.0f, 0.3f}, {-3.0f, 2.5f}, {0, 1.4f}, {3.0f, 2.5f}};
    for (float speed : speeds) {
        for (const Vec2& at : points) {
            SCOPED_TRACE(std::to_string(static_cast<int>(speed)) + " m/s at x " + std::to_string(at.x) + ", height " +
                         std::to_string(at.y));
            load();
            // Aimed with the ball's own fall (11 m/s²) to cross the goal line at the point.
            const Vec3 from(at.x * 0.3f, 0.33f, g.z - 16);
            const Vec3 to(at.x, at.y, g.z);
            const float run = std::hypot(to.x - from.x, to.z - from.z), t = run / speed;
            kick(from,
                 {(to.x - from.x) / t, (to.y - from.y + 0.5f * GameConfig::gravity * t * t) / t, (to.z - from.z) / t},
                 {8, 2, 0});
            bool through = false;
            for (int i = 0; i < 300; ++i) {
                h.step();
                const Vec3 p = ballObj().transform().position();
                if (p.z > g.z && (p.z - g.z > KickStadium::NET_BOTTOM_DEPTH || std::fabs(p.x) > netSide ||
                                  p.y > GameConfig::doorHeight))
                    through = true;
            }
            EXPECT_FALSE(through) << "the ball left through the net";
            EXPECT_TRUE(session().isWin());
            EXPECT_EQ(counter->entries, 1);
            const Vec3 rest = ballObj().transform().position();
            EXPECT_LT(ballRig().velocity().magnitude(), 0.05f) << "still moving";
            EXPECT_GT(rest.z, g.z + 0.11f) << "it came back out of the goal";
            EXPECT_LT(rest.z, g.z + KickStadium::NET_BOTTOM_DEPTH);
            EXPECT_LT(std::fabs(rest.x), netSide);
            EXPECT_NEAR(rest.y, 0.11f, 0.02f);
        }
    }
}

TEST_F(KickPhysicsTest, ShotAtThePostBouncesOff) {
    const Vec3 g = GameConfig::doorPos;
    const float post = g.x - GameConfig::doorWidth / 2;
    // Straight at the left post from 15 m, 1.5 m up when it gets there.
    kick({post, 0.33f, g.z - 15}, {0, 5.25f, 25});
    bool bounced = false;
    for (int i = 0; i < 60; ++i) {
        h.step();
        if (ballRig().velocity().z < -3) bounced = true;
    }
    EXPECT_TRUE(session().hitDoor);
    EXPECT_TRUE(bounced);
    EXPECT_FALSE(session().isWin());
    EXPECT_EQ(counter->entries, 0);
    EXPECT_LT(ballObj().transform().position().z, g.z);
}

TEST_F(KickPhysicsTest, BallRolledOnGrassStops) {
    const Vec3 start(5, 0.11f, 0);
    kick(start, {0, 0, 8}, {8 / 0.11f, 0, 0});
    float t = 0;
    while (t < 15 && (ballRig().velocity().magnitude() > 0 || t < 0.1f)) {
        h.step();
        t += 1.0f / 60;
    }
    EXPECT_LT(t, 15.0f) << "still rolling";
    float run = ballObj().transform().position().z - start.z;
    // A pass of 8 m/s on grass runs out after some 15 to 35 m.
    EXPECT_GT(run, 15.0f);
    EXPECT_LT(run, 35.0f);
    EXPECT_NEAR(ballObj().transform().position().y, 0.11f, 0.02f);
}

}  // namespace
