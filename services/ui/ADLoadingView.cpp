/*
 * Builds and runs a single waiting overlay. create refuses while instance is set, awake sets it,
 * and start arms a timer that calls destroy unless someone else did so earlier.
 */
#include "services/ui/ADLoadingView.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "core/LoadingSpinner.h"
#include "services/ui/ViewKit.h"

using namespace eng;
using namespace eng::ui;

namespace {
/** Over the screens and pop-ups, under the alerts. */
constexpr int OVERLAY_ORDER = 900;
}  // namespace

ADLoadingView* ADLoadingView::create() {
    if (instance.get()) return nullptr;
    Object* o = Templates::instantiate("ui/ADLoadingView");
    return o ? o->getComponent<ADLoadingView>() : nullptr;
}

void ADLoadingView::awake() {
    instance = Weak<ADLoadingView>(this);
}

void ADLoadingView::start() {
    Weak<ADLoadingView> self(this);
    // The timer holds a weak handle, since the overlay may already be gone when it fires.
    Tweens::delayedCall(this, TIME_OUT, [self] {
        if (ADLoadingView* v = self.get()) v->destroy();
    });
}

void ADLoadingView::destroy() {
    // The timer and an outside caller can both get here; the flag makes the second call do
    // nothing.
    if (destroyed) return;
    destroyed = true;
    // Clearing it here lets create put up a new overlay straight away; the comparison spares an
    // instance that already points at another one.
    if (instance.get() == this) instance = {};
    Object::destroy(&object());
}

Object* ADLoadingView::build(Object* parent) {
    Object* root = svc::viewRoot("ADLoadingView", OVERLAY_ORDER, parent);
    Style::dimmer(root);
    Image* ring = Style::image(root, "spinner", Palette::primary, Style::pillOutline());
    ring->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 20}, {110, 110});
    ring->raycastTarget = false;
    // A child of the ring at its top edge, so it is carried along when the ring turns.
    Image* dot = Style::image(&ring->object(), "dot", Palette::accent, Style::circle());
    dot->getComponent<RectTransform>()->place({0.5f, 1}, {0, -6}, {22, 22});
    dot->raycastTarget = false;
    ring->object().addComponent<LoadingSpinner>();
    Text* t = svc::keyedText(root, "Text", "loading", TypeSize::heading);
    t->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, -90}, {600, 60});
    root->addComponent<ADLoadingView>();
    return root;
}
