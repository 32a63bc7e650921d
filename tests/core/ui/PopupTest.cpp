// Pop-ups, toasts, overlays, canvases and view effects: their timings on
// game time, the back key, and the shared templates.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/ViewPaths.h"

#include "app/Game.h"
#include "core/LM.h"
#include "core/sound/SoundManager.h"
#include "core/ui/Alert.h"
#include "core/ui/AsynLoadingView.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/BaseCanvas.h"
#include "core/ui/BlockCanvas.h"
#include "core/ui/CoreScenes.h"
#include "core/ui/GameHint.h"
#include "core/ui/StageLoading.h"
#include "core/ui/TText.h"
#include "core/ui/UIBg.h"
#include "core/ui/UICamera.h"
#include "core/ui/UISlideEffect.h"
#include "core/ui/UIZoomEffect.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace eng;
using namespace eng::ui;

namespace {
// Shared by the tests below. googletest builds a new fixture for each test, so each one gets its
// own harness and a newly loaded scene.
struct Popups : ::testing::Test {
    void SetUp() override {
        game::registerGame();
        // A menu scene without a view or a router of its own (the start page and the career scene take
        // the back key).
        eng::SceneManager::registerScene("PopupTestScene", [] { core::addPersistentServices(); });
        h.loadScene("PopupTestScene");
        h.step(2);
    }
    // The time scale is static state that several tests change. A failed ASSERT leaves a test at
    // once and skips its own reset, so the reset is repeated here to keep a slowed or stopped
    // clock out of the next test.
    void TearDown() override { Time::setTimeScale(1); }
    /** A view behind the pop-ups that counts back-key presses. */
    BackWhenClickESC* viewWithBack(int* backs) {
        Canvas* c = Style::canvas("View");
        c->object().addComponent<BaseCanvas>()->playSound = false;
        auto* b = c->object().addComponent<BackWhenClickESC>();
        // The callback keeps the raw pointer, so the counter must outlive the view or at least the
        // last back press.
        b->callBack = [backs] { ++*backs; };
        return b;
    }
    test::Harness h;
};
}  // namespace

TEST_F(Popups, AlertRunsItsActionsAndTheBackKeyCancelsIt) {
    int ok = 0, cancel = 0;
    // The arguments are the message, the OK action, the cancel action and whether the cancel
    // button shows. Either action may be null.
    Alert* a = Alert::create(
        "Quit the career?", [&ok] { ++ok; }, [&cancel] { ++cancel; }, true);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->object().find("Panel/Text")->getComponent<Text>()->text(), "Quit the career?");
    EXPECT_TRUE(a->object().find("Panel/btns/cancelBtn")->activeSelf());
    h.runFor(0.6f);
    EXPECT_EQ(Alert::instance.get(), a);
    EXPECT_NEAR(a->_canvasGroup->alpha, 1.0f, 1e-4f);
    // OK by a tap on its button.
    Object* okBtn = a->object().find("Panel/btns/okBtn");
    Vec2 corners[4];
    okBtn->getComponent<RectTransform>()->worldCorners(corners);
    // Corners 0 and 2 are diagonal opposites, so their average is the button's centre. It goes to
    // the tap unconverted, so the canvas's world coordinates have to match screen pixels.
    h.tap((corners[0] + corners[2]) * 0.5f);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 0);
    EXPECT_FALSE(Alert::instance);
    // With no cancel action and the button hidden, the back key still closes it and runs nothing.
    Alert* b = Alert::create(
        "Saved", [&ok] { ++ok; }, nullptr, false);
    EXPECT_FALSE(b->object().find("Panel/btns/cancelBtn")->activeSelf());
    // Two frames are far less than the 0.6 s the first alert was given, so this also shows that
    // the back key works on an alert that has only just opened.
    h.step(2);
    h.key(Key::Escape);
    EXPECT_FALSE(Alert::instance);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 0);
}

TEST_F(Popups, OneBackPressClosesTheAlertAndNotTheViewBehindAtAnyTimeScale) {
    // At scale 0 game time stands still, so an alert animated on game time would never reach full
    // alpha and the check after 0.6 s would fail.
    for (float scale : {1.0f, 0.5f, 0.0f}) {
        SCOPED_TRACE(scale);
        int backs = 0, cancels = 0;
        BackWhenClickESC* back = viewWithBack(&backs);
        h.step(2);
        Time::setTimeScale(scale);
        Alert* a = Alert::create(
            "Leave?", nullptr, [&cancels] { ++cancels; }, true);
        h.step(2);
        EXPECT_EQ(Alert::instance.get(), a);
        // Off the normal speed it still animates, on real time.
        h.runFor(0.6f);
        EXPECT_NEAR(a->_canvasGroup->alpha, 1.0f, 1e-4f);
        h.key(Key::Escape);
        EXPECT_EQ(cancels, 1);
        EXPECT_EQ(backs, 0);
        // The next press reaches the view, once.
        h.key(Key::Escape);
        // The first of these two presses runs the callback and the handler then switches itself
        // off, so the second finds nothing to run and the count stays at 1.
        h.key(Key::Escape);
        EXPECT_EQ(backs, 1);
        EXPECT_FALSE(back->enabled());
        Time::setTimeScale(1);
        // The view has to go before the next round: its callback points at this round's counter,
        // which goes out of scope here.
        Object::destroy(&back->object());
        h.step();
    }
}

TEST_F(Popups, ToastRisesAndGoesByItself) {
    GameHint* g = GameHint::create("Not enough coins", Palette::danger);
    ASSERT_TRUE(g);
    h.step();
    Text* t = g->object().getComponentInChildren<Text>();
    EXPECT_EQ(t->text(), "Not enough coins");
    EXPECT_EQ(t->color, Palette::danger);
    auto* panel = g->object().find("Panel")->getComponent<RectTransform>();
    // The resting height is read after the first step, and both later checks measure from it:
    // unchanged while the toast waits, then higher by exactly RISE_UNITS.
    const float y0 = panel->anchoredPosition().y;
    h.runFor(0.25f);
    EXPECT_NEAR(panel->anchoredPosition().y, y0, 1e-3f);  // waits 0.3 s
    h.runFor(1.1f);
    EXPECT_NEAR(panel->anchoredPosition().y, y0 + GameHint::RISE_UNITS, 1e-2f);
    // The toast destroys itself, which would leave g dangling. The weak handle turns false
    // instead, so it can be tested afterwards.
    Weak<Object> o(&g->object());
    h.runFor(1.0f);
    EXPECT_FALSE(o);
    // Toasts never block a tap.
    int clicks = 0;
    // The button is as large as the 720 x 1280 canvas, so a tap anywhere on screen reaches it
    // unless something above takes the tap.
    Button* b = Style::button(&Style::canvas("V")->object(), "b", "b", ButtonKind::Primary, {720, 1280});
    b->onClick.add([&clicks] { ++clicks; });
    GameHint::create("Hello", Color::white());
    h.step(2);
    // The 540-pixel-wide screen shows 720 units, or 0.75 pixels a unit. 180 units above the centre
    // is therefore 480 + 135 = 615 pixels.
    h.tap({270, 480 + 180 * 0.75f});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Popups, BusyOverlayStaysAtLeastASecondAndCanBeMadeAgainAtOnce) {
    AsynLoadingView* v = AsynLoadingView::create();
    ASSERT_TRUE(v);
    EXPECT_EQ(AsynLoadingView::create(), nullptr);  // one at a time
    Weak<AsynLoadingView> first(v);
    h.runFor(0.2f);
    AsynLoadingView::close();
    // Closing clears the instance at once, although the overlay itself stays up for the rest of
    // its second. That is why create can succeed straight away while two overlays exist side by
    // side.
    EXPECT_FALSE(AsynLoadingView::instance);
    AsynLoadingView* second = AsynLoadingView::create();
    EXPECT_TRUE(second);
    h.runFor(0.7f);  // 0.9 s since the first was made
    EXPECT_TRUE(first);
    EXPECT_FALSE(first->_hiding);
    // This makes 1.1 s since the first overlay was made, past the one-second minimum, so the close
    // requested at 0.2 s now takes effect.
    h.runFor(0.2f);
    EXPECT_TRUE(first->_hiding);
    // It fades out where it stands (sliding away it crossed the screen opened meanwhile).
    eng::Object* card = first->object().find("Panel");
    const eng::Vec2 at = eng::ui::RectTransform::of(card)->anchoredPosition();
    h.runFor(AsynLoadingView::FADE_SECONDS / 2);
    ASSERT_TRUE(first);
    EXPECT_EQ(eng::ui::RectTransform::of(card)->anchoredPosition(), at) << "it does not move";
    h.runFor(AsynLoadingView::FADE_SECONDS);
    EXPECT_FALSE(first);
    // The end of the first overlay must not clear the instance, which by now belongs to the
    // second.
    EXPECT_EQ(AsynLoadingView::instance.get(), second);
}

TEST_F(Popups, BlockCanvasBlocksForTheLastRequestedTime) {
    ASSERT_TRUE(BlockCanvas::instance);
    int clicks = 0;
    Button* b = Style::button(&Style::canvas("V")->object(), "b", "b", ButtonKind::Primary, {720, 1280});
    b->onClick.add([&clicks] { ++clicks; });
    BlockCanvas::show(0);
    h.runFor(0.1f);
    // The second request replaces the first, whose short default would otherwise end the block
    // early. After 0.9 s more it still blocks, and 0.15 s later, at 1.05 s, it has ended.
    BlockCanvas::show(1);
    h.runFor(0.9f);
    EXPECT_TRUE(BlockCanvas::blocking());
    h.tap({270, 480});
    EXPECT_EQ(clicks, 0);
    h.runFor(0.15f);
    EXPECT_FALSE(BlockCanvas::blocking());
    h.tap({270, 480});
    EXPECT_EQ(clicks, 1);
    // 0 means the short default.
    BlockCanvas::show(0);
    h.runFor(BlockCanvas::DEFAULT_SECONDS + 0.05f);
    EXPECT_FALSE(BlockCanvas::blocking());
}

TEST_F(Popups, ZoomAndSlideTimingsFollowTheirSpeedAndTheTimeScale) {
    for (float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        Time::setTimeScale(scale);
        Canvas* c = Style::canvas("Popup");
        Object* panel = Style::element("Panel", &c->object());
        auto* z = panel->addComponent<UIZoomEffect>();
        z->spdRatio = 2;
        h.step();
        EXPECT_FALSE(c->inputEnabled);  // off while it zooms in
        // The harness runs on unscaled time, so dividing by the scale gives the same game time in
        // both rounds: at 0.5 it runs 3.4 s for 1.7 s of game time.
        h.runFor(1.7f / scale);         // 0.8 x 2 s of game time
        EXPECT_TRUE(c->inputEnabled);
        Weak<Object> view(&c->object());
        z->hide(true);
        EXPECT_FALSE(c->inputEnabled);
        // The two waits bracket the end of the hide: at 1.35 s of game time the view still exists,
        // and at 1.45 s it is gone along with its whole canvas, not just the panel.
        h.runFor(1.35f / scale);
        EXPECT_TRUE(view);
        h.runFor(0.1f / scale);  // 1.4 s of game time after the call
        EXPECT_FALSE(view);
    }
    Time::setTimeScale(1);
    {
        // Shown and closed in the same frame: it goes, and never zooms back in.
        Canvas* c = Style::canvas("Popup");
        Object* panel = Style::element("Panel", &c->object());
        auto* z = panel->addComponent<UIZoomEffect>();
        Weak<Object> view(&c->object());
        // No step has run since the effect was added, so hide comes before its first update. A
        // zoom-in starting later would bring the closed view back.
        z->hide(true);
        h.runFor(1.0f);
        EXPECT_FALSE(view);
    }
    // A slide from below enters from below and leaves downwards.
    Canvas* c = Style::canvas("Full");
    Object* panel = Style::element("Panel", &c->object());
    panel->getComponent<RectTransform>()->stretch();
    auto* s = panel->addComponent<UISlideEffect>();
    s->showEffect = SlideDirection::bottomToTop;
    auto* rt = panel->getComponent<RectTransform>();
    h.step(2);
    EXPECT_LT(rt->anchoredPosition().y, -100.0f);
    h.runFor(0.8f);
    EXPECT_NEAR(rt->anchoredPosition().y, 0.0f, 1e-3f);
    EXPECT_TRUE(c->inputEnabled);
    // The direction names the way the panel enters, so a left-to-right slide hides on the left:
    // -1.25 x 720 = -900 units, a quarter of the width beyond the edge.
    EXPECT_EQ(s->getHideLocalPos(SlideDirection::leftToRight).x, -1.25f * 720);
    Weak<Object> view(&c->object());
    s->hide(true);
    h.runFor(0.35f);
    // rt is a raw pointer into the view, so it may be read only while the slide is still running.
    // After the next wait the view is destroyed.
    EXPECT_LT(rt->anchoredPosition().y, -100.0f);
    h.runFor(0.45f);
    EXPECT_FALSE(view);
}

TEST_F(Popups, BackHandlerActsOnceAndButtonGuardLiftsAfterThreeSeconds) {
    int backs = 0;
    BackWhenClickESC* b = viewWithBack(&backs);
    b->disableWhenESC = false;
    h.step();
    h.key(Key::Escape);
    h.key(Key::Escape);
    EXPECT_EQ(backs, 2);
    // With the flag on, the third press still counts and then disables the handler. The fourth is
    // ignored, which gives 3 and not 4.
    b->disableWhenESC = true;
    h.key(Key::Escape);
    h.key(Key::Escape);
    EXPECT_EQ(backs, 3);
    // The guard.
    Button* btn = Style::button(&Style::canvas("V")->object(), "b", "b");
    btn->object().addComponent<TempraryDisableBtn>();
    Object* plain = Style::element("plain", &btn->object());
    plain->addComponent<TempraryDisableBtn>();
    h.step(2);
    EXPECT_FALSE(btn->interactable);
    EXPECT_EQ(plain->getComponent<TempraryDisableBtn>(), nullptr);  // no button: it removes itself
    // The guard's three seconds are bracketed: the button is still off just after 2.9 s and back
    // on by about 3.1 s, when the guard has also removed itself.
    h.runFor(2.9f);
    EXPECT_FALSE(btn->interactable);
    h.runFor(0.2f);
    EXPECT_TRUE(btn->interactable);
    EXPECT_EQ(btn->getComponent<TempraryDisableBtn>(), nullptr);
}

TEST_F(Popups, CanvasesBindToTheSceneUICameraAndTheBackgroundSkipsTheKickScene) {
    ASSERT_TRUE(UICamera::hasInstnace());
    Alert* a = Alert::create("x", nullptr, nullptr, false);
    h.step(2);
    EXPECT_EQ(a->getComponent<Canvas>()->worldCamera(), UICamera::Instance->camera());
    // The pointer over the alert is over the UI; over nothing it is not.
    Input::queuePointerMove(0, {270, 480});
    // Pointer moves are only queued, so a step has to process them before isHitUI can answer for
    // the new position.
    h.step();
    EXPECT_TRUE(UICamera::isHitUI());
    a->onOk();
    h.step(2);
    Input::queuePointerMove(0, {270, 480});
    h.step();
    EXPECT_FALSE(UICamera::isHitUI());
    ASSERT_TRUE(UIBg::instance);
    h.loadScene("KickScene");
    h.step();
    // The background object survives the scene change and only its camera and picture are switched
    // off, so that StartScene can switch them on again.
    EXPECT_FALSE(UIBg::instance->cam->enabled());
    EXPECT_FALSE(UIBg::instance->bg->activeSelf());
    EXPECT_TRUE(UICamera::hasInstnace());
    h.loadScene("StartScene");
    h.step();
    EXPECT_TRUE(UIBg::instance->cam->enabled());
    // Exactly one of each must remain after the scene changes; a second copy would mean that a
    // scene load had added the shared services again.
    EXPECT_EQ(Object::findObjectsOfType<UIBg>().size(), 1u);
    EXPECT_EQ(Object::findObjectsOfType<BlockCanvas>().size(), 1u);
}

TEST_F(Popups, StageLoadingAndKeyedLabels) {
    StageLoading* s = StageLoading::create("");
    h.step();
    EXPECT_EQ(StageLoading::instance.get(), s);
    EXPECT_EQ(s->txt->text(), LM::getText("loading"));  // an empty message keeps the template's text
    s->updateMsg("Loading the league");
    EXPECT_EQ(s->txt->text(), "Loading the league");
    Object::destroy(&s->object());
    h.step();
    EXPECT_FALSE(StageLoading::instance);
    Text* t = Style::text(&Style::canvas("V")->object(), "T", "");
    auto* k = t->object().addComponent<TText>("alertOk");
    // The label is set as the component is added, with no step in between.
    EXPECT_EQ(t->text(), LM::getText("alertOk"));
    EXPECT_FLOAT_EQ(t->lineSpacing, k->lineSpace);
}

TEST_F(Popups, AButtonWithAClickSoundPlaysItWhenClicked) {
    SoundManager* sm = SoundManager::instance.get();
    ASSERT_TRUE(sm);
    // One channel of 2205 samples at 22050 Hz is a tenth of a second of sound. The clip's name
    // matters, because the counter below finds plays by it.
    sm->btnClickSound = AudioClip::fromSamples("click", 1, 22050, std::vector<float>(2205, 0.3f));
    auto clicks = [] {
        auto& p = AudioSystem::current()->plays();
        return std::count_if(p.begin(), p.end(), [](auto& r) { return r.clip == "click"; });
    };
    int oks = 0;
    Alert* a = Alert::create(
        "Sure?", [&oks] { ++oks; }, nullptr, true);
    h.runFor(0.6f);
    // The play list may already hold clicks, so the test compares counts before and after the tap
    // and expects exactly one more.
    const auto before = clicks();
    Vec2 corners[4];
    a->object().find("Panel/btns/okBtn")->getComponent<RectTransform>()->worldCorners(corners);
    h.tap((corners[0] + corners[2]) * 0.5f);
    h.step();
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(clicks(), before + 1);
}

TEST(UITemplates, EveryRegisteredTemplateHasThePathsItsViewLooksUp) {
    game::registerGame();
    test::Harness h;
    int checked = 0;
    for (const std::string& path : Templates::paths()) {
        SCOPED_TRACE(path);
        Object* o = Templates::instantiate(path);
        ASSERT_TRUE(o);
        // ADD_FAILURE records the missing path and carries on, so one run reports every gap in
        // every template.
        for (const std::string& missing : ViewPaths::missing(path, *o)) ADD_FAILURE() << "no " << missing;
        checked += static_cast<int>(ViewPaths::of(path).size());
        Object::destroy(o);
        h.step();
    }
    // Without this the test would pass even if no templates were registered or none of them had
    // paths to look up.
    EXPECT_GT(checked, 0);
}
