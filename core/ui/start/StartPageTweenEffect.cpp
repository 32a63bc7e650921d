/*
 * Plays the start page's entrance and exit as two coroutines that launch tweens without waiting
 * for them to finish. start() runs intro(), which hides the logo and title, waits two frames, then
 * brings in logo, buttons and title in turn. hide() runs outro() only once _appeared is set, and
 * outro() first kills title and button tweens that may still be running. Buttons and markers are
 * matched by index, so their lists must be filled in the same order before the motions read them.
 */
#include "core/ui/start/StartPageTweenEffect.h"

#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITween.h"

#include "core/ui/start/OtherBtns.h"

using namespace eng;
using namespace eng::ui;

namespace {

/** Turns an object's local z rotation by a number of degrees over a duration, from where it is. */
Tween turnZ(Transform& t, LifeRef owner, float degrees, float duration) {
    // Shared because the callback outlives this call and the start angle is filled in after the
    // tween is made. Each step writes base + v rather than adding to the current angle: from 30
    // with degrees -360, z runs from 30 to -330, the same orientation.
    auto base = std::make_shared<float>(0.0f);
    Transform* tp = &t;
    Tween tw = Tweens::value(owner, 0, degrees, duration, [tp, base](float v) {
        Vec3 e = tp->localEulerAngles();
        tp->setLocalEulerAngles({e.x, e.y, *base + v});
    });
    *base = t.localEulerAngles().z;
    return tw;
}

/** Slides a button horizontally to the x of a marker. */
void slideTo(RectTransform* btn, RectTransform* marker, float duration, float delay) {
    // Without a marker the button stays where it is.
    if (!btn || !marker) return;
    Vec2 to(marker->anchoredPosition().x, btn->anchoredPosition().y);
    UITween::anchorPos(*btn, to, duration).setDelay(delay).setEase(Ease::OutBack);
}

}  // namespace

Object* StartPageTweenEffect::logo() const {
    return object().find("Panel/logo");
}
Object* StartPageTweenEffect::title() const {
    return object().find("Panel/title");
}

Vec3 StartPageTweenEffect::UIPosToWorldPos(Object* obj, Vec3 localPos) {
    return obj ? obj->transform().transformPoint(localPos) : localPos;
}

void StartPageTweenEffect::start() {
    startRoutine(intro());
}

Routine StartPageTweenEffect::intro() {
    Object* lg = logo();
    Object* tl = title();
    if (lg) lg->setActive(false);
    if (tl) {
        // Saved before anything moves: the intro later shifts the title left and needs this spot
        // as its target.
        if (RectTransform* rt = RectTransform::of(tl)) titleHome_ = rt->anchoredPosition();
        tl->setActive(false);
    }
    co_await NextFrame{};
    co_await NextFrame{};

    if ((lg = logo())) {
        lg->setActive(true);
        lg->transform().setLocalScale(Vec3::zero());
        Tweens::scale(lg->transform(), Vec3::one(), LOGO_IN).setEase(Ease::OutBack);
    }
    co_await WaitSeconds{AFTER_LOGO};

    for (size_t i = 0; i < btnArr.size(); ++i)
        slideTo(btnArr[i].get(), i < btnEndPosArr.size() ? btnEndPosArr[i].get() : nullptr, BTN_IN,
                static_cast<float>(i) * BTN_STAGGER);

    if ((tl = object().find("Panel/title"))) {
        // The title appears from the left, transparent, and settles with one full turn.
        tl->setActive(true);
        CanvasGroup* g = tl->getOrAddComponent<CanvasGroup>();
        g->alpha = 0;
        UITween::fade(*g, 1.0f, TITLE_IN).setDelay(TITLE_DELAY);
        if (RectTransform* rt = RectTransform::of(tl)) {
            rt->setAnchoredPosition(titleHome_ - Vec2(TITLE_SHIFT, 0));
            UITween::anchorPos(*rt, titleHome_, TITLE_IN).setDelay(TITLE_DELAY);
        }
        titleTurn_ = turnZ(tl->transform(), LifeRef(tl), -360.0f, TITLE_IN).setDelay(TITLE_DELAY);
    }
    co_await NextFrame{};
    // Set one frame after the title's tweens start, not when they end. Those take 0.8 + 1.0 = 1.8
    // s, so hide() can still interrupt them.
    _appeared = true;
}

void StartPageTweenEffect::hide() {
    // An outro begun during the intro would compete with it, as the intro switches the logo and
    // title back on.
    if (!_appeared) return;
    startRoutine(outro());
}

Routine StartPageTweenEffect::outro() {
    co_await NextFrame{};
    if (Object* lg = logo()) Tweens::scale(lg->transform(), Vec3::zero(), LOGO_OUT).setEase(Ease::InBack);
    if (Object* tl = title()) {
        Tweens::killTweensOf(&tl->transform());
        // The turn works through a callback, so it is stopped by its kept handle; otherwise two
        // turns would write z at once.
        titleTurn_.kill();
        RectTransform* rt = RectTransform::of(tl);
        if (rt) Tweens::killTweensOf(rt);
        CanvasGroup* g = tl->getOrAddComponent<CanvasGroup>();
        Tweens::killTweensOf(g);
        Weak<Object> wt(tl);
        UITween::fade(*g, 0.0f, TITLE_OUT).onComplete([wt] {
            if (Object* o = wt.get()) o->setActive(false);
        });
        if (rt) UITween::anchorPos(*rt, rt->anchoredPosition() + Vec2(TITLE_SHIFT, 0), TITLE_OUT);
        titleTurn_ = turnZ(tl->transform(), LifeRef(tl), -180.0f, TITLE_OUT);
    }
    if (OtherBtns* o = object().getComponentInChildren<OtherBtns>()) o->hideNow();
    for (size_t i = 0; i < btnArr.size(); ++i) {
        RectTransform* b = btnArr[i].get();
        if (b) Tweens::killTweensOf(b);
        slideTo(b, i < btnStartPosArr.size() ? btnStartPosArr[i].get() : nullptr, BTN_OUT,
                static_cast<float>(i) * BTN_STAGGER);
    }
}
