// Routines and tweens on game and real time, and their lifetime rules.
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {
// Exercises coroutines and tweens frame by frame through a test harness. The component's routines
// append a word to a log at each stage, so a test can tell from the log how far a routine got and
// whether it resumed. The tween tests read positions or captured floats instead. Changing the time
// scale separates game time from real time, and deactivating or destroying objects shows when
// pending work is dropped.
struct Owner : Component {
    std::vector<std::string> log;
    bool flag = false;
    Routine waits() {
        log.push_back("begin");
        co_await WaitSeconds{1.0f};
        log.push_back("game");
        co_await WaitRealSeconds{1.0f};
        log.push_back("real");
        co_await WaitUntil{[this] { return flag; }};
        log.push_back("until");
        co_await child();
        log.push_back("after-child");
    }
    Routine child() {
        log.push_back("child");
        co_await NextFrame{};
        log.push_back("child-done");
    }
    /** Switches its own object off, then awaits a child. */
    Routine offThenChild() {
        object().setActive(false);
        co_await child();
        log.push_back("after-child");
    }
    Routine forever() {
        // The await is what lets this loop yield: a routine runs at once to its first wait, so
        // without it startRoutine would never return.
        for (;;) {
            log.push_back("tick");
            co_await NextFrame{};
        }
    }
};
}  // namespace

TEST(Routine, WaitsOnGameTimeRealTimeConditionsAndChildren) {
    test::Harness h;
    auto* o = Object::create("o")->addComponent<Owner>();
    o->startRoutine(o->waits());
    EXPECT_EQ(o->log, (std::vector<std::string>{"begin"}));  // runs at once to its first wait
    Time::setTimeScale(0);
    // Twice the one-second wait, so only the stopped game clock can be holding the routine back.
    h.runFor(2);
    EXPECT_EQ(o->log.size(), 1u);  // game time stands still
    Time::setTimeScale(1);
    h.runFor(1.02f);
    EXPECT_EQ(o->log.back(), "game");
    Time::setTimeScale(0);
    h.runFor(1.02f);  // real time still runs
    EXPECT_EQ(o->log.back(), "real");
    Time::setTimeScale(1);
    // Both clocks run here, yet the log stays put because this wait depends on the flag and not on
    // time.
    h.step(3);
    EXPECT_EQ(o->log.back(), "real");
    o->flag = true;
    h.step();
    // The same frame logs "until" and enters the child, which runs straight to its own wait.
    EXPECT_EQ(o->log.back(), "child");
    // One frame finishes the child and resumes its parent, so "child-done" is already followed by
    // "after-child".
    h.step();
    EXPECT_EQ(o->log.back(), "after-child");
}

TEST(Routine, StopsWithItsOwnerOrAnInactiveObject) {
    test::Harness h;
    auto* a = Object::create("a")->addComponent<Owner>();
    auto* b = Object::create("b")->addComponent<Owner>();
    a->startRoutine(a->forever());
    RoutineHandle hb = b->startRoutine(b->forever());
    h.step(2);
    // One tick from the start itself plus one for each of the two frames.
    EXPECT_EQ(a->log.size(), 3u);
    a->object().setActive(false);
    Object::destroy(&b->object());
    // Checked before another step: destroying the owner ends the routine immediately as far as its
    // handle can tell.
    EXPECT_FALSE(hb.running());
    h.step(3);
    EXPECT_EQ(a->log.size(), 3u);
    a->object().setActive(true);
    h.step(3);
    EXPECT_EQ(a->log.size(), 3u);  // a deactivation ends routines for good
    EXPECT_EQ(h.engine().routines().count(), 0);
}

// A routine that begins with its owner already inactive (started on the scheduler directly, or a
// child awaited after the owner switched itself off) is stopped by the next pass.
TEST(Routine, ARoutineWhoseOwnerIsInactiveFromTheStartStopsAtTheNextPass) {
    test::Harness h;
    auto* a = Object::create("a")->addComponent<Owner>();
    a->object().setActive(false);
    RoutineHandle r = h.engine().routines().start(a->forever(), a);
    EXPECT_TRUE(r.running());  // ran to its first wait
    h.step(3);
    EXPECT_FALSE(r.running());
    EXPECT_EQ(a->log, (std::vector<std::string>{"tick"}));
    auto* b = Object::create("b")->addComponent<Owner>();
    b->startRoutine(b->offThenChild());
    EXPECT_EQ(b->log, (std::vector<std::string>{"child"}));
    h.step(3);
    // Neither "child-done" nor "after-child" appears, so the child and the parent awaiting it both
    // ended.
    EXPECT_EQ(b->log, (std::vector<std::string>{"child"}));
    EXPECT_EQ(h.engine().routines().count(), 0);
}

TEST(Tween, RunsItsDurationWithEaseDelayAndCompletion) {
    test::Harness h;
    Object* o = Object::create("o");
    bool done = false;
    Tweens::moveLocal(o->transform(), Vec3(10, 0, 0), 1.0f).setEase(Ease::Linear).setDelay(0.5f).onComplete([&] {
        done = true;
    });
    // Still inside the 0.5 s delay, so the position must not have moved.
    h.runFor(0.48f);
    EXPECT_FLOAT_EQ(o->transform().localPosition().x, 0);
    h.step();
    h.runFor(0.5f);
    // About half of the one-second linear move has passed, giving 10 * 0.5 = 5; the tolerance of
    // 0.3 allows 0.03 s of frame rounding.
    EXPECT_NEAR(o->transform().localPosition().x, 5, 0.3f);
    h.runFor(0.52f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(o->transform().localPosition().x, 10);
}

TEST(Tween, RealTimeTweensMoveWhileGameTimeStopsAndDieWithTheirTarget) {
    test::Harness h;
    Object* o = Object::create("o");
    float v = 0, w = 0;
    Tweens::value(o, 0, 1, 0.5f, [&](float x) { v = x; }).setRealTime();
    Tweens::value(o, 0, 1, 0.5f, [&](float x) { w = x; });
    Time::setTimeScale(0);
    h.runFor(0.6f);
    Time::setTimeScale(1);
    EXPECT_FLOAT_EQ(v, 1);
    EXPECT_FLOAT_EQ(w, 0);
    Object::destroy(o);
    // Longer than the 0.5 s duration with game time running again, so a surviving tween would have
    // driven w to 1.
    h.runFor(0.6f);
    EXPECT_FLOAT_EQ(w, 0);
    EXPECT_EQ(h.engine().tweens().count(), 0);
}

TEST(Tween, EaseCurvesHitTheirKnownValues) {
    EXPECT_FLOAT_EQ(evaluateEase(Ease::OutBack, 1), 1);
    EXPECT_GT(evaluateEase(Ease::OutBack, 0.7f), 1);  // overshoots
    EXPECT_LT(evaluateEase(Ease::InBack, 0.3f), 0);   // pulls back
    // The curve is sin(t * pi / 2), here sin(pi / 4).
    EXPECT_NEAR(evaluateEase(Ease::OutSine, 0.5f), 0.70710678f, 1e-6);
    EXPECT_FLOAT_EQ(evaluateEase(Ease::SmoothStep, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(evaluateEase(Ease::Linear, 0.25f), 0.25f);
}

TEST(Tween, ShakeReturnsToItsOrigin) {
    test::Harness h;
    Object* o = Object::create("o");
    o->transform().setLocalPosition({1, 2, 3});
    Tweens::shakePosition(o->transform(), 0.3f, {0.5f, 0.5f, 0});
    h.runFor(0.15f);
    EXPECT_GT(Vec3::distance(o->transform().localPosition(), {1, 2, 3}), 0.0f);
    h.runFor(0.3f);
    // Compared exactly, so the shake must end on the starting position itself, with no leftover
    // offset.
    EXPECT_EQ(o->transform().localPosition(), Vec3(1, 2, 3));
}
