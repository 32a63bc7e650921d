// Dribble levels played headless through the real slider input: a duel run
// won by letting go inside each zone, and one lost by letting go late, with
// the ball knocked loose and the attempt decided by the scene.
#include "engine/physics/Physics.h"

#include "AttemptDriver.h"
#include "KickFixture.h"
#include "ai/scene/AIHelpers.h"
#include "ai/scene/AfterAttemptStates.h"
#include "ai/scene/DribbleDefenceStates.h"
#include "ai/scene/DribblingAI.h"

using namespace eng;

namespace {

class DribbleFlowTest : public KickFixture {
protected:
    AttemptDriver d{h};
    DribblingAI* load(int opponents) {
        auto lv = situation(KickType::DRIBBLE, CamType::FORWARD, {0, 0, 0.85f});
        for (int i = 0; i < opponents; ++i) lv->enemeys.push_back({0, 0, 0.5f});
        withPeople = withOutcome = true;
        loadWith(lv);
        Object* k = session().HoldingBallTeamMate();
        return k ? k->getComponent<DribblingAI>() : nullptr;
    }
};

TEST_F(DribbleFlowTest, ADribbleLevelWonByTimingTheSlider) {
    DribblingAI* k = load(3);
    ASSERT_NE(k, nullptr);
    const size_t defenders = k->defenders.size();
    ASSERT_GE(defenders, 1u);
    std::vector<Object*> bodies;
    for (auto& w : k->defenders) bodies.push_back(w.get());
    Object* kicker = &k->object();
    const Vec3 last = k->path.back();
    size_t duels = 0;
    while (d.playDuel(0, 8)) ++duels;
    EXPECT_EQ(duels, defenders);
    ASSERT_TRUE(h.runUntil([&] { return session().isEnd; }, 5));
    EXPECT_TRUE(session().isWin());
    EXPECT_FALSE(session().isLose());
    EXPECT_TRUE(kicker->getComponent<PlayerRestAI>());
    EXPECT_LT(Vec3::distance(ai::flat(kicker->transform().position()), ai::flat(last)), 2.0f);
    // Every defender ran in and tackled: sliding or standing, or at rest after his slide.
    for (Object* b : bodies)
        EXPECT_TRUE(b->getComponent<SlideTacleAIForDribbling>() || b->getComponent<DefendDribblingEndAI>() ||
                    b->getComponent<PlayerRestAI>())
            << AttemptDriver::states(*b);
}

TEST_F(DribbleFlowTest, ALateReleaseLosesTheDuelAndKnocksTheBallLoose) {
    DribblingAI* k = load(2);
    ASSERT_NE(k, nullptr);
    Object* kicker = &k->object();
    Object* defender = k->defenders.front().get();
    ASSERT_NE(defender, nullptr);
    ASSERT_TRUE(d.playDuel(1.5f));  // let go well past the zone
    EXPECT_TRUE(session().isLose());
    EXPECT_FALSE(session().isWin());
    EXPECT_FALSE(session().dribblingPaused);
    EXPECT_TRUE(kicker->getComponent<PlayerStagger>() || kicker->getComponent<PlayerRestAI>());
    Rigidbody& rb = ballRig();
    EXPECT_FALSE(rb.isKinematic());
    EXPECT_EQ(ballObj().layer, Physics::nameToLayer("ball"));
    // Knocked away from the defender, within 30 degrees of the line from him through the kicker.
    const Vec3 v = ai::flat(rb.velocity());
    EXPECT_GE(v.magnitude(), DribblingAI::LOOSE_MIN - 0.2f);
    EXPECT_LE(v.magnitude(), DribblingAI::LOOSE_MAX + 0.2f);
    EXPECT_LE(Vec3::angle(v, ai::flat(kicker->transform().position() - defender->transform().position())), 35.0f);
    EXPECT_TRUE(h.runUntil([&] { return session().isEnd; }, 5));
    EXPECT_EQ(Object::findObjectOfType<DSlider>(), nullptr);
}

}  // namespace
