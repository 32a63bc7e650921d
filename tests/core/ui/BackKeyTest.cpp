// The back key closes only the topmost thing on screen: stacks of views,
// pop-ups (settled, zooming in, switched off), alerts and canvases of equal
// or nested sorting, one press each; and a taken press is used for every
// other reader (the career scene's way back to the start page, a screen's
// own key check), whatever order they update in.
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Input.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Style.h"

#include "app/Game.h"
#include "core/ui/Alert.h"
#include "core/ui/BackKey.h"
#include "core/ui/BackToStartPage.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/BaseCanvas.h"
#include "core/ui/CoreScenes.h"
#include "core/ui/start/MenuKit.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace eng;
using namespace eng::ui;

namespace {

/** What a layer of the stack is. */
enum class Kind {
    View,          ///< a full view at its sorting order
    Popup,         ///< a settled pop-up (its zoom done) at its sorting order
    Zooming,       ///< a pop-up made just before the press, still zooming in
    SwitchedOff,   ///< a settled pop-up whose canvas is switched off
    NestedSorted,  ///< a view at order 0 whose back action sits in a nested canvas sorted at its order
};

/** The sorting order of the shared pop-up frame's canvas. */
constexpr int POPUP_ORDER = 100;

struct Layer {
    Kind kind;
    int order;
};

/** Reads the back key in its own update, as a screen with its own key check does. */
class BackProbe : public Component {
public:
    int* presses = nullptr;   ///< counts the presses it saw (outlives a scene load)
    int* seenUsed = nullptr;  ///< counts those it saw as already taken
    void update() override {
        if (!Input::getKeyDown(Key::Escape)) return;
        ++*presses;
        if (Alert::backKeyUsedThisFrame()) ++*seenUsed;
    }
};

struct BackKeyStacks : ::testing::Test {
    void SetUp() override {
        game::registerGame();
        eng::SceneManager::registerScene("BackKeyTestScene", [] { core::addPersistentServices(); });
        h.loadScene("BackKeyTestScene");
        h.step(2);
    }
    /** Makes a layer whose back action counts into its slot of backs. */
    Object* make(const Layer& l, size_t slot) {
        Object* root = nullptr;
        Object* holder = nullptr;
        switch (l.kind) {
            case Kind::View:
            case Kind::NestedSorted: {
                Canvas* c = Style::canvas("View", l.kind == Kind::View ? l.order : 0);
                c->object().addComponent<BaseCanvas>()->playSound = false;
                root = holder = &c->object();
                if (l.kind == Kind::NestedSorted) {
                    Object* part = Style::element("part", root);
                    Canvas* nested = part->addComponent<Canvas>();
                    nested->overrideSorting = true;
                    nested->sortingOrder = l.order;
                    holder = part;
                }
                break;
            }
            case Kind::Popup:
            case Kind::Zooming:
            case Kind::SwitchedOff: {
                MenuKit::Popup p = MenuKit::popup(nullptr, "Popup", "chooseLangTitle", {600, 600});
                p.root->getComponent<Canvas>()->sortingOrder = l.order;
                root = holder = p.root;
                break;
            }
        }
        holder->addComponent<BackWhenClickESC>()->callBack = [this, slot] { ++backs[slot]; };
        return root;
    }
    test::Harness h;
    std::vector<int> backs;
};

}  // namespace

TEST_F(BackKeyStacks, OnePressReachesOnlyTheTopmostThingOnScreen) {
    struct Case {
        const char* what;
        std::vector<Layer> stack;  // in the order they are made
        bool alert;                // an alert opens over the stack
        int acts;                  // the layer whose back action runs; -1 none
    };
    const int POP = POPUP_ORDER;
    const Case cases[] = {
        {"a view alone", {{Kind::View, 0}}, false, 0},
        {"a pop-up over a view", {{Kind::View, 0}, {Kind::Popup, POP}}, false, 1},
        {"a pop-up made before the view (which updates later)", {{Kind::Popup, POP}, {Kind::View, 0}}, false, 0},
        {"an alert over a pop-up over a view", {{Kind::View, 0}, {Kind::Popup, POP}}, true, -1},
        {"a pop-up still zooming in over a view", {{Kind::View, 0}, {Kind::Zooming, POP}}, false, -1},
        {"a switched-off pop-up over a view", {{Kind::View, 0}, {Kind::SwitchedOff, POP}}, false, 0},
        {"two canvases of equal sorting order: the later made", {{Kind::View, 5}, {Kind::View, 5}}, false, 1},
        {"a higher order made earlier beats a later lower one", {{Kind::View, 20}, {Kind::View, 5}}, false, 0},
        {"a nested canvas sorted over a pop-up", {{Kind::NestedSorted, POP + 50}, {Kind::Popup, POP}}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        backs.assign(c.stack.size(), 0);
        std::vector<Weak<Object>> made;
        for (size_t i = 0; i < c.stack.size(); ++i)
            made.emplace_back(c.stack[i].kind == Kind::Zooming ? nullptr : make(c.stack[i], i));
        h.runFor(1.0f);  // every pop-up's zoom is done
        for (size_t i = 0; i < c.stack.size(); ++i) {
            if (c.stack[i].kind == Kind::Zooming) made[i] = make(c.stack[i], i);
            if (c.stack[i].kind == Kind::SwitchedOff) made[i]->getComponent<Canvas>()->setEnabled(false);
        }
        int cancels = 0;
        Weak<Alert> alert;
        if (c.alert)
            alert = Alert::create(
                "Leave?", nullptr, [&cancels] { ++cancels; }, true);
        h.step(2);

        h.key(Key::Escape);
        for (size_t i = 0; i < c.stack.size(); ++i)
            EXPECT_EQ(backs[i], static_cast<int>(i) == c.acts ? 1 : 0) << "layer " << i;
        if (c.alert) {
            EXPECT_EQ(cancels, 1) << "the alert keeps its precedence";
            EXPECT_FALSE(alert);
        }
        for (Weak<Object>& o : made)
            if (o) Object::destroy(o.get());
        h.step(2);
    }
}

TEST_F(BackKeyStacks, APopupStillZoomingInSwallowsThePressAndTakesTheNextOne) {
    backs.assign(2, 0);
    Weak<Object> view(make({Kind::View, 0}, 0));
    h.runFor(0.2f);
    Weak<Object> popup(make({Kind::Popup, POPUP_ORDER}, 1));
    h.step(2);
    ASSERT_FALSE(popup->getComponent<Canvas>()->inputEnabled) << "still zooming in";
    h.key(Key::Escape);
    EXPECT_EQ(backs, (std::vector<int>{0, 0}));
    h.runFor(1.0f);
    h.key(Key::Escape);
    EXPECT_EQ(backs, (std::vector<int>{0, 1}));
    Object::destroy(popup.get());
    h.step(2);
    h.key(Key::Escape);
    EXPECT_EQ(backs, (std::vector<int>{1, 1})) << "with the pop-up gone the view takes it";
}

TEST_F(BackKeyStacks, ATakenPressIsUsedForTheWayBackToTheStartPageAndForOtherKeyReaders) {
    // Made first, so both update before the pop-up's back action does.
    Object* router = Object::create("router");
    router->addComponent<BackToStartPage>();
    int presses = 0, seenUsed = 0;
    auto* probe = router->addComponent<BackProbe>();
    probe->presses = &presses;
    probe->seenUsed = &seenUsed;
    backs.assign(1, 0);
    Weak<Object> popup(make({Kind::Popup, POPUP_ORDER}, 0));
    h.step(2);

    // Zooming in: nothing acts, yet the press is used.
    h.key(Key::Escape);
    EXPECT_EQ(backs[0], 0);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(seenUsed, 1);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "BackKeyTestScene");
    // Settled: the pop-up acts, the router stays.
    h.runFor(1.0f);
    h.key(Key::Escape);
    EXPECT_EQ(backs[0], 1);
    EXPECT_EQ(seenUsed, 2);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "BackKeyTestScene");
    // Nothing else on screen: the press is free and the router leads to the start page.
    Object::destroy(popup.get());
    h.step(2);
    h.key(Key::Escape);
    EXPECT_EQ(presses, 3);
    EXPECT_EQ(seenUsed, 2);
    h.step(2);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "StartScene");
}

TEST(BackKeyRuns, APressInANewEngineIsDecidedAfreshOnTheSameFrameNumber) {
    // Each engine counts its frames from 0: the same script in a second engine presses on the same frame
    // number, and must not be answered with the first engine's decision.
    game::registerGame();
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        test::Harness h;
        eng::SceneManager::registerScene("BackKeyRunScene", [] { core::addPersistentServices(); });
        h.loadScene("BackKeyRunScene");
        h.step(2);
        int backs = 0;
        Canvas* c = Style::canvas("View");
        c->object().addComponent<BackWhenClickESC>()->callBack = [&backs] { ++backs; };
        h.step(2);
        h.key(Key::Escape);
        EXPECT_EQ(backs, 1);
    }
}
