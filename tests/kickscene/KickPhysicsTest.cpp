// Whole shots under Bullet with the ball model: into the net, off the post,
// and a ball rolled along the grass.
#include "KickFixture.h"
#include "core/GameConfig.h"
#include "engine/physics/Collider.h"
#include "kickscene/KickStadium.h"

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

} // namespace
