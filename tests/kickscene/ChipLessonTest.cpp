// The chip lesson (challenge level 3) played as a new player would on a 540 x 960 screen: the
// finger's pull and a tap on the pointer lift the ball over the wall and under the bar, and so do
// taps up to 10 px to either side and 7.5 px above or below the pointer and pulls a tenth shorter
// or longer; the struck ball leaves through its kicker's body; a kick through the middle of the
// ball still meets the wall.
#include "AttemptDriver.h"
#include "KickFixture.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/scene/Ball.h"
#include "kickscene/scene/tuto/ClickBallTuto.h"
#include "kickscene/scene/tuto/DragBallTuto.h"

using eng::Object;
using eng::Vec2;
using eng::Vec3;

namespace {

class ChipLesson : public KickFixture {
protected:
    AttemptDriver d{h};

    /** Screen pixels of a point in the close-up ball's own world. */
    static Vec2 onPanel(TouchBallPanel& p, const Vec3& world) {
        Vec3 vp = p._cam.get()->worldToViewportPoint(world);
        Vec2 c[4];
        p._image.get()->getComponent<eng::ui::RectTransform>()->worldCorners(c);
        return {c[0].x + vp.x * (c[2].x - c[0].x), c[0].y + vp.y * (c[2].y - c[0].y)};
    }
    /** The kick of one attempt: the lesson's pull scaled by pullScale, then a tap at an offset in pixels
     *  from the pointer's fingertip (or from the ball's centre). False when the lesson did not show. */
    bool strike(float pullScale, Vec2 offset, bool fromCentre = false) {
        AttemptSession::launch(AttemptSession::challenge(AttemptSession::current(), 3));
        h.loadScene("KickScene");
        h.step(2);
        EXPECT_TRUE(d.waitAim());
        d.pull(-DragBallTuto::dragDir(3), DragBallTuto::dragDis(3) * pullScale);
        EXPECT_TRUE(h.runUntil([] { return AttemptDriver::panel() != nullptr; }, 1));
        h.runFor(0.3f);  // the pointer shows 0.2 s after the close-up ball
        TouchBallPanel* p = AttemptDriver::panel();
        ClickBallTuto* pointer = Object::findObjectOfType<ClickBallTuto>();
        Object* tip = pointer ? pointer->object().find("sprite") : nullptr;
        Object* ball = p ? p->object().find("ball") : nullptr;
        if (!p || !tip || !tip->activeSelf() || !ball) {
            ADD_FAILURE() << "no close-up ball with the lesson's pointer";
            return false;
        }
        const float radius =
            onPanel(*p, ball->transform().position() + Vec3(ball->getComponent<BigBall>()->ballRadius, 0, 0)).x -
            onPanel(*p, ball->transform().position()).x;
        EXPECT_NEAR(radius * 2, 150, 15) << "the close-up ball is not the size a player sees";
        const Vec2 at = onPanel(*p, (fromCentre ? ball : tip)->transform().position()) + offset;
        h.pointerDown(at);
        h.step();
        h.pointerUp(at);
        h.step();
        return true;
    }
    /** One attempt (see strike); whether it scored. */
    bool attempt(float pullScale, Vec2 offset, bool fromCentre = false) {
        if (!strike(pullScale, offset, fromCentre)) return false;
        EXPECT_TRUE(h.runUntil([] { return AttemptDriver::session() && AttemptDriver::session()->isEnd; }, 8));
        return AttemptDriver::session() && AttemptDriver::session()->isWin();
    }
};

TEST_F(ChipLesson, TheTaughtChipScoresOverABandOfTapsAndPullLengths) {
    std::string misses;
    for (float pull : {0.9f, 1.0f, 1.1f})
        for (float dy : {-7.5f, -5.0f, -2.5f, 0.0f, 2.5f, 5.0f, 7.5f})
            for (float dx : {-10.0f, -5.0f, 0.0f, 5.0f, 10.0f})
                if (!attempt(pull, {dx, dy}))
                    misses += " (pull x" + std::to_string(pull).substr(0, 3) + ", tap " + std::to_string(int(dx)) +
                              "," + std::to_string(dy).substr(0, 4) + " px)";
    EXPECT_TRUE(misses.empty()) << "missed:" << misses;
}

TEST_F(ChipLesson, TheStruckBallLeavesThroughItsKickersBody) {
    // The ball starts within reach of the kicker's capsule, and a strong chip rises past it: in the
    // moments after the strike it neither touches him (a touch takes a fifth of its speed) nor is
    // stopped by him, and afterwards the kicker is solid to it again.
    struct Case {
        const char* what;
        float pull;
        Vec2 tap;
    } cases[] = {
        {"the taught chip", 1.0f, {0, 0}},
        {"a tap well under the pointer", 1.0f, {0, -15}},
        {"a driven chip: a tenth more pull, a tap higher", 1.1f, {0, 10}},
        {"a driven chip: a third more pull", 1.35f, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(strike(c.pull, c.tap));
        Object* b = KickSceneObjects::ball();
        Ball* ball = b->getComponent<Ball>();
        eng::Rigidbody* rb = b->getComponent<eng::Rigidbody>();
        ASSERT_TRUE(h.runUntil([&] { return !rb->isKinematic() && rb->velocity().magnitude() > 5; }, 2)) << "no kick";
        EXPECT_TRUE(ball->passingKicker());
        // Speed along the flight over the first 0.3 s: only the ball's own fall changes it.
        const Vec3 v0 = rb->velocity();
        const Vec3 dir = Vec3(v0.x, 0, v0.z).normalized();
        const float flat0 = Vec3::dot(v0, dir);
        float least = flat0;
        for (int i = 0; i < 18; ++i) {
            h.step();
            least = std::min(least, Vec3::dot(rb->velocity(), dir));
        }
        EXPECT_GT(least, flat0 * 0.97f) << "the ball lost pace off its kicker";
        EXPECT_TRUE(h.runUntil([&] { return !ball->passingKicker(); }, Ball::KICKER_PASS_MAX_SECONDS + 0.1f))
            << "the kicker stays see-through";
    }
}

TEST_F(ChipLesson, AKickThroughTheMiddleOfTheBallMeetsTheWall) {
    EXPECT_FALSE(attempt(1.0f, {0, 0}, true));
}

}  // namespace
