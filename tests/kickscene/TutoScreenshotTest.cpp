// The first lessons drawn by the real renderer: the finger pulling back from
// the ball under the drag instruction, and the close-up ball panel with the
// tap pointer and its instruction (the curl's and the chip's).
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

#include "GLScene.h"
#include "app/Game.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/scene/DribbleTutoView.h"
#include "kickscene/scene/TutoImageView.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(TutoScreenshot, FingerDemoAndTapPointer) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the GL driver's own allocations read as leaks under LeakSanitizer";
#endif
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    game::registerGame();
    AttemptSession::launch(AttemptSession::challenge(AttemptSession::current(), 1));
    s.h->loadScene("KickScene");
    s.h->step(3);
    s.check("tuto_picture");
    if (TutoImageView* v = Object::findObjectOfType<TutoImageView>()) v->close();
    s.h->runFor(1.6f);  // the finger is half-way through its pull
    s.check("tuto_finger");
    // The second lesson's close-up ball: where to tap for a curl.
    AttemptSession::current().level = 2;
    s.h->loadScene("KickScene");
    s.h->step(3);
    Templates::instantiate("prefabs/TouchBallPanel");
    s.h->runFor(0.5f);
    s.check("tuto_tap_pointer");
    // The chip lesson: the wall between the ball and the goal, the finger's short pull, then the
    // pointer under the ball.
    AttemptSession::current().level = 3;
    s.h->loadScene("KickScene");
    s.h->step(3);
    s.h->runFor(1.2f);
    s.check("tuto_chip_pull");
    Templates::instantiate("prefabs/TouchBallPanel");
    s.h->runFor(0.5f);
    s.check("tuto_chip_pointer");
    // The dribble lesson, on its third showing (skipping offered).
    AttemptSession::current().level = 5;
    s.h->loadScene("KickScene");
    s.h->step(3);
    AttemptSession::current().dribbleLessonRetries = 2;
    DribbleTutoView::create({});
    s.h->runFor(1.0f);
    s.check("tuto_dribble");
    Time::setTimeScale(1);
    AttemptSession::launch(AttemptSession{});
}
