// The keeper in the scene: where he stands (and what the kick scene learns of
// it through the screen links), how he reads the ball's flight, the penalty
// keeper's blind dive, the direction of a dive and a dive that never sees its
// landing.
#include "engine/core/Random.h"

#include "../kickscene/KickFixture.h"
#include "ai/scene/keeper/BaseKeeper.h"
#include "ai/scene/keeper/KeeperAI.h"
#include "ai/scene/keeper/KeeperFlyAI.h"
#include "ai/scene/keeper/KeeperPenaltyAI.h"
#include "core/GameConfig.h"
#include "core/ui/ScreenLinks.h"

#include <optional>
#include <typeinfo>

using namespace eng;

class KeeperSceneTest : public KickFixture {
protected:
    KeeperAI* chain() { return KickSceneObjects::keeper()->getComponent<KeeperAI>(); }
    Object& keeper() { return *KickSceneObjects::keeper(); }
    void putKeeper(const Vec3& p) {
        keeper().getComponent<Rigidbody>()->setPosition(p);
        keeper().transform().setPosition(p);
    }
    /** A fresh chain state on the keeper (as every hand-back makes one). */
    KeeperAI* freshChain() {
        for (BaseAI* a : keeper().getComponents<BaseAI>()) Object::destroy(a);
        keeper().getComponent<Rigidbody>()->setKinematic(false);  // the waiting state froze him
        return keeper().addComponent<KeeperAI>();
    }
};

TEST_F(KeeperSceneTest, StandPointShiftsTowardsTheBallsSide) {
    loadWith(situation(KickType::NORMAL, CamType::FORWARD, {0, 0, 0.55f}));
    h.step(2);
    KeeperAI* k = freshChain();
    const Vec3 g = GameConfig::doorPos;
    putKeeper({g.x, 0, g.z - 2});
    ballRig().setPosition({g.x, 0.11f, g.z - 20});
    ballObj().transform().setPosition({g.x, 0.11f, g.z - 20});
    Vec3 front = k->getStandPoint(1);
    EXPECT_NEAR(front.x, g.x, 1e-3f);
    EXPECT_NEAR(front.z, g.z - 2, 1e-3f);
    // Level with the goal line on the left: 3.9 x ratio towards the ball, held 0.5 m before the line.
    ballObj().transform().setPosition({g.x - 20, 0.11f, g.z});
    Vec3 side = k->getStandPoint(0.5f);
    EXPECT_NEAR(side.x, g.x - 1.95f - 2, 1e-3f);
    EXPECT_NEAR(side.z, g.z - 0.5f, 1e-3f);
}

TEST_F(KeeperSceneTest, TheSceneReachesTheKeepersAIOnlyThroughABodyThatHasIt) {
    loadWith(situation(KickType::NORMAL, CamType::FORWARD, {0, 0, 0.55f}));
    h.step(2);
    // The scene's keeper got his brain through the links, on the opponents' side.
    const BaseKeeper* brain = keeper().getComponent<BaseKeeper>();
    ASSERT_NE(brain, nullptr);
    EXPECT_FALSE(brain->isFriend());
    KeeperAI* k = freshChain();
    const Vec3 g = GameConfig::doorPos;
    putKeeper({g.x, 0, g.z - 2});
    ballObj().transform().setPosition({g.x - 20, 0.11f, g.z});
    const std::optional<Vec3> linked = screenLinks().keeperStandPoint(keeper(), 0.5f);
    ASSERT_TRUE(linked.has_value());
    EXPECT_EQ(*linked, k->getStandPoint(0.5f));
    // The ball has neither the keeper's nor the free-kick taker's AI: no stand point, and the
    // curve-shot set-up leaves it where it is.
    EXPECT_FALSE(screenLinks().keeperStandPoint(ballObj(), 0.5f).has_value());
    const Vec3 ballAt = ballObj().transform().position();
    screenLinks().setUpCurveShot(ballObj());
    EXPECT_EQ(ballObj().transform().position(), ballAt);
}

TEST_F(KeeperSceneTest, CrossingAndDangerOfAShot) {
    loadWith(situation(KickType::NORMAL, CamType::FORWARD, {0, 0, 0.55f}));
    h.step(2);
    KeeperAI* k = freshChain();
    const Vec3 g = GameConfig::doorPos;
    putKeeper({g.x, 0, g.z - 1.5f});
    kick({g.x, 1, g.z - 11.5f}, {1, 6, 10});
    BallDropPoint c = k->calBallReachPlanePos();
    EXPECT_NEAR(c.reachTime, 1.0f, 1e-3f);
    EXPECT_NEAR(c.pos.x, g.x + 1, 1e-3f);
    EXPECT_NEAR(c.pos.y, 1 + 6 - 5.5f, 1e-2f);  // the straight line's height less the fall
    EXPECT_FALSE(k->isBallInDangerTrigger());   // its straight line passes over the goal
    ballRig().setVelocity({1, 1, 20});
    EXPECT_TRUE(k->isBallInDangerTrigger());
    // Rising at 45° or more never counts as dangerous.
    ballRig().setVelocity({0, 10, 10});
    EXPECT_FALSE(k->isBallInDangerTrigger());
    // A ball that does not close on the keeper has no crossing (no division by its closing speed).
    ballRig().setVelocity({-20, 0, 0.0001f});
    EXPECT_EQ(k->calBallReachPlanePos().reachTime, -1);
    ballRig().setVelocity({0, 0, -5});
    EXPECT_EQ(k->calBallReachPlanePos().reachTime, -1);
    EXPECT_FALSE(k->isBallInDangerTrigger());
}

TEST_F(KeeperSceneTest, PenaltyKeeperStandsBeforeTheCentreAndDivesBlindOrReads) {
    int dives = 0, reads = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        loadWith(situation(KickType::PENALTY, CamType::FORWARD, {0, 0, 0.5f}));
        h.step(2);
        ASSERT_NE(keeper().getComponent<KeeperPenaltyAI>(), nullptr);
        ASSERT_EQ(keeper().getComponents<BaseAI>().size(), 1u);
        Vec3 p = keeper().transform().position();
        EXPECT_NEAR(p.z, GameConfig::doorPos.z - 1.3f, 1e-3f);
        EXPECT_NEAR(p.x, GameConfig::doorPos.x, 1e-3f);
        Random::seed(seed);
        session().shooted = true;
        h.step();
        if (auto* fly = keeper().getComponent<KeeperFlyLowAI>()) {
            ++dives;
            float vx = std::fabs(keeper().getComponent<Rigidbody>()->velocity().x);
            EXPECT_GE(vx, 4.05f - 0.2f);
            EXPECT_LE(vx, 5.85f + 0.01f);
            EXPECT_EQ(fly->ballToMeAxiesDis, 0);  // so the near-dive clip "fly5"
        } else {
            KeeperAI* k = chain();
            ASSERT_NE(k, nullptr);
            EXPECT_EQ(k->reactMultipiler, 0);
            ++reads;
        }
    }
    EXPECT_GT(dives, 0);
    EXPECT_GT(reads, 0);
}

TEST_F(KeeperSceneTest, DiveLeadsWithTheHeadAndADiveThatNeverLandsStillEnds) {
    loadWith(situation(KickType::NORMAL, CamType::FORWARD, {0, 0, 0.55f}));
    h.step(2);
    KeeperAI* k = freshChain();
    const Vec3 g = GameConfig::doorPos;
    putKeeper({g.x, 0, g.z - 1.5f});
    kick({g.x + 2.5f, 1.2f, g.z - 6}, {0, 1.5f, 20});
    h.step();
    k = chain();
    ASSERT_NE(k, nullptr);
    k->fly(0.2f, -0.6f, {g.x + 2.5f, 1.3f, g.z - 1.5f});
    h.runFor(0.25f);
    EXPECT_GT(keeper().transform().up().x, 0.2f) << "the keeper tips towards the ball's side";
    EXPECT_GT(keeper().transform().position().x, g.x + 0.4f);
    // Held where he is, the keeper never comes down; the dive ends after its clip and the margin.
    for (BaseAI* a : keeper().getComponents<BaseAI>()) Object::destroy(a);
    h.step();
    keeper().getComponent<Rigidbody>()->setKinematic(true);
    keeper().transform().setPosition({g.x, 1.5f, g.z - 1.5f});
    auto* dive = keeper().addComponent<KeeperFlyHighAI>();
    float limit = dive->diveClipLength() + KeeperFlyAI::END_MARGIN;
    h.runFor(dive->diveClipLength());
    EXPECT_EQ(chain(), nullptr) << "still diving while its clip plays";
    EXPECT_TRUE(h.runUntil([&] { return chain() != nullptr; }, limit + 0.5f));
}
