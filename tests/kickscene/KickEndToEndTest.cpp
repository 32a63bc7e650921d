// Whole attempts through the real inputs, headless: a pull on the pitch, a
// tap on the close-up ball, the ball's flight under Bullet and the keeper's
// answer, with the engine's generator seeded.
#include "engine/core/Random.h"

#include "KickInputFixture.h"
#include "ai/scene/keeper/KeeperAI.h"
#include "ai/scene/keeper/KeeperFlyAI.h"
#include "core/GameConfig.h"

using namespace eng;

namespace {
/** Where a ball from the penalty spot, aimed at goal-line point x, should be pulled for. */
Vec3 aimAt(const Vec3& from, float x, float z) {
    return Vec3(x - from.x, 0, z - from.z).normalized();
}
}  // namespace

class KickEndToEndTest : public KickInputFixture {
protected:
    void penalty(uint64_t seed) {
        loadWith(situation(KickType::PENALTY, CamType::FORWARD, {0, 0, 0.5f}));
        h.step(14);
        Random::seed(seed);
    }
    /** Pull for aim and power, wait for the panel, tap at contact; returns once the ball is kicked. */
    void kickWith(const Vec3& aim, float pullMetres, Vec2 contact) {
        pullFor(aim, pullMetres);
        ASSERT_NE(panel(), nullptr);
        h.step(6);
        tapBall(contact);
        ASSERT_TRUE(h.runUntil([&] { return session().shooted; }, 1));
    }
    Object& keeper() { return *KickSceneObjects::keeper(); }
    /** The keeper's way of answering the penalty in the frames after the kick: +1 or -1 for a blind
     *  dive to that side, 0 for reading it. */
    int keeperAnswer() {
        h.step(2);
        if (keeper().getComponent<KeeperFlyLowAI>())
            return keeper().getComponent<Rigidbody>()->velocity().x > 0 ? 1 : -1;
        return 0;
    }
};

TEST_F(KickEndToEndTest, PenaltyIntoATopCornerAtFullPowerScores) {
    int scored = 0, tries = 0;
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        penalty(seed);
        const Vec3 b = ballObj().transform().position();
        float side = seed % 2 ? 1.0f : -1.0f;
        // Full power (a 7.5 m pull) at 3.2 m from the centre, a touch under the middle of the ball for
        // about 2.5 m of height at the line: under the bar, over a diving keeper.
        kickWith(aimAt(b, GameConfig::doorPos.x + side * 3.2f, GameConfig::doorPos.z), 7.5f, {0, -0.19f});
        ++tries;
        if (h.runUntil([&] { return session().isWin() || session().isLose(); }, 3) && session().isWin()) ++scored;
        EXPECT_TRUE(session().isWin()) << "seed " << seed << " side " << side;
    }
    EXPECT_EQ(scored, tries);
}

TEST_F(KickEndToEndTest, SoftPenaltyAtTheSideTheKeeperDivesToIsSaved) {
    // Find a seed with a blind dive and its side (the generator's draws before the kick do not depend
    // on the aim, so a probe attempt with the same seed tells the side).
    uint64_t seed = 0;
    int side = 0;
    for (uint64_t s = 1; s < 40 && !side; ++s) {
        penalty(s);
        kickWith({0, 0, 1}, 3, {0, 0});
        side = keeperAnswer();
        if (side) seed = s;
    }
    ASSERT_NE(side, 0) << "no blind dive in 40 seeds";
    penalty(seed);
    const Vec3 b = ballObj().transform().position();
    // Softly (a 2.1 m pull: power 0.3, about 13 m/s) and low, 3 m to the side he throws himself to:
    // where he lies when the ball gets there.
    kickWith(aimAt(b, GameConfig::doorPos.x + side * 3.0f, GameConfig::doorPos.z), 2.1f, {0, 0.3f});
    EXPECT_EQ(keeperAnswer(), side);
    h.runFor(3);
    EXPECT_TRUE(session().hitKeeper) << "seed " << seed;
    EXPECT_FALSE(session().isWin()) << "seed " << seed;
}

TEST_F(KickEndToEndTest, CurledFreeKickBendsAwayFromTheContactSide) {
    // A free kick 22 m out without a keeper, the same pull each time; only the contact differs.
    auto strike = [&](float tx) {
        auto d = situation(KickType::FREEKICK, CamType::FORWARD, {0, 0, 0.5f});
        d->haveKeeper = false;
        loadWith(d);
        h.step(14);
        const Vec3 b = ballObj().transform().position();
        kickWith(aimAt(b, GameConfig::doorPos.x, GameConfig::doorPos.z), 6.0f, {tx, -0.25f});
        // Where the ball crosses the goal line's z (or where it is when it stops short).
        for (int i = 0; i < 300 && ballObj().transform().position().z < GameConfig::doorPos.z; ++i) h.step();
        return ballObj().transform().position().x - b.x;
    };
    float straight = strike(0);
    float right = strike(0.7f);
    float left = strike(-0.7f);
    float bendRight = right - straight, bendLeft = left - straight;
    std::printf("[ curl ] straight %.2f m; contact right of centre bends %.2f m, left %.2f m at the goal line\n",
                straight, bendRight, bendLeft);
    RecordProperty("bend_right_m", std::to_string(bendRight));
    EXPECT_NEAR(straight, 0, 0.3f);
    EXPECT_LT(bendRight, -1.0f);  // a contact right of centre turns the flight towards -x
    EXPECT_GT(bendLeft, 1.0f);
}
