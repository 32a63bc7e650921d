// The controls and views around an attempt, and the stand-in balls.
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "KickFixture.h"
#include "core/Cookie.h"
#include "core/LM.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/scene/ChallengeProgress.h"
#include "kickscene/scene/FakeDribblingBall.h"
#include "kickscene/scene/FakeMovingBall.h"
#include "kickscene/scene/LifePanel.h"
#include "kickscene/scene/NextLevelView.h"

#include <utility>
#include <vector>

using namespace eng;

namespace {

// Drops the height, so two positions can be compared over the ground alone while one of them is
// still moving up or down.
Vec3 ai_flat(const Vec3& v) {
    return {v.x, 0, v.z};
}

// Each test builds its own scene, through challenge() for a page level or through the fixture's
// loadWith() for a single situation, and then changes the session directly instead of playing a
// kick. The HUD is read by path below KickSceneUI, so hud() needs a loaded scene: the root is
// dereferenced without a check.
class AttemptViewsTest : public KickFixture {
protected:
    /** The scene at level of a challenge page whose levels so far gave results. */
    void challenge(int level, std::vector<bool> results = {}) {
        // The results have to be in the page before launch, because launch is given the page by
        // move and the local copy is not used afterwards.
        AttemptSession page = AttemptSession::challenge(AttemptSession::current(), level);
        page.challengeResult = std::move(results);
        AttemptSession::launch(std::move(page));
        h.loadScene("KickScene");
        trimScene(false, false);
        h.step(2);
    }
    Object* hud(const std::string& path) { return Object::findByName("KickSceneUI")->find(path); }
    // Null counts as off, so a wrong path fails an EXPECT_TRUE instead of crashing. Only the
    // object's own flag is read, not its parents'.
    static bool on(Object* o) { return o && o->activeSelf(); }
};

TEST_F(AttemptViewsTest, LivesPanelShowsAndAnimatesEachLife) {
    challenge(7);
    EXPECT_TRUE(on(hud("LifePanel/ball3")));
    EXPECT_FALSE(on(hud("LifePanel/ball4")));
    // No step runs between setLife and the checks, so the panel has to react within the call.
    // Going from 3 to 2 switches off icon 3 and starts animation 3, the one of the life just lost.
    session().setLife(2);
    EXPECT_FALSE(on(hud("LifePanel/ball3")));
    EXPECT_TRUE(on(hud("LifePanel/Panel/ballAni3")));
    EXPECT_FALSE(on(hud("LifePanel/Panel/ballAni2")));
    h.runFor(1);
    EXPECT_FALSE(on(hud("LifePanel/Panel/ballAni3")));  // the animation ends by itself
    // Gaining the life back replays the same animation 3 and also opens a pop-up, which must be
    // gone two seconds later.
    session().setLife(3);
    EXPECT_TRUE(on(hud("LifePanel/ball3")));
    EXPECT_TRUE(on(hud("LifePanel/Panel/ballAni3")));
    EXPECT_NE(Object::findObjectOfType<LifeAddPopUp>(), nullptr);
    h.runFor(2);
    EXPECT_EQ(Object::findObjectOfType<LifeAddPopUp>(), nullptr);
    // Training, career chances and replays show no lives panel.
    loadWith(situation(KickType::NORMAL, CamType::FORWARD));
    // Read without on(), so the panel must exist and be inactive; a missing one would not pass as
    // hidden.
    EXPECT_FALSE(hud("LifePanel")->activeSelf());
    EXPECT_FALSE(hud("PauseBtn")->activeSelf());
}

TEST_F(AttemptViewsTest, PageProgressMarksTheCurrentLevel) {
    // Page 2 starts at level 6, so level 8 is its third level and owns dots[2]. The two wins
    // belong to levels 6 and 7, which are dots[0] and dots[1].
    challenge(8, {true, true});
    auto* p = Object::findObjectOfType<ChallengeProgress>();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->dots.size(), 5u);
    auto* fx = ui::RectTransform::of(p->effect.get());
    auto* dot = ui::RectTransform::of(p->dots[2].get());
    EXPECT_LT((fx->anchoredPosition() - dot->anchoredPosition()).magnitude(), 1e-3f);
    EXPECT_EQ(p->dots[1].get()->getComponent<ui::Image>()->color, p->winColor);
    EXPECT_EQ(p->dots[2].get()->getComponent<ui::Image>()->color, Color::white());
    EXPECT_EQ(hud("ChallengeProgress/levelTxt")->getComponent<ui::Text>()->text(), "8");
    // The marker already sits on the current dot but stays hidden until the attempt has an
    // outcome.
    EXPECT_FALSE(on(p->effect.get()));
    session().isEnd = true;
    session().setIsLose(true);
    h.runFor(1);
    EXPECT_TRUE(on(p->effect.get()));
    const Color c = p->effect.get()->getComponent<ui::Image>()->color;
    EXPECT_NEAR(c.r, p->loseColor.r, 1e-3f);
    EXPECT_NEAR(c.g, p->loseColor.g, 1e-3f);
}

TEST_F(AttemptViewsTest, PageResultTextsStarsAndButtons) {
    // Level 12 lies on page 3 (levels 11 to 15). Two stars are stored first so that the failure
    // has something it could lower.
    Cookie::setPageStar(3, 2);
    challenge(12);
    // The lives are set before the view is created, since they decide between failure and success.
    session().setLife(0);
    NextLevelView* v = NextLevelView::create();
    h.runFor(2);
    EXPECT_TRUE(v->failed());
    auto* t = v->object().find("Panel/Text")->getComponent<ui::Text>();
    EXPECT_EQ(t->text(), LM::getText("levelFail", "3"));
    EXPECT_FALSE(on(v->object().find("Panel/btns/nextBtn")));
    EXPECT_FALSE(on(v->object().find("Panel/btns/shareBtn")));
    EXPECT_EQ(Cookie::getPageStar(3), 2);  // a failure never lowers the stored stars
    // A success with two lives: two stars land, the next page opens.
    challenge(15);
    // Level 15 is the last of page 3, which is why success here unlocks page 4.
    session().setLife(2);
    v = NextLevelView::create();
    h.runFor(2.5f);
    EXPECT_EQ(v->_star, 2);
    EXPECT_TRUE(on(v->object().find("Panel/stars/star2")));
    EXPECT_FALSE(on(v->object().find("Panel/stars/star3")));
    EXPECT_EQ(v->object().find("Panel/Text")->getComponent<ui::Text>()->text(), LM::getText("levelComplete", "3"));
    EXPECT_TRUE(Cookie::unlocked(4));
    // One star per life, capped at three: 2 lives give 2 stars, 5 lives give 3.
    for (int lives : {0, 1, 2, 3, 5}) EXPECT_EQ(NextLevelView::starsForLives(lives), std::min(lives, 3));
}

TEST_F(AttemptViewsTest, IncomingBallCarriesTheHiddenBallAndHandsItBack) {
    auto d = situation(KickType::NORMAL, CamType::FORWARD);
    d->ballComeTime = 1.0f;
    loadWith(d);
    const Vec3 target = ballObj().transform().position();
    Object* o = Templates::instantiate("prefabs/FakeMovingBall");
    auto* f = o->getComponent<FakeMovingBall>();
    // Target and start position are both set before the first step, so the component's first
    // update already sees them.
    f->targetPos = target;
    o->transform().setPosition(target + Vec3(-8, 2, -2));
    h.step();
    EXPECT_FALSE(ballObj().getComponent<MeshRenderer>()->enabled());
    // Read one step after the flight began, so the measured time comes out slightly short; the
    // 0.05 s tolerance covers that frame.
    const float start = Time::time();
    h.runUntil([f] { return f->finished(); }, 2);
    // It ends 0.05 s before its travel time, wherever it is then, and tells the arrival velocity.
    EXPECT_NEAR(Time::time() - start, d->ballComeTime - FakeMovingBall::END_EARLY, 0.05f);
    EXPECT_TRUE(ballObj().getComponent<MeshRenderer>()->enabled());
    // The ball covers 8 m along x in about 1 s, roughly 8 m/s towards positive x, so 5 leaves a
    // wide margin.
    EXPECT_GT(session().lastBallVel.x, 5);
    // The real ball is compared with the carrier, not with the target, because the carrier stops
    // early.
    EXPECT_LT(Vec3::distance(ballObj().transform().position(), o->transform().position()), 1e-3f);
    // One put at its target only hops there.
    Object* q = Templates::instantiate("prefabs/FakeMovingBall");
    auto* g = q->getComponent<FakeMovingBall>();
    g->targetPos = target;
    // Straight above the target there is no ground to cover, so x and z must stay put whatever the
    // height does.
    q->transform().setPosition(target + Vec3(0, 1, 0));
    h.runFor(0.5f);
    EXPECT_LT(Vec3::distance(ai_flat(q->transform().position()), ai_flat(target)), 1e-3f);
}

TEST_F(AttemptViewsTest, DribblingTouchRollsOnAndLeavesTheBallWithoutItsCollider) {
    loadWith(situation(KickType::NORMAL, CamType::FORWARD));
    const Vec3 from = ballObj().transform().position();
    Object* o = Templates::instantiate("prefabs/FakeDribblingBall");
    auto* f = o->getComponent<FakeDribblingBall>();
    const Vec3 target = from + Vec3(0, 0, 5);
    f->targetPos = target;
    // Five metres in one second gives the 5 m/s along z expected of lastBallVel below; the raised
    // start changes only the height.
    f->time = 1;
    o->transform().setPosition(from + Vec3(0, 0.5f, 0));
    h.step(2);
    EXPECT_FALSE(ballObj().getComponent<Collider>()->enabled());
    const float roll = f->_rotateSpd;
    // Called by hand so that exactly one decay lies between the two readings of the roll speed.
    f->afterStep(1 / 60.0f);
    EXPECT_NEAR(f->_rotateSpd, roll * FakeDribblingBall::ROLL_KEEP, 1e-3f);
    EXPECT_NEAR(session().lastBallVel.z, 5, 0.01f);
    // Longer than the 1 s travel time, so the hand-back is over when the ball is read.
    h.runFor(1.2f);
    const Vec3 b = ballObj().transform().position();
    EXPECT_NEAR(b.z, target.z + FakeDribblingBall::HAND_BACK_AHEAD, 1e-2f);
    // Only the renderer comes back on; the collider stays off after the hand-back.
    EXPECT_FALSE(ballObj().getComponent<Collider>()->enabled());
    EXPECT_TRUE(ballObj().getComponent<MeshRenderer>()->enabled());
}

}  // namespace
