// Whole attempts played headless through the real inputs, watched past their
// outcome: a pass level won by the target's control of the ball, the scorer's
// celebration after a goal, and everyone's reactions after a miss, each body
// reaching the end of its reaction while the result comes up.
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

#include "AttemptDriver.h"
#include "KickFixture.h"
#include "ai/scene/AIHelpers.h"
#include "ai/scene/APlayer.h"
#include "ai/scene/AfterAttemptStates.h"
#include "ai/scene/GetPassBallAI.h"
#include "core/GameConfig.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/hints/TargetPlayerFlag.h"
#include "kickscene/scene/NextLevelView.h"
#include "kickscene/scene/SimpleAni.h"

using namespace eng;

namespace {

class ReactionFlowTest : public KickFixture {
protected:
    AttemptDriver d{h};
    void TearDown() override {
        Time::setTimeScale(1);
        KickFixture::TearDown();
    }
    /** Opens a challenge level afresh with three lives. */
    void openLevel(int level) {
        AttemptSession::launch(AttemptSession::challenge(AttemptSession::current(), level));
        h.loadScene("KickScene");
        h.step(2);
    }
    static Object* flagged() {
        for (const auto& m : AttemptDriver::session()->teamMates)
            if (m && m->getComponent<TargetPlayerFlag>()) return m.get();
        return nullptr;
    }
    static std::string clipOf(Object* o) {
        SimpleAni* a = o->find("body")->getComponent<SimpleAni>();
        return a ? a->currentAniName() : std::string();
    }
    static float speed(Object* o) { return ai::rigOf(*o)->velocity().magnitude(); }
    template <class T>
    static T* state(Object* o) {
        return o ? o->getComponent<T>() : nullptr;
    }
};

TEST_F(ReactionFlowTest, PassLevelIsWonByTheTargetsControlOfTheBall) {
    struct Plan {
        float pull, lift;
    } const plans[] = {{5, -0.3f}, {4.5f, -0.3f}, {4, -0.4f}, {5.5f, -0.35f}};
    bool won = false;
    for (int attempt = 0; attempt < 4 && !won; ++attempt) {
        openLevel(10);
        ASSERT_TRUE(d.waitAim());
        h.runFor(0.2f);  // the pass target's flag comes with the hints
        Object* target = flagged();
        ASSERT_NE(target, nullptr);
        // A lofted pass: an opponent stands in the way of one along the ground.
        const Plan& p = plans[static_cast<size_t>(attempt)];
        d.pull(AttemptDriver::aimAt(target->transform().position()), p.pull);
        ASSERT_TRUE(d.tap({0, p.lift}));
        GameSession* s = AttemptDriver::session();
        ASSERT_TRUE(h.runUntil([&] { return s->isWin() || s->isLose(); }, 8)) << AttemptDriver::states(*target);
        if (!s->isWin()) continue;
        won = true;
        // The target controlled it: the last toucher, the ball nudged on slowly and out of the wind.
        EXPECT_EQ(s->lastHitBallPlayer.get(), target);
        EXPECT_TRUE(s->getBallEffect);
        EXPECT_FALSE(KickSceneObjects::ball()->getComponent<Ball>()->affectByWind);
        EXPECT_LE(ai::flat(ballRig().velocity()).magnitude(), GetPassBallAI::NUDGE_MAX + 0.01f);
        // He rests a moment after his control; every team-mate ends at rest, and the level is won.
        EXPECT_TRUE(h.runUntil([&] { return state<PlayerRestAI>(target) != nullptr; }, 0.5f))
            << AttemptDriver::states(*target);
        for (const auto& m : s->teamMates) EXPECT_TRUE(h.runUntil([&] { return state<PlayerRestAI>(m.get()); }, 2));
        ASSERT_TRUE(h.runUntil([] { return Object::findObjectOfType<NextLevelView>() != nullptr; }, 10));
        EXPECT_FALSE(Object::findObjectOfType<NextLevelView>()->failed());
    }
    EXPECT_TRUE(won);
}

TEST_F(ReactionFlowTest, TheScorerCelebratesAndTheTeamReactsAfterACareerGoal) {
    // An open-play chance in a career match: two team-mates and two opponents near the goal mouth.
    auto sit = situation(KickType::NORMAL, CamType::FORWARD, {0, 0, 0.4f});
    sit->haveKeeper = false;
    sit->friends = {{-0.5f, 0, 0.25f}};
    sit->enemeys = {{0.2f, 0, 0.15f}, {-0.3f, 0, 0.1f}};
    withPeople = true;
    withOutcome = true;
    loadWith(sit);
    Random::seed(7);
    Object* kicker = session().teamMates.front().get();
    ASSERT_TRUE(d.kick(AttemptDriver::aimAt(GameConfig::doorPos + Vec3(1.5f, 0, 0)), 6, {0, -0.1f}));
    ASSERT_TRUE(h.runUntil([&] { return session().isWin(); }, 6));
    ASSERT_EQ(session().HoldingBallTeamMate(), kicker);
    // The scorer runs and goes down on his knees within the run's limit, then glides to a stop.
    ASSERT_TRUE(h.runUntil([&] { return state<CelebrateAI>(kicker) != nullptr; }, 2)) << AttemptDriver::states(*kicker);
    EXPECT_TRUE(h.runUntil([&] { return state<CelebrateAI>(kicker)->_isSlide; }, CelebrateAI::RUN_SECONDS + 0.3f));
    EXPECT_EQ(clipOf(kicker), "kneeSlide");
    EXPECT_TRUE(h.runUntil([&] { return speed(kicker) < 0.2f; }, 4));
    // The other team-mate ran to him and celebrates; each opponent ends sad (a kick back out of the
    // net ends that way too).
    Object* mate = session().teamMates[1].get();
    EXPECT_TRUE(h.runUntil(
        [&] {
            RunToTeammateAI* r = state<RunToTeammateAI>(mate);
            return r && !r->_canMove;
        },
        6))
        << AttemptDriver::states(*mate);
    for (const auto& e : session().enemeys)
        EXPECT_TRUE(h.runUntil(
            [&] {
                EnemeyPlayerSadAI* a = state<EnemeyPlayerSadAI>(e.get());
                return a && a->reaction() != 0;
            },
            6))
            << AttemptDriver::states(*e);
    EXPECT_TRUE(h.runUntil([&] { return session().isEnd; }, 6));
}

TEST_F(ReactionFlowTest, AfterAMissTheTeamIsDisappointedAndTheOpponentsWalkOffOrStand) {
    auto sit = situation(KickType::NORMAL, CamType::FORWARD, {0, 0, 0.4f});
    sit->friends = {{-0.5f, 0, 0.25f}};
    sit->enemeys = {{0.2f, 0, 0.15f}, {-0.3f, 0, 0.1f}};
    withPeople = true;
    withOutcome = true;
    loadWith(sit);
    Random::seed(11);
    // Well wide of the far post.
    ASSERT_TRUE(d.kick(AttemptDriver::aimAt(GameConfig::doorPos + Vec3(14, 0, 0)), 6, {0, -0.1f}));
    ASSERT_TRUE(h.runUntil([&] { return session().isLose(); }, 8));
    // Every team-mate shows his disappointment and stands still (the state switches itself off).
    for (const auto& m : session().teamMates) {
        Object* o = m.get();
        ASSERT_TRUE(h.runUntil(
            [&] {
                FriendPlayerSadAI* a = state<FriendPlayerSadAI>(o);
                return a && !a->enabled();
            },
            6))
            << AttemptDriver::states(*o);
        const std::string clip = clipOf(o);
        EXPECT_TRUE(clip == "nogoal" || clip.rfind("disapoint", 0) == 0) << clip;
    }
    // Every opponent settles into his relief: a pose or a walk away at walking pace.
    for (const auto& e : session().enemeys) {
        Object* o = e.get();
        ASSERT_TRUE(
            h.runUntil([&] { return state<EnemeyPlayerHappyAI>(o) && o->getComponent<APlayer>()->disableAni; }, 6))
            << AttemptDriver::states(*o);
        h.runFor(0.3f);
        if (state<EnemeyPlayerHappyAI>(o)->walking())
            EXPECT_NEAR(ai::flat(ai::rigOf(*o)->velocity()).magnitude(), EnemeyPlayerHappyAI::WALK_SPEED, 0.1f);
        else
            EXPECT_LT(speed(o), 0.6f);
    }
    EXPECT_TRUE(h.runUntil([&] { return session().isEnd; }, 6));
}

}  // namespace
