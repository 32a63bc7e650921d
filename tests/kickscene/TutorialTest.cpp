// The kick tutorials of the first challenge levels: the opening picture, the
// drag instruction, the demonstrating finger, and the contact-point lesson on
// the close-up ball panel.
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include "KickFixture.h"
#include "core/GameConfig.h"
#include "core/LM.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/scene/ACam.h"
#include "kickscene/scene/DragBallDirtection.h"
#include "kickscene/scene/DribbleTutoView.h"
#include "kickscene/scene/InitScene.h"
#include "kickscene/scene/StartChallengeCommand.h"
#include "kickscene/scene/TouchBallPanel.h"
#include "kickscene/scene/TutoImageView.h"
#include "kickscene/scene/tuto/ClickBallTuto.h"
#include "kickscene/scene/tuto/DragBallTuto.h"
#include "kickscene/scene/tuto/DragTutoUI.h"
#include "kickscene/scene/tuto/TouchBallTutoUI.h"

using eng::Object;
using eng::Vec3;

// Each test opens one challenge level and then looks up by type what that level put on screen. The
// look-ups give null when nothing is found, so a test can assert that something is absent as well
// as present.
class Tutorials : public KickFixture {
protected:
    // The time scale is global, and both the opening picture and the pause view set it to 0.
    // Putting it back here, even after a failed assertion, keeps the next test from starting with
    // game time stopped.
    void TearDown() override {
        eng::Time::setTimeScale(1);
        KickFixture::TearDown();
    }
    // The session has to be launched before the load, because the scene takes its level from the
    // session current at that moment. Launching afterwards would show the previous level's lesson.
    void openLevel(int level) {
        AttemptSession::launch(AttemptSession::challenge(AttemptSession::current(), level));
        h.loadScene("KickScene");
        h.step(2);
    }
    template <class T>
    static T* find() {
        return Object::findObjectOfType<T>();
    }
    // Returns the first active instruction text. Null can mean either that no DragTutoUI exists or
    // that one exists with all three texts hidden, so tests that care about the difference also
    // look for the DragTutoUI itself.
    static Object* dragText() {
        DragTutoUI* d = find<DragTutoUI>();
        if (!d) return nullptr;
        for (const char* n : {"Text1", "Text3", "Text4"})
            if (Object* t = d->object().find(n); t && t->activeSelf()) return t;
        return nullptr;
    }
    // The finger's animation frames are children of TutoFinger, and the active child is the frame
    // on show. Null covers a missing demonstration, a missing finger and a finger with no active
    // frame.
    static Object* fingerFrame() {
        DragBallTuto* d = find<DragBallTuto>();
        Object* f = d ? d->object().find("TutoFinger") : nullptr;
        if (!f) return nullptr;
        for (int i = 0; i < f->childCount(); ++i)
            if (f->child(i)->activeSelf()) return f->child(i);
        return nullptr;
    }
};

TEST_F(Tutorials, FirstLessonOpensThePictureAndTheTextWaitsForATouchAfterIt) {
    openLevel(1);
    TutoImageView* pic = find<TutoImageView>();
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->type, 0);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);  // the scene stands still
    // The instruction shows a tenth of a second of game time after the start: after the picture.
    h.pointerDown({270, 500});
    // This press and release happen while the picture is still open. The instruction must appear
    // afterwards all the same, so a touch on the picture may not count as the one that dismisses
    // the text.
    h.step(3);
    h.pointerUp({270, 500});
    pic->close();
    h.step(12);
    ASSERT_NE(find<DragTutoUI>(), nullptr);
    Object* text = dragText();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->name, "Text1");
    h.pointerDown({270, 300});
    h.step(2);
    // Checked before the pointer is released: the press alone removes the instruction.
    EXPECT_EQ(find<DragTutoUI>(), nullptr);
    h.pointerUp({270, 300});
}

TEST_F(Tutorials, FingerRepeatsItsPullUntilALateTouch) {
    openLevel(3);
    EXPECT_EQ(find<TutoImageView>(), nullptr);  // only the first lesson opens the picture
    DragBallTuto* demo = find<DragBallTuto>();
    ASSERT_NE(demo, nullptr);
    auto* drag = Object::findByName("DragBallDirection")->getComponent<DragBallDirtection>();
    // A run: press (frame 1), grip (frame 2) and the pull drawn by the drag input.
    h.runFor(0.45f);
    ASSERT_NE(fingerFrame(), nullptr);
    EXPECT_EQ(fingerFrame()->name, "sprite1");
    h.runFor(0.7f);
    EXPECT_EQ(fingerFrame()->name, "sprite2");
    // The demonstration drives the same drag input a player would, so a drag is in progress with
    // power above zero, while isRealDrag stays false to tell it from a finger on the screen.
    EXPECT_TRUE(drag->isDragingBall());
    EXPECT_FALSE(drag->isRealDrag());
    EXPECT_GT(drag->powerPercent, 0.0f);
    const Vec3 pulled = demo->object().find("TutoFinger")->transform().position();
    EXPECT_LT(pulled.z, DragBallTuto::startDragPos().z);  // pulled back towards the camera
    h.runFor(1.6f);
    EXPECT_EQ(fingerFrame()->name, "sprite0");  // rests between runs
    // The next run starts 5 s after the first.
    h.runFor(2.9f);
    // The waits add up to 0.45 + 0.7 + 1.6 + 2.9 = 5.65 s. Less the 5 s period that is 0.65 s into
    // the pattern, between the press seen at 0.45 s and the grip seen at 1.15 s.
    EXPECT_EQ(fingerFrame()->name, "sprite1");
    // A touch ends it for good.
    h.pointerDown({100, 100});
    h.step(2);
    EXPECT_EQ(find<DragBallTuto>(), nullptr);
    h.pointerUp({100, 100});
}

TEST_F(Tutorials, ATouchInTheFirstMomentDoesNotEndTheDemonstration) {
    openLevel(2);
    h.pointerDown({100, 100});
    h.step(3);  // well within 0.3 s
    h.pointerUp({100, 100});
    h.step(1);
    EXPECT_NE(find<DragBallTuto>(), nullptr);
    // Together with the frames already run, this passes the 0.3 s limit. The second touch lands on
    // the same spot as the first, so its timing alone makes it end the demonstration.
    h.runFor(0.4f);
    h.pointerDown({100, 100});
    h.step(2);
    EXPECT_EQ(find<DragBallTuto>(), nullptr);
    h.pointerUp({100, 100});
}

TEST_F(Tutorials, PausingAndResumingALessonLeavesItAsItWas) {
    openLevel(3);
    auto* drag = Object::findByName("DragBallDirection")->getComponent<DragBallDirtection>();
    // Pausing in mid-pull is the demanding case: the simulated drag is under way and has to be
    // dropped without leaving traces in the drag input.
    h.runFor(1.0f);  // the finger is pulling
    ASSERT_TRUE(drag->isDragingBall());
    // Taps the middle of a UI object. Corners 0 and 2 are diagonally opposite, so their average is
    // the centre: (100, 200) and (140, 240) give (120, 220).
    auto tapUI = [&](Object* o) {
        eng::Vec2 c[4];
        eng::ui::RectTransform::of(o)->worldCorners(c);
        h.tap((c[0] + c[2]) * 0.5f);
    };
    Object* pause = Object::findByName("PauseBtn");
    ASSERT_NE(pause, nullptr);
    tapUI(pause);    // the pause button sits within the edge band of the screen
    h.runFor(1.2f);  // the pop-up takes touches once it has zoomed in (on real time)
    ASSERT_EQ(eng::Time::timeScale(), 0.0f);
    Object* view = Object::findByName("PauseView");
    ASSERT_NE(view, nullptr);
    tapUI(view->find("Panel/btns/resumeBtn"));
    h.step(2);
    ASSERT_EQ(eng::Time::timeScale(), 1.0f);
    // A bar that no longer exists counts as unlit, hence the null check on each weak reference
    // before its active state is read.
    for (const eng::Weak<Object>* bar : {&drag->leftHint, &drag->rightHint, &drag->topHint, &drag->downHint})
        EXPECT_FALSE(bar->get() && bar->get()->activeSelf()) << "an edge bar stays lit";
    // The tap on the pause button comes well after the first 0.3 s, when a touch elsewhere would
    // remove both the instruction and the finger. Touches spent on pausing and resuming must not
    // do that.
    ASSERT_NE(find<DragTutoUI>(), nullptr) << "the drag instruction is gone";
    EXPECT_NE(dragText(), nullptr);
    ASSERT_NE(find<DragBallTuto>(), nullptr) << "the finger demonstration is gone";
    // The limit of 5.5 s is longer than the 5 s between runs, so a new press falls within it
    // wherever in the cycle the pause came.
    EXPECT_TRUE(h.runUntil([&] { return fingerFrame() && fingerFrame()->name == "sprite1"; }, 5.5f))
        << "the demonstration does not run again";
}

TEST_F(Tutorials, TheLessonHintsStayClearOfTheGoalMouthTheKeeperAndTheBall) {
    // Looks the panel up at the moment of the call, as each lesson creates its own later on. It
    // must not be called before a panel exists, since the result is dereferenced unchecked.
    auto closeUpImage = [] { return find<TouchBallPanel>()->_image.get(); };
    struct ScreenRect {
        // The rectangle starts inside out, so the first point added sets all four sides, and a
        // rectangle without points overlaps nothing.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        void add(eng::Vec2 p) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        // The comparisons are strict, so rectangles that merely share an edge do not overlap: x
        // from 0 to 10 and x from 10 to 20 are clear of each other.
        bool overlaps(const ScreenRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    };
    auto ofUI = [](Object* o) {
        eng::Vec2 c[4];
        eng::ui::RectTransform::of(o)->worldCorners(c);
        ScreenRect r;
        for (eng::Vec2 p : c) r.add(p);
        return r;
    };
    auto ofWorld = [](eng::Camera* cam, const eng::Bounds& b) {
        ScreenRect r;
        // The three low bits of i pick the maximum or minimum on x, y and z, which visits all
        // eight corners; i = 5 takes max x, min y, max z. The rectangle round the projected
        // corners encloses the whole box, so the overlap test errs on the strict side.
        for (int i = 0; i < 8; ++i) {
            Vec3 p(i & 1 ? b.max().x : b.min().x, i & 2 ? b.max().y : b.min().y, i & 4 ? b.max().z : b.min().z);
            Vec3 s = cam->worldToScreenPoint(p);
            r.add({s.x, s.y});
        }
        return r;
    };
    // These are the lessons that have a drag instruction; levels 2 and 5 show none.
    for (int level : {1, 3, 4}) {
        SCOPED_TRACE("lesson " + std::to_string(level));
        openLevel(level);
        // Game time stands still while the picture is open, and the instruction waits on game
        // time, so the picture has to go first.
        if (TutoImageView* pic = find<TutoImageView>()) pic->close();
        h.runFor(0.3f);
        ASSERT_TRUE(InitScene::instance && InitScene::instance->enableCam);
        eng::Camera* cam = InitScene::instance->enableCam->cam();
        Object *left = Object::findWithTag("leftPost"), *right = Object::findWithTag("rightPost"),
               *keeper = Object::findWithTag("keeper");
        ASSERT_TRUE(cam && left && right);
        Vec3 l = left->transform().position(), r = right->transform().position();
        // The box is centred midway between the posts and raised by half the goal's height, so it
        // spans from the posts' own height up to the bar. Its width is positive because the right
        // post has the larger x.
        eng::Bounds mouth((l + r) * 0.5f + Vec3(0, GameConfig::doorHeight / 2, 0),
                          Vec3(r.x - l.x, GameConfig::doorHeight, 0.2f));
        // The ball gets a box one metre wide, so a hint must keep some distance and not just miss
        // the ball itself.
        const Vec3 ball = KickSceneObjects::ball()->transform().position();
        std::vector<std::pair<const char*, ScreenRect>> keepClear = {
            {"the goal mouth", ofWorld(cam, mouth)}, {"the ball", ofWorld(cam, eng::Bounds(ball, Vec3(1, 1, 1)))}};
        if (keeper)  // the first lesson has none
            if (eng::Collider* body = keeper->getComponentInChildren<eng::Collider>())
                keepClear.push_back({"the keeper", ofWorld(cam, body->bounds())});
        // Without this count, a keeper that was not found, or had no collider, would silently drop
        // out of the checks below.
        EXPECT_EQ(keepClear.size(), level == 4 ? 3u : 2u);  // only the penalty's lesson has a keeper
        ASSERT_NE(find<DragTutoUI>(), nullptr);
        const ScreenRect dragHint = ofUI(&find<DragTutoUI>()->object());
        for (const auto& [what, rect] : keepClear)
            EXPECT_FALSE(dragHint.overlaps(rect)) << "the drag hint covers " << what;
        if (level == 4) continue;  // no contact-point lesson
        eng::Templates::instantiate("prefabs/TouchBallPanel");
        h.step(2);
        TouchBallTutoUI* tap = find<TouchBallTutoUI>();
        ASSERT_NE(tap, nullptr);
        const ScreenRect tapHint = ofUI(tap->object().find("Panel"));
        const ScreenRect closeUp = ofUI(&closeUpImage()->object());
        for (const auto& [what, rect] : keepClear) {
            // With the close-up's upper edge at 300, a rectangle starting at 298 is skipped, while
            // one starting at 299.5 is still checked. The margin of 1 absorbs rounding where the
            // two just meet.
            if (rect.y0 < closeUp.y1 - 1) continue;  // what lies under the close-up view is hidden by it anyway
            EXPECT_FALSE(tapHint.overlaps(rect)) << "the tap hint covers " << what;
        }
    }
}

TEST_F(Tutorials, WhatEachLessonShows) {
    // A null text name means that the lesson must not show that hint at all. The pointer is the
    // expected offset from the ball's centre, given for a ball of LESSON_BALL_RADIUS.
    struct Row {
        int level;
        bool finger;
        const char* dragText;
        const char* touchText;
        Vec3 pointer;
    } rows[] = {
        {2, true, nullptr, "Panel/Text2", {1.2f, -0.2f, 0}},
        {3, true, "Text3", "Panel/Text3", {0, -0.64f, 0}},
        {4, false, "Text4", nullptr, {}},
        {5, false, nullptr, nullptr, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.level);
        openLevel(r.level);
        h.runFor(0.15f);
        EXPECT_EQ(find<DragBallTuto>() != nullptr, r.finger);
        Object* t = dragText();
        // Null is turned into an empty string on both sides, because a std::string cannot be built
        // from a null pointer and a failure should still print the names.
        EXPECT_EQ(t ? t->name : std::string(), r.dragText ? std::string(r.dragText) : std::string());
        if (!r.dragText) {
            EXPECT_EQ(find<DragTutoUI>(), nullptr);
        }
        // The close-up ball panel of this level.
        Object* panel = eng::Templates::instantiate("prefabs/TouchBallPanel");
        ASSERT_NE(panel, nullptr);
        h.runFor(0.3f);
        TouchBallTutoUI* ui = find<TouchBallTutoUI>();
        ClickBallTuto* click = find<ClickBallTuto>();
        if (r.touchText) {
            ASSERT_NE(ui, nullptr);
            EXPECT_TRUE(ui->object().find(r.touchText)->activeSelf());
            ASSERT_NE(click, nullptr);
            Object* sprite = click->object().find("sprite");
            ASSERT_TRUE(sprite->activeSelf());
            const Vec3 off = sprite->transform().position() - click->ball->transform().position();
            // Offsets scale with the size of the ball on the panel: at half the lesson radius k is
            // 0.5, and the expected x of 1.2 becomes 0.6.
            const float k = click->ballRadius / ClickBallTuto::LESSON_BALL_RADIUS;
            EXPECT_NEAR(off.x, r.pointer.x * k, 2e-3);  // the panel stands 10 km out: float steps of 1 mm
            EXPECT_NEAR(off.y, r.pointer.y * k, 2e-3);
            // A tap takes the pointer away.
            h.tap({270, 100});
            EXPECT_EQ(find<ClickBallTuto>(), nullptr);
        } else {
            EXPECT_EQ(ui, nullptr);
            EXPECT_EQ(click, nullptr);
        }
        Object::destroy(panel);
        h.step(1);
    }
}

TEST_F(Tutorials, DribbleLessonOffersSkippingFromItsThirdShowingAndSkipNeverResumes) {
    openLevel(5);
    // The count of showings lives in the session and not in the view, so it is set to a known
    // start here.
    AttemptSession::current().dribbleLessonRetries = 0;
    int resumed = 0;
    auto showing = [&] {
        DribbleTutoView* v = DribbleTutoView::create([&resumed] { ++resumed; });
        h.step(2);
        return v;
    };
    auto closeText = [](DribbleTutoView* v) {
        return v->closeBtn->object().getComponentsInChildren<eng::ui::Text>(true).front()->text();
    };
    // The first two showings see counts of 0 and 1 and offer no skip. Closing each one resumes the
    // duel once, and the count of 2 they leave behind is what brings out the skip button on the
    // third.
    for (int i = 0; i < 2; ++i) {
        DribbleTutoView* v = showing();
        ASSERT_NE(v, nullptr);
        EXPECT_FALSE(v->skipButton->object().activeSelf());
        EXPECT_EQ(closeText(v), LM::getText("ok"));
        v->close();
        h.step(2);
        EXPECT_EQ(resumed, i + 1);  // the duel resumes once per closing
    }
    EXPECT_EQ(AttemptSession::current().dribbleLessonRetries, 2);
    DribbleTutoView* third = showing();
    EXPECT_TRUE(third->skipButton->object().activeSelf());
    EXPECT_EQ(closeText(third), LM::getText("retry"));
    eng::Log::Capture quiet;
    third->skip();
    h.step(2);
    EXPECT_FALSE(third->object().activeSelf());
    // Skipping hides the view without destroying it. Destroying it as well shows that the resume
    // callback does not fire on that path either.
    Object::destroy(&third->object());
    h.step(2);
    EXPECT_EQ(resumed, 2);  // skipped: the duel never resumes
    // A new challenge page counts afresh.
    StartChallengeCommand::excute(1);
    EXPECT_EQ(AttemptSession::current().dribbleLessonRetries, 0);
}
