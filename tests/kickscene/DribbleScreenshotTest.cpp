// The dribble duel drawn by the real renderer: the kicker stopped before a
// defender with the timing slider over him, the marker held just short of the
// good zone; and the lesson's first duel with its press-and-hold hint. The
// pictures land in screens/ (or TOUCHLINE_SCREEN_DIR) for a person to look at.
#include "AttemptDriver.h"
#include "GLScene.h"
#include "app/Game.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/scene/DSlider.h"
#include "kickscene/scene/DribbleTutoView.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(DribbleScreenshot, DuelWithItsSlider) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the GL driver's own allocations read as leaks under LeakSanitizer";
#endif
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    game::registerGame();
    AttemptDriver d(*s.h);
    struct View {
        const char* name;
        int level;
    } views[] = {{"dribble_duel_slider", 15}, {"dribble_duel_lesson", 5}};
    for (const View& v : views) {
        AttemptSession::launch(AttemptSession::challenge(AttemptSession::current(), v.level));
        AttemptSession::current().dribbleLessonRetries = 0;
        s.h->loadScene("KickScene");
        s.h->step(2);
        ASSERT_TRUE(s.h->runUntil([] { return AttemptDriver::slider() != nullptr; }, 12)) << v.name;
        s.h->step();
        d.closeDribbleLesson();
        Weak<DSlider> w(AttemptDriver::slider());
        ASSERT_TRUE(w) << v.name;
        const Vec2 p{static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.3f};
        s.h->pointerDown(p);
        for (int i = 0; i < 600 && w && w->barValue() < w->_middleRatio - w->goodRatio; ++i) s.h->step();
        ASSERT_TRUE(w) << v.name;
        s.check(v.name);
        s.h->pointerUp(p);
        s.h->step(2);
    }
    AttemptSession::launch(AttemptSession{});
}
