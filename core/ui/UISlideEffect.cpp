/*
 * Slides a panel between its home position and a spot outside it, blocking the canvas's input
 * during the move. Both show and hide end in to(), which replaces the running move and decides on
 * completion, from _isHide and the destroy flag, whether to give input back or remove the view.
 * bind must capture the home position before anything moves the panel, so each path calls it
 * first.
 */
#include "core/ui/UISlideEffect.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITween.h"

using namespace eng;
using namespace eng::ui;

void UISlideEffect::bind() {
    // Runs once: a second capture during a slide would take a halfway position as home.
    if (bound_) return;
    bound_ = true;
    if (RectTransform* rt = getComponent<RectTransform>()) _orgLocalPos = rt->anchoredPosition();
    _canvas = object().getComponentInParent<Canvas>();
    _cg = getComponent<CanvasGroup>();
}

void UISlideEffect::start() {
    bind();
    if (autoShow) show();
}

Vec2 UISlideEffect::getHideLocalPos(SlideDirection d) const {
    RectTransform* rt = getComponent<RectTransform>();
    const Vec2 size = rt ? rt->size() : Vec2{};
    const float w = size.x, h = size.y;
    switch (d) {
        case SlideDirection::leftToRight:
            // The extra quarter leaves a gap beyond the panel's own size: with a width of 400 and
            // home x at 0, the hidden x is -500.
            return {_orgLocalPos.x - 1.25f * w, _orgLocalPos.y};
        case SlideDirection::rightToLeft:
            return {_orgLocalPos.x + 1.25f * w, _orgLocalPos.y};
        case SlideDirection::topToBottom:
            return {_orgLocalPos.x, _orgLocalPos.y + 1.25f * h};
        case SlideDirection::bottomToTop:
            return {_orgLocalPos.x, _orgLocalPos.y - 1.25f * h};
    }
    return {};
}

void UISlideEffect::show() {
    bind();
    _isHide = false;
    // Each show starts from the hidden spot, even if the panel was already in view or halfway out.
    if (RectTransform* rt = getComponent<RectTransform>()) rt->setAnchoredPosition(getHideLocalPos(showEffect));
    if (CanvasGroup* g = _cg.get(); g && fadeWithAlpha) g->alpha = 1;
    to(_orgLocalPos, false, showEase);
}

void UISlideEffect::show(SlideDirection d) {
    // The side is remembered, so a later hide without a direction leaves by it.
    showEffect = d;
    show();
}

void UISlideEffect::hide(bool destroy) {
    bind();
    _isHide = true;
    to(getHideLocalPos(showEffect), destroy, hideEase);
}

void UISlideEffect::hide(SlideDirection d, bool destroy) {
    showEffect = d;
    hide(destroy);
}

void UISlideEffect::to(Vec2 target, bool destroy, Ease ease) {
    bind();
    Canvas* c = _canvas.get();
    RectTransform* rt = getComponent<RectTransform>();
    if (!c || !rt) return;
    c->inputEnabled = false;
    // The earlier move has to stop first, or two tweens would drive the same position.
    _tween.kill();
    if (CanvasGroup* g = _cg.get(); g && fadeWithAlpha && _isHide)
        UITween::fade(*g, 0.0f, duration).setDelay(delay).setRealTime(realTime);
    Weak<UISlideEffect> self(this);
    _tween = UITween::anchorPos(*rt, target, duration).setDelay(delay).setEase(ease).setRealTime(realTime);
    _tween.onComplete([self, destroy] {
        UISlideEffect* s = self.get();
        if (!s) return;
        if (s->_isHide)
            if (CanvasGroup* g = s->_cg.get()) g->alpha = 0;
        Canvas* canvas = s->_canvas.get();
        if (destroy) {
            Object::destroy(canvas ? &canvas->object() : &s->object());
        } else if (!s->_isHide && canvas) {
            canvas->inputEnabled = true;
        }
    });
}
