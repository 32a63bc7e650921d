/*
 * Zooms and fades a pop-up in and out, with two tweens running side by side: one on the
 * transform's scale, one on the canvas group's alpha. show and hide each cancel the other's tweens
 * before starting their own, and the end of the scale tween decides what happens to the canvas.
 */
#include "core/ui/UIZoomEffect.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UITween.h"

using namespace eng;
using namespace eng::ui;

void UIZoomEffect::awake() {
    // Added if absent, so a panel without a group can fade too.
    _canvasGroup = object().getOrAddComponent<CanvasGroup>();
}

void UIZoomEffect::start() {
    // A view closed in the frame it was made stays closing: its first frame must not zoom it back in.
    if (!hiding_) show();
}

Canvas* UIZoomEffect::canvas() const {
    return object().getComponentInParent<Canvas>();
}

void UIZoomEffect::show() {
    hiding_ = false;
    if (disableCanvasWhenShow)
        if (Canvas* c = canvas()) c->inputEnabled = false;
    CanvasGroup* g = _canvasGroup.get();
    if (g) g->alpha = 0;
    Tweens::killTweensOf(&transform());
    if (g) Tweens::killTweensOf(g);
    // spdRatio does not stretch this wait: at a ratio of 2 the zoom takes 1.6 s, after a delay of
    // still at most 0.35 s.
    const float d = randomDelay ? Random::cosmetic().range(0.0f, 0.35f) : 0.0f;
    transform().setLocalScale({START_SCALE, START_SCALE, START_SCALE});
    if (g) UITween::fade(*g, 1.0f, SHOW_FADE * spdRatio).setDelay(d).setEase(Ease::Linear).setRealTime(realTime);
    Weak<UIZoomEffect> self(this);
    // OutBack goes slightly past full size before settling. This tween outlasts the fade (0.8 s
    // against 0.5 s at ratio 1), so input returns here and not when the fade ends.
    Tweens::scale(transform(), Vec3::one(), SHOW_SCALE * spdRatio)
        .setDelay(d)
        .setEase(Ease::OutBack)
        .setRealTime(realTime)
        .onComplete([self] {
            if (UIZoomEffect* z = self.get())
                if (Canvas* c = z->canvas()) c->inputEnabled = true;
        });
}

void UIZoomEffect::hide(bool destroy) {
    hiding_ = true;
    const float d = randomDelay ? Random::cosmetic().range(0.0f, 0.3f) : 0.0f;
    CanvasGroup* g = _canvasGroup.get();
    Tweens::killTweensOf(&transform());
    if (g) Tweens::killTweensOf(g);
    if (Canvas* c = canvas()) c->inputEnabled = false;
    if (g) UITween::fade(*g, 0.0f, HIDE_SECONDS * spdRatio).setDelay(d).setEase(Ease::Linear).setRealTime(realTime);
    Weak<UIZoomEffect> self(this);
    Tweens::scale(transform(), {START_SCALE, START_SCALE, START_SCALE}, HIDE_SECONDS * spdRatio)
        .setDelay(d)
        .setEase(Ease::InBack)
        .setRealTime(realTime)
        .onComplete([self, destroy] {
            UIZoomEffect* z = self.get();
            // Without destroy the view stays in place, tiny, transparent and with its input off,
            // until show is called.
            if (!z || !destroy) return;
            Canvas* c = z->canvas();
            Object::destroy(c ? &c->object() : &z->object());
        });
}
