#pragma once
// Tweens of UI properties on top of eng::Tweens: fades of canvas groups and
// graphics, colours, anchored positions, sizes and fill amounts. Each takes
// its start value when it begins, belongs to the component it moves (dies
// with it) and can be stopped with Tweens::killTweensOf(&component).

#include "engine/core/Tween.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace eng::ui {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

/** UI tween makers. */
struct UITween {
    static Tween fade(CanvasGroup& g, float to, float duration);
    /** The graphic's colour alpha. */
    static Tween fade(Graphic& g, float to, float duration);
    static Tween color(Graphic& g, const Color& to, float duration);
    static Tween anchorPos(RectTransform& rt, Vec2 to, float duration);
    static Tween sizeDelta(RectTransform& rt, Vec2 to, float duration);
    static Tween fillAmount(Image& img, float to, float duration);
};

}  // namespace eng::ui
