/*
 * Delays a page's slide-in by SHOW_DELAY and enables the page's layout group on arrival.
 */
#include "career/ui/HistroyRenderEffect.h"

#include "engine/core/Object.h"
#include "engine/ui/Layout.h"

using namespace eng;

void HistroyRenderEffect::start() {
    Weak<HistroyRenderEffect> self(this);
    pending_ = Tweens::delayedCall(LifeRef(this), SHOW_DELAY, [self] {
        if (HistroyRenderEffect* e = self.get(); e && !e->_hide) e->show();
    });
}

void HistroyRenderEffect::onShown() {
    // A hide during the slide-in must not mark the page as shown.
    if (_hide) return;
    FBSocreRenderEffect::onShown();
    _shown = true;
    if (Object* page = object().parent()) {
        if (auto* g = page->getComponent<ui::VerticalLayoutGroup>()) g->setEnabled(true);
    }
}

void HistroyRenderEffect::hide() {
    // Stops a waiting slide-in from starting after the hide.
    pending_.kill();
    _hide = true;
    if (_shown) FBSocreRenderEffect::hide();
}
