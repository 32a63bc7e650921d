/*
 * Builds the shared overlays in code and registers each builder as a template under a path, so
 * that other code can instantiate it by name. Each builder starts from viewRoot, adds its panel
 * and text, and attaches the component that drives the overlay. The alert's buttons reach that
 * component through weak handles. registerCoreUi has to run before one of these templates is asked
 * for; addUIServices is a separate step that gives a scene its camera, input block and background.
 */
#include "core/ui/CoreUi.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/LM.h"
#include "core/LoadingSpinner.h"
#include "core/sound/BtnSound.h"
#include "core/ui/Alert.h"
#include "core/ui/AsynLoadingView.h"
#include "core/ui/BaseCanvas.h"
#include "core/ui/BlockCanvas.h"
#include "core/ui/GameHint.h"
#include "core/ui/StageLoading.h"
#include "core/ui/TText.h"
#include "core/ui/UIBg.h"
#include "core/ui/UICamera.h"
#include "core/ui/UISlideEffect.h"
#include "core/ui/ViewKit.h"

using namespace eng;
using namespace eng::ui;

namespace core {

namespace {

/** Sorting orders of the shared overlays (views use 0..999). */
constexpr int ALERT_ORDER = 1000;
// The orders rise so that a loading card covers an open alert, the stage loading screen covers
// both, and a toast stays readable over all of them.
constexpr int LOADING_ORDER = 1500;
constexpr int STAGE_LOADING_ORDER = 1600;
constexpr int HINT_ORDER = 2000;

// The BtnSound added here is not hooked to this button's own click: the handler that
// registerCoreUi adds for all buttons finds the component and plays it.
Button* soundButton(Object* parent, const std::string& name, const std::string& label, ButtonKind kind, Vec2 size) {
    Button* b = Style::button(parent, name, label, kind, size);
    b->object().addComponent<BtnSound>();
    return b;
}

/** The alert's panel with its text and buttons; textParent is where "Text" goes. */
Object* buildAlert(Object* parent, bool variant2) {
    Object* root = viewRoot(variant2 ? "Alert2" : "Alert", ALERT_ORDER, parent);
    Style::dimmer(root);
    Image* panel = Style::panel(root, "Panel");
    panel->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 20}, {620, 400});
    Object* textParent = &panel->object();
    // The second variant nests a lighter panel, also named "Panel", inside the first, so its text
    // lives at Panel/Panel/Text. The paths declared in registerCoreUi depend on this nesting.
    if (variant2) {
        Image* inner = Style::image(&panel->object(), "Panel", Palette::surface, Style::roundedSmall());
        inner->getComponent<RectTransform>()->stretch(32, 150, 32, 40);
        textParent = &inner->object();
    }
    Text* t = Style::text(textParent, "Text", "", TypeSize::body, Palette::text, TextAnchor::MiddleCenter);
    // The plain alert's bottom inset of 150 keeps the text clear of the button row, leaving 532 x
    // 206 units of the 620 x 400 panel. In the second variant the inner panel already keeps that
    // distance, so small insets are enough and the text gets 516 x 178.
    t->getComponent<RectTransform>()->stretch(variant2 ? 20 : 44, variant2 ? 16 : 150, variant2 ? 20 : 44,
                                              variant2 ? 16 : 44);
    t->lineSpacing = 1.15f;
    t->bestFit = true;
    t->minFontSize = 18;
    Object* btns = Style::element("btns", &panel->object());
    // Two buttons of 250 with the gap of 24 take 524 of the 560 units; a wider button or gap has
    // only 36 units to spare.
    btns->getComponent<RectTransform>()->place({0.5f, 0}, {0, 44}, {560, Metrics::buttonHeight}, {0.5f, 0});
    auto* row = btns->addComponent<HorizontalLayoutGroup>();
    row->spacing = 24;
    row->childAlignment = TextAnchor::MiddleCenter;
    Button* cancel =
        soundButton(btns, "cancelBtn", LM::getText("alertCancel"), ButtonKind::Secondary, {250, Metrics::buttonHeight});
    Button* ok = soundButton(btns, "okBtn", LM::getText("alertOk"), ButtonKind::Primary, {250, Metrics::buttonHeight});
    // The OK button sits on the right, as on the phone's own dialogs.
    cancel->object().transform().setAsFirstSibling();
    Alert* a = variant2 ? root->addComponent<Alert2>() : root->addComponent<Alert>();
    // Both handlers hold the alert weakly, so a click that arrives after the alert has gone does
    // nothing.
    Weak<Alert> wa(a);
    ok->onClick.add([wa] {
        if (Alert* x = wa.get()) x->onOk();
    });
    cancel->onClick.add([wa] {
        if (Alert* x = wa.get()) x->onCancel();
    });
    return root;
}

Object* buildGameHint(Object* parent) {
    Object* root = viewRoot("GameHint", HINT_ORDER, parent);
    // BaseCanvas reads this flag in its start, so clearing it while building keeps the toast from
    // playing the slide sound.
    root->getComponent<BaseCanvas>()->playSound = false;
    Image* panel = Style::image(root, "Panel", Color(0.04f, 0.09f, 0.15f, 0.92f), Style::pill());
    panel->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 180}, {600, 96});
    // The panel takes no touches, so it does not get in the way of what lies under the toast.
    panel->raycastTarget = false;
    Text* t = Style::text(&panel->object(), "Text", "", TypeSize::body, Palette::text, TextAnchor::MiddleCenter, true);
    t->getComponent<RectTransform>()->stretch(36, 8, 36, 8);
    t->bestFit = true;
    t->minFontSize = 16;
    root->addComponent<GameHint>();
    root->addComponent<GameHintFade>();
    return root;
}

/** A dark card with a turning ring and a label. */
Object* busyCard(Object* parent, const std::string& name, const std::string& label, Text** textOut) {
    Image* card = Style::panel(parent, name);
    card->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {420, 220});
    Image* ring = Style::image(&card->object(), "Spinner", Palette::primary, Style::pillOutline());
    ring->getComponent<RectTransform>()->place({0.5f, 1}, {0, -78}, {88, 88});
    ring->object().addComponent<LoadingSpinner>();
    // A child of the ring, so it is carried round as the ring turns.
    Image* dot = Style::image(&ring->object(), "Dot", Palette::accent, Style::circle());
    dot->getComponent<RectTransform>()->place({0.5f, 1}, {0, -6}, {18, 18});
    Text* t =
        Style::text(&card->object(), "Text", label, TypeSize::caption, Palette::textMuted, TextAnchor::MiddleCenter);
    t->getComponent<RectTransform>()->place({0.5f, 0}, {0, 46}, {380, 50});
    // Callers that never change the label pass null.
    if (textOut) *textOut = t;
    return &card->object();
}

Object* buildAsynLoading(Object* parent) {
    Object* root = viewRoot("AsynLoadingView", LOADING_ORDER, parent);
    root->getComponent<BaseCanvas>()->playSound = false;
    // The dimmer is made more see-through here, at 45 per cent opacity, so the view behind stays
    // visible while loading.
    Style::dimmer(root)->color = Color(0.02f, 0.05f, 0.09f, 0.45f);
    Object* card = busyCard(root, "Panel", LM::getText("loading"), nullptr);
    card->addComponent<UISlideEffect>()->showEffect = SlideDirection::bottomToTop;
    root->addComponent<AsynLoadingView>();
    return root;
}

Object* buildStageLoading(Object* parent) {
    Object* root = viewRoot("StageLoading", STAGE_LOADING_ORDER, parent);
    root->getComponent<BaseCanvas>()->playSound = false;
    Style::dimmer(root, "bg")->color = Palette::background;
    Text* t = nullptr;
    busyCard(root, "Panel", LM::getText("loading"), &t);
    // busyCard names its label "Text", while the path declared for this template is Panel/txt;
    // without the new name that path would not lead to the label.
    t->object().name = "txt";
    t->bestFit = true;  // a longer message (a progress line in a long language) shrinks, never cut off
    auto* s = root->addComponent<StageLoading>();
    // Hands the label to the component directly, so it needs no lookup by name.
    s->txt = t;
    return root;
}

}  // namespace

void registerCoreUi() {
    // The click handler must be added a single time: after a second registration each click would
    // play its sound twice. The template and path entries below are outside this guard and are
    // written again on every call.
    static bool once = false;
    if (!once) {
        once = true;
        // Buttons with a BtnSound play their click sound on every click.
        Button::anyClick().add([](Button& b) {
            if (BtnSound* s = b.getComponent<BtnSound>()) s->onBtnClick();
        });
    }
    Templates::add("ui/Alert", [](Object* p) { return buildAlert(p, false); });
    Templates::add("ui/Alert2", [](Object* p) { return buildAlert(p, true); });
    Templates::add("ui/GameHint", buildGameHint);
    Templates::add("ui/league/AsynLoadingView", buildAsynLoading);
    Templates::add("ui/StageLoading", buildStageLoading);
    // These paths repeat the element names used in the builders above, so a renamed or moved
    // element has to be changed in both places.
    ViewPaths::declare("ui/Alert", {"Panel", "Panel/Text", "Panel/btns/okBtn", "Panel/btns/cancelBtn"});
    ViewPaths::declare("ui/Alert2",
                       {"Panel", "Panel/Panel/Text", "Panel/btns/okBtn/Text", "Panel/btns/cancelBtn/Text"});
    ViewPaths::declare("ui/GameHint", {"Panel", "Panel/Text"});
    ViewPaths::declare("ui/league/AsynLoadingView", {"Panel"});
    ViewPaths::declare("ui/StageLoading", {"Panel/txt"});
}

void addUIServices() {
    UICamera::addToScene();
    // The camera is added on every call, but the block and the background only when no instance is
    // alive, since those two carry over from scene to scene.
    if (!BlockCanvas::instance) BlockCanvas::addToScene();
    if (!UIBg::instance) UIBg::addToScene();
}

}  // namespace core
