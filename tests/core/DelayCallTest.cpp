// Delayed calls, count-down texts, easing curves and view path look-ups.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"

#include "core/DelayCall.h"
#include "core/Easings.h"
#include "core/LM.h"
#include "core/TimeUtil.h"
#include "core/ui/TExtensionMethods.h"
#include "core/ui/ViewParts.h"

#include <cmath>
#include <gtest/gtest.h>

// A zero delay runs the callback inside call itself, while a positive one leaves it to a scene
// object named DelayCall that lives until the call is done.
TEST(DelayCall, RunsAtOnceOrAfterTheDelayOnGameTime) {
    eng::test::Harness h;
    int got = 0;
    // The 7 travels in a std::any as an int. The handler must cast to exactly that type, as
    // any_cast throws on any other.
    DelayCall::call([&](const std::any& p) { got = std::any_cast<int>(p); }, 0, 7);
    EXPECT_EQ(got, 7);  // before call returns

    double fired = -1;
    double scheduled = eng::Time::timeD();
    DelayCall::call([&] { fired = eng::Time::timeD(); }, 0.5f);
    EXPECT_NE(eng::Object::findByName("DelayCall"), nullptr);
    h.runFor(0.45f);
    EXPECT_LT(fired, 0);
    h.runFor(0.1f);
    EXPECT_GE(fired - scheduled, 0.5 - 1e-6);
    EXPECT_LT(fired - scheduled, 0.5 + 1.0 / 60 + 1e-6);  // the first frame at least 0.5 s later
    // The carrier object may still be found in the frame that fires, so one more frame passes
    // before it must be gone.
    h.step();
    EXPECT_EQ(eng::Object::findByName("DelayCall"), nullptr);
}

TEST(DelayCall, StandsStillWhileGameTimeIsStopped) {
    eng::test::Harness h;
    bool fired = false;
    DelayCall::call([&] { fired = true; }, 1.0f);
    eng::Time::setTimeScale(0);
    // Three seconds of frames pass against a delay of one, yet none of it counts. After the scale
    // returns to 1 the full second still has to run.
    h.runFor(3);
    EXPECT_FALSE(fired);
    eng::Time::setTimeScale(1);
    h.runFor(1.05f);
    EXPECT_TRUE(fired);
}

TEST(DelayCall, ASceneLoadEndsPendingCalls) {
    eng::test::Harness h;
    // The scene builds nothing, so the load itself is all that can end the pending call.
    eng::SceneManager::registerScene("Empty", [] {});
    bool fired = false;
    DelayCall::call([&] { fired = true; }, 0.2f);
    h.loadScene("Empty");
    h.runFor(1);
    EXPECT_FALSE(fired);
}

TEST(TimeUtil, CountDownTexts) {
    eng::test::Harness h;
    LM::setCURRENT_LANG(1);
    // Exactly 86400 s gives the day word alone, and one second more switches to the short form
    // with a clock. 3725 s is 1 h, 2 min and 5 s. Hours stay in the text even for 59 s, while zero
    // and negative times shrink to 00:00.
    struct Case {
        int64_t s;
        const char* text;
    } cases[] = {{86400, "1 day"},   {86401, "1d 00:00:01"}, {0, "00:00"},          {-5, "00:00"},
                 {3725, "01:02:05"}, {59, "00:00:59"},       {90061, "1d 01:01:01"}};
    for (auto& c : cases) EXPECT_EQ(TimeUtil::GetTimeString(c.s), c.text) << c.s;
}

TEST(Easings, EndsAndTheFamiliesThatDiffer) {
    for (int f = 0; f <= 30; ++f) {
        auto fn = static_cast<Easings::Functions>(f);
        EXPECT_NEAR(Easings::Interpolate(0, fn), 0, 1e-3) << f;
        EXPECT_NEAR(Easings::Interpolate(1, fn), 1, 1e-3) << f;
    }
    const float pi = 3.14159265f;
    for (float p : {0.1f, 0.3f, 0.6f, 0.9f}) {
        // This curve dips below its start before rising: at p = 0.3 it is 0.027 - 0.243, about
        // -0.216. Callers must accept values outside 0 to 1.
        EXPECT_NEAR(Easings::BackEaseIn(p), p * p * p - p * std::sin(pi * p), 1e-5);
        EXPECT_NEAR(Easings::ElasticEaseIn(p), std::sin(6.5f * pi * p) * std::pow(2.0f, 10 * (p - 1)), 1e-5);
    }
    EXPECT_FLOAT_EQ(Easings::BounceEaseOut(1), 1);
    EXPECT_FLOAT_EQ(Easings::BounceEaseOut(0), 0);
    // A number that names no curve falls back to linear, giving the progress back unchanged.
    EXPECT_FLOAT_EQ(Easings::Interpolate(0.3f, static_cast<Easings::Functions>(99)), 0.3f);
    // The arguments are time, start, change and duration. Time 1 of 2 is half way, so the cube of
    // -0.5 plus 1 gives 0.875, and 2 + 10 * 0.875 is 10.75.
    EXPECT_FLOAT_EQ(EaseUtil::EaseOutCube(1, 2, 10, 2), 2 + 10 * (-0.125f + 1));
    EXPECT_FLOAT_EQ(EaseUtil::EaseOutQuad(1, 0, 1, 2), 0.75f);
    EXPECT_NEAR(EaseUtil::SinEaseInout(1, 0, 1, 2), 0.5f, 1e-6);
}

TEST(TExtensionMethods, FindsByPathAndNamesBothPathsWhenMissing) {
    eng::test::Harness h;
    eng::Object* view = eng::Object::create("View");
    eng::Object* panel = eng::Object::create("Panel", view);
    eng::Object* btns = eng::Object::create("btns", panel);
    eng::Object* ok = eng::Object::create("okBtn", btns);
    struct Probe : eng::Component {};
    auto* probe = view->addComponent<Probe>();
    // The last argument is only a label for the error text: okBtn has no Button component and is
    // found all the same.
    EXPECT_EQ(TExtensionMethods::GetTransform(probe, "Panel/btns/okBtn", "Button"), &ok->transform());
    EXPECT_EQ(TExtensionMethods::GetGameObjectPath(*ok), "/View/Panel/btns/okBtn");
    eng::Log::Capture log;
    EXPECT_EQ(TExtensionMethods::GetTUI<Probe>(probe, "Panel/btns/cancelBtn", "Button"), nullptr);
    EXPECT_TRUE(log.contains("找不到组件[Button].\n当前路径 : View\n目标路径 : Panel/btns/cancelBtn"));
    // The views' label writer goes through the same look-up: it writes a label that is there and
    // names a missing one instead of passing over it.
    auto* label = eng::Object::create("title", panel)->addComponent<eng::ui::Text>();
    viewparts::setText(*view, "Panel/title", "Season 2");
    EXPECT_EQ(label->text(), "Season 2");
    // Emptied so that the next check sees only what the second setText logs.
    log.clear();
    viewparts::setText(*view, "Panel/subtitle", "x");
    EXPECT_TRUE(log.contains("找不到组件[TText].\n当前路径 : View\n目标路径 : Panel/subtitle"));
}
