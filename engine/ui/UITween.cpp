/*
 * Builds tweens that move one UI property from its current value to a given one. Each public maker
 * passes a getter, a setter and a blend function to make(), which wraps them in a TweenState and
 * adds it to the engine's tweens. The state's begin step reads the start value, and its apply step
 * blends from there and writes the result.
 */
#include "engine/ui/UITween.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {

namespace {
/** A tween of a value read and written through two functions, its start read when it begins. */
template <class T, class Get, class Set, class Lerp>
Tween make(Component& owner, const void* target, T to, float duration, Get get, Set set, Lerp lerp) {
    auto s = std::make_shared<TweenState>();
    s->owner = LifeRef(&owner);
    s->target = target;
    s->duration = duration;
    // Both closures share this one heap value: begin fills it and apply reads it, so begin has to
    // run first or the blend starts from a default T.
    auto from = std::make_shared<T>();
    s->begin = [from, get]() { *from = get(); };
    s->apply = [from, to, set, lerp](float p) { set(lerp(*from, to, p)); };
    return Engine::get().tweens().add(s);
}
float lerpF(float a, float b, float t) {
    // The factor is not clamped, so a progress of 1.1 from 0 to 10 gives 11.
    return a + (b - a) * t;
}
Vec2 lerpV2(Vec2 a, Vec2 b, float t) {
    return Vec2::lerpUnclamped(a, b, t);
}
Color lerpC(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

Tween UITween::fade(CanvasGroup& g, float to, float d) {
    CanvasGroup* p = &g;
    return make<float>(
        g, p, to, d, [p] { return p->alpha; }, [p](float v) { p->alpha = v; }, lerpF);
}

Tween UITween::fade(Graphic& g, float to, float d) {
    Graphic* p = &g;
    return make<float>(
        g, p, to, d, [p] { return p->color.a; }, [p](float v) { p->color.a = v; }, lerpF);
}

Tween UITween::color(Graphic& g, const Color& to, float d) {
    Graphic* p = &g;
    // Writes all four channels, alpha included, so a fade running on the same graphic competes
    // with it for alpha.
    return make<Color>(
        g, p, to, d, [p] { return p->color; }, [p](const Color& c) { p->color = c; }, lerpC);
}

Tween UITween::anchorPos(RectTransform& rt, Vec2 to, float d) {
    RectTransform* p = &rt;
    return make<Vec2>(
        rt, p, to, d, [p] { return p->anchoredPosition(); }, [p](Vec2 v) { p->setAnchoredPosition(v); }, lerpV2);
}

Tween UITween::sizeDelta(RectTransform& rt, Vec2 to, float d) {
    RectTransform* p = &rt;
    return make<Vec2>(
        rt, p, to, d, [p] { return p->sizeDelta(); }, [p](Vec2 v) { p->setSizeDelta(v); }, lerpV2);
}

Tween UITween::fillAmount(Image& img, float to, float d) {
    Image* p = &img;
    return make<float>(
        img, p, to, d, [p] { return p->fillAmount; }, [p](float v) { p->fillAmount = v; }, lerpF);
}

}  // namespace eng::ui
