// The shared view of the play: ranks by distance and forecast, marking targets.
#include "engine/core/Templates.h"

#include "../kickscene/KickFixture.h"
#include "ai/GameStatus.h"

using namespace eng;

namespace {

class GameStatusTest : public KickFixture {
protected:
    void SetUp() override {
        KickFixture::SetUp();
        loadWith(situation(KickType::NORMAL, CamType::FORWARD));
        ballRig().setKinematic(true);
        ballObj().transform().setPosition({0, 0, 30});
    }
    Object* body(Vec3 at, bool mate) {
        Object* o = Templates::instantiate("prefabs/Player");
        o->transform().setPosition(at);
        o->getComponent<Rigidbody>()->setKinematic(true);
        (mate ? session().teamMates : session().enemeys).push_back(o);
        return o;
    }
    /** A game status made after the bodies are listed, refreshed once. */
    GameStatus& status() {
        if (GameStatus* g = GameStatus::instance.get()) Object::destroy(&g->object());
        h.step();
        auto* g = Object::create("GameStatus")->addComponent<GameStatus>();
        h.step();
        g->refresh();
        return *g;
    }
};

TEST_F(GameStatusTest, OneOpponentAlwaysMarksTheBall) {
    body({0, 0, 32}, true);
    body({3, 0, 31}, true);
    Object* e = body({1, 0, 40}, false);
    GameStatus& g = status();
    EXPECT_EQ(g.getFollowTarget(e), &ballObj());
}

TEST_F(GameStatusTest, LeftOverOpponentsDoubleUpOnceInListOrder) {
    // Two opponents, one player: the nearer by the greedy step, the other too.
    Object* f = body({0, 0, 32}, true);
    Object* near = body({0, 0, 34}, false);
    Object* far = body({0, 0, 38}, false);
    GameStatus& g = status();
    EXPECT_EQ(g.getFollowTarget(near), f);
    EXPECT_EQ(g.getFollowTarget(far), f);
    EXPECT_EQ(g.getFollowdNum(f), 2);
    // A third opponent finds the player marked twice already and stays without a target.
    Object* third = body({0, 0, 45}, false);
    GameStatus& g2 = status();
    EXPECT_EQ(g2.getFollowdNum(f), 2);
    EXPECT_EQ(g2.getFollowTarget(third), nullptr);
    EXPECT_EQ(g2.getFollowTarget(near), f);
}

TEST_F(GameStatusTest, RanksByDistanceAndForecast) {
    Object* m1 = body({0, 0, 40}, true);
    Object* m2 = body({0, 0, 31}, true);
    Object* a = body({-6, 0, 30}, false);  // 6 m beside the ball
    Object* b = body({0, 0, 38}, false);   // 8 m ahead of it
    // At rest the ball ranks the opponents by plain distance.
    GameStatus& g = status();
    EXPECT_EQ(g.getNearBallFriendOrder(m2), 0);
    EXPECT_EQ(g.getNearBallFriendOrder(m1), 1);
    EXPECT_EQ(g.getNearBallEnemeyOrder(a), 0);
    EXPECT_NEAR(g.getForecastDis(*a), 36, 1e-3f);
    // Rolling towards the goal, the one in its path is nearer by the forecast.
    ballRig().setKinematic(false);
    ballRig().setVelocity({0, 0, 10});
    g.sortPlayersByToBallDis();
    EXPECT_EQ(g.getNearBallEnemeyOrder(b), 0);
    EXPECT_NEAR(g.getForecastDis(*b), 0, 1e-2f);
    // A body that was not listed on the first frame never gets a rank.
    Object* late = body({0, 0, 33}, false);
    g.refresh();
    EXPECT_EQ(g.getNearBallEnemeyOrder(late), -1);
}

}  // namespace
